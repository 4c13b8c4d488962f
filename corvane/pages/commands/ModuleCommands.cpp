/*
 * Moves Commands records between the page list, the edit pane and the device. The list row holds
 * the record: ShowCommandsRecord copies it into the pane, and WriteCommandsRecord sends the pane's
 * fields and stores them in the row only once they are accepted. WriteDefaultCommandsRecord takes
 * the same path with the fields of CommandsDefaults. WriteCommandsRecord does not check the fields
 * itself, so ValidateEditCommands has to be asked beforehand. Both writers end in StoreWritten,
 * and the selection is shared through SelectedRow.
 */
#include "corvane/pages/commands/ModuleCommands.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/RecordRows.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/records/ConfigurationText.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/remote/RemoteCursor.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ModuleCommands {

// A reference and not a copy: setting SelectedRow changes entry 5 of MainModule::SelectedRows, and
// a change made there is seen here. List() uses the same number, so the row and the list belong
// together.
int &SelectedRow = MainModule::SelectedRows[5];

namespace {

namespace K = ModuleDynamicConstant;

constexpr int ThisPage = pages::CommandsPageIndex;
constexpr int FieldCount = 5; // the fields after the record ID
const QLatin1String NotApplicable("z");

WindowMain *Window() { return WindowMainInstance(); }
platform::ListBox *List() { return MainModule::PageListbox(5); }

// A cell counts as not applicable when its tag is "z" or "Z"; an empty tag or any other text means
// that it applies.
bool Applies(const platform::ListBox *list, int row, int column)
{
    return list->CellTag(row, column).toString().compare(NotApplicable, Qt::CaseInsensitive) != 0;
}

// The five fields into columns 1 to 5, the row's mark cleared, the edit
// settled and the configuration marked modified.
void StoreWritten(int row, const QStringList &fields)
{
    platform::ListBox *list = List();
    ClearCommandsRowMark(row);
    for (int column = 1; column < list->ColumnCount(); ++column)
        list->SetCell(row, column, fields.value(column - 1));
    MainModule::RowEditPending = false;
    MainModule::SetConfigurationModified(true);
}

// An empty text gives false, so a caller that allows an empty field must test for that first. Only
// 0 to 9 pass; QChar::isDigit would also take the digits of other scripts.
bool AllDigits(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

bool HoldsAny(const QString &text, std::initializer_list<int> codes)
{
    for (int code : codes) {
        if (text.contains(QChar(code)))
            return true;
    }
    return false;
}

} // namespace

void InitSelectedCommandsRow() { SelectedRow = -1; }

QString CommandsRecordLineOfRow(int row) { return MainModule::RecordLineOfRow(List(), row); }

void ShowCommandsRecord()
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;

    // Ties each group of controls to the column whose tag decides on it. The caption, popup and
    // text area of the AT command all follow column 5, so they show and hide together.
    const struct {
        int column;
        std::initializer_list<QWidget *> controls;
    } shown[] = {
        {1, {w->LblCommandsEditID(), w->TFCommandsEditID()}},
        {2, {w->LblCommandsEditSms(), w->TFCommandsEditSms()}},
        {3, {w->LblCommandsEditDtmf(), w->TFCommandsEditDtmf()}},
        {5, {w->LblCommandsEditATCommand(), w->ComboCommandCommandAT(), w->TextAreaCommandsEditATCommand()}},
        {4, {w->LblCommandsEditTrace(), w->TFCommandsEditTrace()}},
    };
    for (const auto &group : shown) {
        const bool applies = Applies(list, row, group.column);
        for (QWidget *control : group.controls)
            control->setVisible(applies);
    }

    w->LblCommandsIndex()->setText(list->Cell(row, 0));
    w->LblGroupCommandsPrompt1()->setText(K::KTooltipCommands(MainModule::Language));

    // The name first: its change handling enables or disables the rest.
    w->TFCommandsEditID()->setText(list->Cell(row, 1));
    w->TFCommandsEditSms()->setText(list->Cell(row, 2));
    w->TFCommandsEditDtmf()->setText(list->Cell(row, 3));
    w->TFCommandsEditTrace()->setText(list->Cell(row, 4));

    QComboBox *presets = w->ComboCommandCommandAT();
    const QString at = list->Cell(row, 5);
    if (presets->count() > 0) {
        // Stays 0, the first preset, when no preset's data equals the record's AT text. Case is
        // ignored, and the first match wins among equal ones.
        int chosen = 0;
        for (int i = 0; i < presets->count(); ++i) {
            if (presets->itemData(i).toString().compare(at, Qt::CaseInsensitive) == 0) {
                chosen = i;
                break;
            }
        }
        // A combo box signals a change only when its index differs. If preset 3 is already showing
        // and the new record also matches 3, setting 3 alone would signal nothing; going through 0
        // first makes it a change.
        presets->setCurrentIndex(0);
        presets->setCurrentIndex(chosen);
    }
    // After the popup, whose choice copies its preset into the text.
    w->TextAreaCommandsEditATCommand()->setPlainText(at);
    // Reset only after the last field is filled, so that a mark set by the change events of the
    // filling does not outlast it.
    MainModule::RowEditPending = false;
}

void WriteCommandsRecord()
{
    WindowMain *w = Window();
    platform::ListBox *list = List();
    const int row = SelectedRow;
    if (row < 0 || row >= list->RowCount())
        return;
    // Row and ID are taken once, before the question is asked, so the record sent and the row
    // stored at the end belong together.
    const QString id = list->Cell(row, 0);
    if (!RecordExchange::AskAreYouSure())
        return;
    // Every field is read, shown or not: a hidden one carries its cell. A
    // control character pasted into a field that still has the focus has
    // not been cleaned away yet; it would end the command line early.
    QStringList fields;
    // The order is that of the columns and not of the pane: the trace text (column 4) comes before
    // the AT text (column 5). StoreWritten and the record sent both rely on it.
    for (const QString &text : {w->TFCommandsEditID()->text(), w->TFCommandsEditSms()->text(),
                                w->TFCommandsEditDtmf()->text(), w->TFCommandsEditTrace()->text(),
                                w->TextAreaCommandsEditATCommand()->toPlainText()})
        fields << RecordExchange::FieldText(text);
    const bool accepted = RecordExchange::SendRecord(QStringList{id} + fields);
    if (accepted)
        StoreWritten(row, fields);
    SetDefaultCursor();
}

// The lists are in column order: name, keyword, DTMF key, trace text, AT text. Only the name
// depends on the language. The ID is compared in upper case, so "c001" finds C001.
QStringList CommandsDefaults(const QString &recordId)
{
    const QString &l = MainModule::Language;
    const QString id = recordId.toUpper();
    if (id == QLatin1String("C001"))
        return {K::KDefaultCommandsStatus(l), "D", "0", "STATUS REQUEST", "status"};
    if (id == QLatin1String("C002"))
        return {K::KDefaultCommandsOut1On(l), "S1", "1", "OUT 1 ON REQUEST", "out1=1,"};
    if (id == QLatin1String("C003"))
        return {K::KDefaultCommandsOut2On(l), "S2", "2", "OUT 2 ON REQUEST", "out2=1,"};
    if (id == QLatin1String("C004"))
        return {K::KDefaultCommandsOut1Off(l), "R1", "4", "OUT 1 OFF REQUEST", "out1=0"};
    if (id == QLatin1String("C005"))
        return {K::KDefaultCommandsOut2Off(l), "R2", "5", "OUT 2 OFF REQUEST", "out2=0"};
    if (id == QLatin1String("C006"))
        return {K::KDefaultCommandsOut1Pulse(l), "P1", "3", "OUT 1 PULSE REQUEST", "out1=1,000003"};
    if (id == QLatin1String("C007"))
        return {K::KDefaultCommandsOut2Pulse(l), "P2", "6", "OUT 2 PULSE REQUEST", "out2=1,000003"};
    // An ID without a factory command, such as C008, still gets five fields, so its record keeps
    // its full length and storing it empties columns 1 to 5.
    QStringList empty;
    for (int i = 0; i < FieldCount; ++i)
        empty << QString();
    return empty;
}

// The result tells the page reset whether this row succeeded. A negative or absent row counts as
// done, while a row past the end of the list and a refused record give false and leave the list
// unchanged.
bool WriteDefaultCommandsRecord(int row)
{
    platform::ListBox *list = List();
    if (row < 0)
        return true;
    if (row >= list->RowCount())
        return false;
    // A record the model lacks has no factory record and the device takes no
    // write of it: the reset passes over it.
    if (pages::IsAbsentRow(list, row))
        return true;
    const QString id = list->Cell(row, 0);
    const QStringList fields = CommandsDefaults(id);
    // The relay resets a record from its bare ID; the device takes the
    // factory record itself.
    const bool accepted = MainModule::ConnectionMode == 3 ? RecordExchange::SendEmptying(id, 3000)
                                                          : RecordExchange::SendRecord(QStringList{id} + fields);
    if (!accepted)
        return false;
    // The row gets the factory fields in either case, also when only the bare ID was sent, so the
    // list shows what the reset stands for without reading the record back.
    StoreWritten(row, fields);
    return true;
}

void ClearCommandsRowMark(int row) { RecordExchange::ClearRowMark(List(), row, ThisPage); }

bool ValidateEditCommands()
{
    WindowMain *w = Window();
    QLineEdit *name = w->TFCommandsEditID();
    QLineEdit *keyword = w->TFCommandsEditSms();
    QLineEdit *dtmf = w->TFCommandsEditDtmf();
    QLineEdit *trace = w->TFCommandsEditTrace();
    QPlainTextEdit *command = w->TextAreaCommandsEditATCommand();
    // A hidden field is not looked at.
    auto passes = [](QWidget *field, bool good) {
        return !pages::IsShownOnPage(field) || pages::FieldPasses(field, good);
    };
    // An empty key is let through here because AllDigits would turn it down.
    const bool dtmfExamined = dtmf->isEnabled() && !dtmf->text().isEmpty();
    // The && chain stops at the first failure, so FieldPasses refuses one field at most and the
    // later ones are not touched.
    return passes(name, !name->text().isEmpty() && pages::FreeOfQuoteAndComma(name->text())) &&
           passes(keyword, pages::FreeOfQuoteAndComma(keyword->text())) &&
           passes(dtmf, !dtmfExamined || AllDigits(dtmf->text())) &&
           passes(trace, pages::FreeOfQuoteAndComma(trace->text())) &&
           passes(command, !HoldsAny(command->toPlainText(), {60, 62, 10, 13}));
}

// The folder is taken from the matching name in the list, in lower case, so the case of the model
// does not matter; a model not listed gets the default folder. The language word "it" leads to
// "it/Comandi.html", while "EN" or an empty word leads to "en/Commands1.html". The site is
// expected without a slash at its end, as one is added.
QString CommandHelpAddress(const QString &site, const QString &model, const QString &languageWord)
{
    QString folder = QStringLiteral("orvel");
    for (const char *other : {"Fenna", "Quenda", "Ilvar"}) {
        if (model.compare(QLatin1String(other), Qt::CaseInsensitive) == 0)
            folder = QString::fromLatin1(other).toLower();
    }
    const bool italian = languageWord.compare(QLatin1String("IT"), Qt::CaseInsensitive) == 0;
    const QString page = italian ? QStringLiteral("it/Comandi.html") : QStringLiteral("en/Commands1.html");
    return site + QLatin1Char('/') + folder + QLatin1Char('/') + page;
}

void resetForTests() { SelectedRow = -1; }

} // namespace ModuleCommands
