// The group buttons of the pages: when they act, what they show, and the
// page-wide operations they start.
#include "tests/groups/GroupsFixture.h"

#include "corvane/pages/common/PageOperations.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

using groupstest::Click;
using groupstest::Enter;
using groupstest::GroupsFixture;
using groupstest::Leave;
using platform::MessageBox;

namespace {

// The tests compare this text as a whole with what MessageBox recorded, so the line break and the
// capitals must match the wording the pages use.
const QString Question = QStringLiteral("This may take some time.\nAre You Sure?");
// One colour serves as the mark on a list cell and on the bar under a page button, so a test can
// tell a cleared mark from a kept one by comparing with it.
const QColor Red(0xFF, 0x00, 0x00);

// Every cell but the record ID of every row, joined.
QString FieldsOf(const platform::ListBox *list)
{
    QStringList fields;
    for (int row = 0; row < list->RowCount(); ++row) {
        // Column 0 holds the record ID and is skipped, so a page's fields can be checked as
        // emptied while IdsOf checks that the IDs stayed. A list of 3 rows and 4 columns gives 9
        // fields with 8 bars between them; an emptied one gives just the 8 bars.
        for (int column = 1; column < list->ColumnCount(); ++column)
            fields << list->Cell(row, column);
    }
    return fields.join(QLatin1Char('|'));
}

QStringList IdsOf(const platform::ListBox *list)
{
    QStringList ids;
    for (int row = 0; row < list->RowCount(); ++row)
        ids << list->Cell(row, 0);
    return ids;
}

// The page opened, with row `row` on show and marked red.
platform::ListBox *OpenMarkedPage(GroupsFixture &fixture, int page, int row = 1)
{
    // The page has to be opened before the row is set, because the switch puts a page back to row
    // 0 and would undo the choice.
    fixture.clickPageButton(page);
    platform::ListBox *list = pages::PageListOf(page);
    // The row on show is held twice, in the page's own selected row and in the list's index. Both
    // are set so that the operation under test starts from a consistent page.
    pages::SelectedRowOf(page) = row;
    list->SetListIndex(row);
    list->SetCellTag(row, 0, QVariant(Red));
    fixture.window()->RectangleGroups(page)->SetFillColor(Red);
    return list;
}

} // namespace

// Each test body builds its own GroupsFixture, while the message box answers and texts, the beep
// count and the MainModule flags are reached as globals. An answer has to be set before the press,
// because the question comes up while the press is still being handled and the checks follow
// directly after it. Button index 1 is the delete or factory reset of a page, index 2 its QR code.
class TestGroupButtons : public QObject {
    Q_OBJECT
private slots:
    // Entering writes the button's prompt whether or not it may act; only a
    // button that may act shows its pointer-over face. Leaving restores all.
    void pointerOverGroupButtons_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("active");
        const QString erase = QStringLiteral("Delete the Entire Group");
        const QString factory = QStringLiteral("Restore the entire group to the factory");
        const QString qr = QStringLiteral("Generate QRCode / SMS");
        // The values are page, button index, number of rows, whether a row is selected, prompt and
        // whether the button may act. Together the cases separate two conditions: button 1 needs a
        // row in the list but no selection (page 4 acts with 3 rows and none selected, page 9 with
        // 0 rows does not), while button 2 needs a selected row (page 8 has 3 rows and still does
        // not act).
        QTest::newRow("SM users, delete") << 0 << 1 << 3 << true << erase << true;
        QTest::newRow("System, reset") << 3 << 1 << 3 << true << factory << true;
        QTest::newRow("Channels, reset") << 4 << 1 << 3 << false << factory << true;
        QTest::newRow("Commands, reset") << 5 << 1 << 3 << true << factory << true;
        QTest::newRow("Policy, reset") << 6 << 1 << 3 << true << factory << true;
        QTest::newRow("Interactive SMS, delete") << 7 << 1 << 3 << true << erase << true;
        QTest::newRow("Schedule, empty list") << 9 << 1 << 0 << false << erase << false;
        QTest::newRow("QR code with a selected row") << 2 << 2 << 3 << true << qr << true;
        QTest::newRow("QR code without a selected row") << 8 << 2 << 3 << false << qr << false;
        QTest::newRow("QR code, empty list") << 1 << 2 << 0 << false << qr << false;
    }
    void pointerOverGroupButtons()
    {
        QFETCH(int, page);
        QFETCH(int, index);
        QFETCH(int, rows);
        QFETCH(bool, selected);
        QFETCH(QString, prompt);
        QFETCH(bool, active);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        platform::ListBox *list = pages::PageListOf(page);
        // No sample is loaded here, so the list holds exactly the rows the case asks for. The
        // number is padded to three digits: row 0 of the page with letter S becomes S001.
        for (int row = 0; row < rows; ++row)
            list->AddRow({QStringLiteral("%1%2").arg(pages::PageLetterOf(page)).arg(row + 1, 3, 10, QLatin1Char('0'))});
        // An index of -1 leaves the list without a selection, which is also the only fitting value
        // for the cases with 0 rows.
        list->SetListIndex(selected ? 1 : -1);
        // The text differs from all the prompts in the table, so finding it again after Leave
        // proves that the rest text was written back.
        MainModule::DefaultPromptText = QStringLiteral("rest");
        platform::ImageCanvas *button = pages::GroupButtonOf(page, index);
        const QPixmap *normal = index == 1 ? Default_N() : Qr_N();
        const QPixmap *over = index == 1 ? Default_O() : Qr_O();
        // The face is set first so that a button that may not act has a known face to keep. The
        // comparisons below are between pixmap pointers, so the image functions must return the
        // same object on each call.
        button->SetBackdrop(normal);

        Enter(button);
        QCOMPARE(window->LabelMainPrompt()->text(), prompt);
        QCOMPARE(button->Backdrop(), active ? over : normal);
        QCOMPARE(button->cursor().shape(), active ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QCOMPARE(pages::GroupButtonOf(page, index) == button, true);
        Leave(button);
        QCOMPARE(window->LabelMainPrompt()->text(), QStringLiteral("rest"));
        QCOMPARE(button->Backdrop(), normal);
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
    }

    // A press moves the focus to the page's list; a button that may not act
    // does nothing more.
    void refusedPressOnlyMovesTheFocus()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(8);
        window->ForwardingListbox()->SetListIndex(-1);
        // The focus starts in an edit field, otherwise the check could not tell a press that moves
        // it to the list from one that does nothing.
        window->TFForwardingEditKeyword(1)->setFocus();
        Click(window->CanvasGroupsForwarding(2));
        QCOMPARE(window->focusWidget(), window->ForwardingListbox());
        QVERIFY(!WindowQRCodeConfirmInstance()->isVisible());
        // With no rows left even button 1 may not act, and the empty record of message texts shows
        // that the press is refused before the question is asked.
        window->ForwardingListbox()->DeleteAllRows();
        Click(window->CanvasGroupsForwarding(1));
        QVERIFY(MessageBox::shownTexts().isEmpty());
    }

    // Emptying a page in File mode: after Yes every field goes, the rows and
    // their record IDs stay, the marks are cleared and row 0 is on show.
    void deleteAllInFileMode_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("answer");
        QTest::newRow("SM users, Yes") << 0 << int(MessageBox::Yes);
        QTest::newRow("Recipients, No") << 2 << int(MessageBox::No);
        QTest::newRow("Interactive SMS, Yes") << 7 << int(MessageBox::Yes);
        QTest::newRow("Schedule, Yes") << 9 << int(MessageBox::Yes);
    }
    void deleteAllInFileMode()
    {
        QFETCH(int, page);
        QFETCH(int, answer);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        platform::ListBox *list = OpenMarkedPage(fixture, page);
        // IDs, fields and the index label are copied before the click, since the list itself is
        // changed in place and the No case must compare with the earlier state.
        const QStringList ids = IdsOf(list);
        const QString fields = FieldsOf(list);
        const QString shownBefore = pages::IndexLabelOf(page)->text();
        // The count runs on across operations, so it is set to zero here to make the single beep
        // below belong to this click.
        platform::ResetBeepCount();
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        Click(pages::GroupButtonOf(page, 1));

        QCOMPARE(MessageBox::shownTexts(), QStringList{Question});
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(IdsOf(list), ids);
        QCOMPARE(pages::GroupButtonOf(page, 1)->Backdrop(), Default_O());
        const bool yes = answer == MessageBox::Yes;
        // One empty string for each field, joined in the way FieldsOf does it: 3 rows of 4 columns
        // give 3 * (4 - 1) = 9 empty fields and so 8 bars. The row count can be read after the
        // click because the IDs were just found unchanged.
        const QString emptied = QStringList(list->RowCount() * (list->ColumnCount() - 1), QString()).join('|');
        QCOMPARE(FieldsOf(list), yes ? emptied : fields);
        // A tag that holds no colour converts to an invalid QColor, which is not equal to Red, so
        // the comparison is true just while the mark is still there.
        QCOMPARE(list->CellTag(1, 0).value<QColor>() == Red, !yes);
        QCOMPARE(window->RectangleGroups(page)->FillColor() == Red, !yes);
        QCOMPARE(pages::SelectedRowOf(page), yes ? 0 : 1);
        QCOMPARE(list->ListIndex(), yes ? 0 : 1);
        QCOMPARE(MainModule::ConfigurationModified, yes);
        QVERIFY(window->windowTitle().endsWith(QLatin1Char('*')) == yes);
        QCOMPARE(pages::IndexLabelOf(page)->text(), yes ? list->Cell(0, 0) : shownBefore);
        // Whatever the answer, the page area must be usable again and no wait cursor may remain;
        // overrideCursor() returns null when none is set.
        QVERIFY(window->PagePanelGroups()->isEnabled());
        QVERIFY(!QApplication::overrideCursor());
    }

    // A pending edit is asked about first; No changes nothing and gives the
    // list the focus.
    void pendingEditStopsTheGroupAction_data()
    {
        // One page of each kind of button 1 is enough: page 1 deletes its group, page 5 restores
        // its factory records.
        QTest::addColumn<int>("page");
        QTest::newRow("delete all") << 1;
        QTest::newRow("factory reset") << 5;
    }
    void pendingEditStopsTheGroupAction()
    {
        QFETCH(int, page);
        GroupsFixture fixture;
        fixture.loadSample();
        platform::ListBox *list = OpenMarkedPage(fixture, page);
        const QString fields = FieldsOf(list);
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        Click(pages::GroupButtonOf(page, 1));
        // The list holds this one text, so the question about the group action itself was not
        // asked after the No.
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Do you want to leave without saving?"});
        QCOMPARE(FieldsOf(list), fields);
        QVERIFY(MainModule::RowEditPending);
        QCOMPARE(fixture.window()->focusWidget(), list);
    }

    // The factory reset in File mode puts each record's factory fields back;
    // records the model lacks are left as they are.
    void factoryResetInFileMode()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        platform::ListBox *system = OpenMarkedPage(fixture, 3, 2);
        const QHash<QString, QStringList> factory = pages::FactoryRecordsOf(3);
        // Without this check an empty table could go unnoticed: value() returns an empty list for
        // an unknown ID and an empty string for an index out of range, so the loop would merely
        // compare the cells with empty strings.
        QVERIFY(factory.contains("Y001"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        Click(window->CanvasGroupsSystems(1));
        for (int row = 0; row < system->RowCount(); ++row) {
            // The factory cells are indexed like the list's columns, so value(1) belongs to column
            // 1. They are looked up by record ID, not by row number.
            const QStringList cells = factory.value(system->Cell(row, 0));
            QCOMPARE(system->Cell(row, 1), cells.value(1));
            QCOMPARE(system->Cell(row, 6), cells.value(6));
        }
        QCOMPARE(system->Cell(0, 1), ModuleDynamicConstant::KDefaultSystemDevice(QString()));
        QVERIFY(system->CellTag(2, 0).toString().isEmpty());
        QCOMPARE(pages::SelectedRowOf(3), 0);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(window->ProgressBarGroups()->isHidden());

        // Orvel lacks the third and fourth relay outputs.
        fixture.clickPageButton(4);
        platform::ListBox *channels = window->ChannelsListbox();
        // The z before the ID marks a record the model lacks, and such rows stand at the end of
        // the list. The last row must keep its own name through the reset, while H001 in row 0
        // gets its factory name.
        QCOMPARE(channels->Cell(channels->RowCount() - 1, 0), QStringLiteral("zH024"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        Click(window->CanvasGroupsChannels(1));
        QCOMPARE(channels->Cell(channels->RowCount() - 1, 1), QStringLiteral("Channel 24"));
        QCOMPARE(channels->Cell(0, 1), pages::FactoryRecordsOf(4).value("H001").value(1));
    }

    // The QR-code button opens the QR-code window within the main window,
    // also when the press is released outside the button.
    void qrCodeWindowShownWithin()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(2);
        platform::ImageCanvas *button = window->CanvasGroupsRecipients(2);
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(300, 300));
        WindowQRCodeConfirm *qr = WindowQRCodeConfirmInstance();
        // The click has returned while the window is still open, so the button does not wait for
        // the window to be closed.
        QVERIFY(qr->isVisible());
        QCOMPARE(qr->parentWidget(), window);
        QCOMPARE(qr->windowTitle(), QStringLiteral("Corvane - Generate QRCode / SMS"));
        QCOMPARE(button->Backdrop(), Qr_O());
        qr->close();
    }

    // The System QR-code button is hidden while the Twitter record is shown.
    void noQrCodeForTheTwitterRecord()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(3);
        platform::ListBox *system = window->SystemListbox();
        const int twitter = int(IdsOf(system).indexOf("Y006"));
        QTest::mouseClick(system->viewport(), Qt::LeftButton, {}, groupstest::RowCentre(system, twitter));
        QCOMPARE(window->LblSystemIndex()->text(), QStringLiteral("Y006"));
        // isHidden() tells the button's own state, regardless of whether its parents are on
        // screen. The second click checks that the button comes back with another record.
        QVERIFY(window->CanvasGroupsSystems(2)->isHidden());
        QTest::mouseClick(system->viewport(), Qt::LeftButton, {}, groupstest::RowCentre(system, 0));
        QVERIFY(!window->CanvasGroupsSystems(2)->isHidden());
    }

    // In Local mode the device's page is emptied first; an error answer is
    // shown and leaves the page as it was.
    void deleteAllOnTheDevice()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->configuration().loadText("S001,Anna,+391111\rS002,Bruno,+392222\r");

        MessageBox::setNextAnswer(MessageBox::Yes);
        Click(window->CanvasButtonGroupSMUsers(1));
        // The whole page is emptied by a single command that names just the page letter, not by
        // one write for each record.
        QCOMPARE(device->receivedCount("at#write=\"S\""), 1);
        QVERIFY(device->configuration().page('S').isEmpty());
        QCOMPARE(window->SMUsersListbox()->Cell(0, 1), QString());
        QVERIFY(window->ProgressBarGroups()->isHidden());
        QVERIFY(!window->LabelMainPrompt()->isHidden());

        // The first round emptied this cell. A name is put back so that a page left alone after
        // the error can be told from an emptied one.
        window->SMUsersListbox()->SetCell(1, 1, QStringLiteral("Bruno"));
        devsim::Fault fault;
        fault.kind = devsim::Fault::ErrorLine;
        fault.command = QStringLiteral("at#write=");
        fault.text = "ERROR: busy";
        device->addFault(fault);
        // Drops the question of the first round, so the comparison below sees the texts of this
        // round alone: first the question, then the device's error line in quotes.
        MessageBox::clearRecord();
        MessageBox::setNextAnswer(MessageBox::Yes);
        Click(window->CanvasButtonGroupSMUsers(1));
        QCOMPARE(MessageBox::shownTexts(), (QStringList{Question, "ERROR!\n'ERROR: busy'"}));
        QCOMPARE(window->SMUsersListbox()->Cell(1, 1), QStringLiteral("Bruno"));
        QVERIFY(window->PagePanelGroups()->isEnabled());
    }

    // Through the relay (Remote mode from firmware 5 on) a refused command
    // leaves the page as it was; below firmware 5 only the rows change.
    void deleteAllInRemoteMode()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(1);
        MainModule::ConnectionMode = 3;
        // No network: the relay refuses at once, as it does for any failure.
        platform::SetNetworkAnswerForTests(0);
        const QString fields = FieldsOf(window->MEUsersListbox());
        MessageBox::setNextAnswer(MessageBox::Yes);
        Click(window->CanvasGroupsMEUsers(1));
        QCOMPARE(MessageBox::shownTexts(), (QStringList{Question, "Remote Error"}));
        QCOMPARE(FieldsOf(window->MEUsersListbox()), fields);

        // The network still refuses at this point, so an attempt to use the relay would add a
        // second "Remote Error". That the question stands alone shows the relay is not asked below
        // firmware 5.
        MainModule::FirmwareVersion = QStringLiteral("4.20");
        MessageBox::clearRecord();
        MessageBox::setNextAnswer(MessageBox::Yes);
        Click(window->CanvasGroupsMEUsers(1));
        QCOMPARE(MessageBox::shownTexts(), QStringList{Question});
        QCOMPARE(window->MEUsersListbox()->Cell(0, 1), QString());
        platform::SetNetworkAnswerForTests(-1);
    }

    // A factory reset row by row stops at the first row whose write fails
    // and leaves that row selected; the rows before it are reset.
    void factoryResetStopsAtAFailedRow()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(4);
        // Static, so that the lambda can write to it without a capture. It is cleared first
        // because it keeps its content between calls.
        static QList<int> written;
        written.clear();
        MessageBox::setNextAnswer(MessageBox::Yes);
        // The callback gets a row and returns whether its write succeeded. Rows 0 and 1 return
        // true and the reset goes on; row 2 returns false and ends it, so row 3 is not tried and
        // the list of calls is 0, 1, 2.
        pages::ResetPageToFactory(4, [](int row) {
            written << row;
            return row != 2;
        });
        QCOMPARE(written, (QList<int>{0, 1, 2}));
        QCOMPARE(pages::SelectedRowOf(4), 2);
        QCOMPARE(window->ChannelsListbox()->ListIndex(), 2);
        // The flag stays false although two rows were reset, unlike the reset in File mode, which
        // sets it. Row 2 is the third record, hence H003 on the index label.
        QVERIFY(!MainModule::ConfigurationModified);
        QCOMPARE(window->LblChannelsIndex()->text(), QStringLiteral("H003"));
        // A reset that stops early must still give the page area back and hide the progress bar,
        // as a complete one does.
        QVERIFY(window->PagePanelGroups()->isEnabled());
        QVERIFY(window->ProgressBarGroups()->isHidden());
    }
};

GROUPS_TEST(TestGroupButtons)
#include "tst_groupbuttons.moc"
