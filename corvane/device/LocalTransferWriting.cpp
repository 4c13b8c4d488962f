// Writing a whole configuration to the device in one bulk transfer, and
// marking the records the device refused.

#include "corvane/device/DeviceCommand.h"
#include "corvane/device/LocalTransferFrame.h"
#include "corvane/device/LocalTransferMessages.h"
#include "corvane/device/LocalTransferRules.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/PageListStore.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QProgressBar>
#include <QSet>

using namespace MainModule;

namespace {

const QString CR(QChar(13));

// The first four characters identify a record: "s012,x" gives "S012". Upper case lets sent lines,
// refused lines and list cells be compared directly.
QString RecordIdOf(const QString &line) { return line.left(4).toUpper(); }

} // namespace

// Works in two exchanges: "at#config" has to bring CONNECT before the whole text is sent.
// ConfigLines is shared with the exchange, and what is still in it after the final OK was not
// echoed and counts as refused.
void WindowLocal::WriteDataToDevice()
{
    QProgressBar *bar = m_ProgressBarLocal;
    if (bar->isVisible()) {
        bar->setValue(0);
        bar->setMaximum(0);
    }
    BuildConfigurationText();
    // Filtered before the split into lines; otherwise records that were never sent would be waited
    // for and end up as refused.
    ConfigText = LocalTransfer::WithoutSimOverflow(ConfigText, SimPhonebookCapacity);
    // The change marks stay until the device has confirmed their records.
    ConfigLines = LocalTransfer::LinesOfText(ConfigText);
    // A copy of its own, because ConfigLines no longer holds the full list once the exchange is
    // over.
    const QStringList sent = ConfigLines;
    if (bar->isVisible()) {
        bar->setValue(0);
        bar->setMaximum(0);
    }

    int result = SendDeviceCommand(QStringLiteral("at#config") + CR, QStringLiteral("CONNECT") + CR, 3000, 1, true);
    if (result == 0) {
        result = SendDeviceCommand(ConfigText + QChar(26), QStringLiteral("#CONFIG=OK") + CR, 20000, 0, true);
        if (result == 0) {
            const QStringList refused = ConfigLines;
            // Confirmed marks go first and the refused records are marked afterwards, so the group
            // colour set for a refusal is not overwritten by RefreshGroupMark.
            ClearConfirmedMarks(sent, refused);
            for (const QString &line : refused)
                WrongConfigurationResponse(line);
            ConfigLines.clear();
        }
    }
    // Covers both exchanges. Other results than 0 and 2 end the write without a message from here.
    if (result == 2) {
        platform::Beep();
        LocalTransfer::ShowMessage(LocalTransfer::DeviceErrorText(LastReply), platform::MessageBox::OkOnly,
                                   platform::MessageBox::Warning, this);
    }
    ConfigLines.clear();
}

// Clears the marks of records that were sent and not refused. With S001 to S003 sent and S002
// refused, only S001 and S003 lose theirs. A record held back by WithoutSimOverflow is not in sent
// and keeps its mark.
void WindowLocal::ClearConfirmedMarks(const QStringList &sent, const QStringList &refused)
{
    QSet<QString> refusedIds;
    for (const QString &line : refused)
        refusedIds.insert(RecordIdOf(line));
    QSet<QString> confirmedIds;
    for (const QString &line : sent) {
        const QString id = RecordIdOf(line);
        if (!refusedIds.contains(id))
            confirmedIds.insert(id);
    }
    for (int page = 0; page < PageCount; ++page) {
        platform::ListBox *list = MainModule::PageListbox(page);
        for (int row = 0; row < list->RowCount(); ++row) {
            if (confirmedIds.contains(list->Cell(row, 0).toUpper()))
                LocalTransfer::SetRowMark(list, row, false);
        }
        LocalTransfer::RefreshGroupMark(page);
    }
}

void WindowLocal::WrongConfigurationResponse(const QString &line)
{
    const QString id = RecordIdOf(line);
    // The empty test has to come first, since at(0) needs a character.
    const int page = id.isEmpty() ? -1 : PageIndexOfLetter(id.at(0));
    // Every refused record is marked, Y006 included: its echo confirms the
    // Y006 line whatever fields it holds, so one that is still listed was
    // not echoed at all.
    if (page < 0 || !LocalTransfer::IsGroupMarkShown(page))
        return;
    LocalTransfer::SetGroupMarkColour(page, LocalTransfer::ChangeMarkColour());
    platform::ListBox *list = MainModule::PageListbox(page);
    for (int row = 0; row < list->RowCount(); ++row) {
        // Column 0 holds the record ID; only the first row with it is marked.
        if (list->Cell(row, 0).compare(id, Qt::CaseInsensitive) == 0) {
            LocalTransfer::SetRowMark(list, row, true);
            return;
        }
    }
}
