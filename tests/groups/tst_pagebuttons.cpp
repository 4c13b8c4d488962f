// The page buttons: their arrangement for each model and start mode, their
// faces and prompts, which presses they take, and the page switch.
#include "tests/groups/GroupsFixture.h"
#include "tests/support/LocalDevice.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/PageLists.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/WhenReady.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

using groupstest::Click;
using groupstest::Enter;
using groupstest::GroupsFixture;
using groupstest::Leave;
using platform::MessageBox;

namespace {

QColor Background(const WindowMain *window) { return window->palette().color(QPalette::Window); }

// The pages whose button is shown, by their letters, and the buttons' lefts.
QString ShownPages(const WindowMain *window)
{
    QString letters;
    for (int page = 0; page < 10; ++page) {
        if (!window->CanvasToolbarGroups(page)->isHidden())
            letters += pages::PageLetterOf(page);
    }
    return letters;
}

QList<int> ShownLefts(const WindowMain *window)
{
    QList<int> lefts;
    for (int page = 0; page < 10; ++page) {
        if (!window->CanvasToolbarGroups(page)->isHidden())
            lefts << window->CanvasToolbarGroups(page)->x();
    }
    return lefts;
}

void SetBasicStartMode(WindowMain *window)
{
    window->LabelMainStartAs_MouseDown(window->LabelMainStartAs(), 0, 0);
}

} // namespace

namespace {

// Clicks the row of the record with this ID; its row, or -1 when the list
// has none.
int ClickRecord(platform::ListBox *list, const QString &id)
{
    for (int row = 0; row < list->RowCount(); ++row) {
        if (list->Cell(row, 0) == id) {
            Click(list->viewport(), Qt::NoModifier, groupstest::RowCentre(list, row));
            return row;
        }
    }
    return -1;
}

} // namespace

class TestPageButtons : public QObject {
    Q_OBJECT
private slots:
    // With no configuration the window is the small closed frame.
    void closedFrameAtStart()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        QCOMPARE(window->size(), QSize(275, 95));
        QCOMPARE(window->minimumSize(), QSize(275, 95));
        QCOMPARE(window->maximumSize(), QSize(275, 95));
        QCOMPARE(window->CanvasToolbarMainTools(0)->x(), 170);
        QCOMPARE(window->CanvasToolbarMainTools(1)->x(), 220);
        QCOMPARE(ShownPages(window), QString());
        QVERIFY(!window->LabelMainStartAs()->isHidden());
        QVERIFY(window->LabelMainDeviceType()->isHidden());
        QVERIFY(window->PagePanelGroups()->isHidden());
        QVERIFY(window->LineGroups()->isHidden());
        QCOMPARE(window->LabelMainPrompt()->width(), window->LabelMainStartAs()->x() - 14);
        QVERIFY(!MainModule::ConfigurationModified && !MainModule::RowEditPending);
    }

    // After a load the enabled pages are packed behind the mode buttons;
    // pages 3 to 9 only in the advanced start mode. The window keeps its
    // collapsed height with the open frame's width.
    void arrangementForModelAndStartMode_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("basic");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QList<int>>("lefts");
        QTest::newRow("Orvel, advanced") << "Orvel" << false << "SURYHCPMFT"
                                         << QList<int>{170, 220, 270, 320, 370, 420, 470, 520, 570, 620};
        QTest::newRow("Fenna lacks the interactive SMS page")
            << "Fenna" << false << "SURYHCPFT" << QList<int>{170, 220, 270, 320, 370, 420, 470, 520, 570};
        QTest::newRow("Quenda, basic") << "Quenda" << true << "SUR" << QList<int>{170, 220, 270};
        QTest::newRow("Fenna, basic") << "Fenna" << true << "SUR" << QList<int>{170, 220, 270};
    }
    void arrangementForModelAndStartMode()
    {
        QFETCH(QString, model);
        QFETCH(bool, basic);
        QFETCH(QString, shown);
        QFETCH(QList<int>, lefts);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        if (basic)
            SetBasicStartMode(window);
        // What the pointer last wrote there goes with the load.
        window->LabelMainPrompt()->setText(QStringLiteral("File"));
        fixture.loadSample(model);

        QCOMPARE(ShownPages(window), shown);
        QCOMPARE(ShownLefts(window), lefts);
        for (int page = 0; page < 10; ++page) {
            RectangleShape *bar = window->RectangleGroups(page);
            QCOMPARE(bar->isHidden(), window->CanvasToolbarGroups(page)->isHidden());
            QCOMPARE(bar->x(), window->CanvasToolbarGroups(page)->x());
            QCOMPARE(bar->FillColor(), Background(window));
            QCOMPARE(window->CanvasToolbarGroups(page)->Backdrop(), pages::PageButtonFace(page, 'N'));
        }
        // Enabled pages hidden by the basic mode stay enabled.
        QVERIFY(window->CanvasToolbarGroups(9)->isEnabled());
        QCOMPARE(window->size(), QSize(785, 95));
        QCOMPARE(window->MaximumHeight(), 95);
        QCOMPARE(window->MinimumWidth(), 785);
        QCOMPARE(window->MaximumWidth(), 2000);
        QCOMPARE(window->CanvasToolbarMainTools(0)->x(), 680);
        QCOMPARE(window->CanvasToolbarMainTools(1)->x(), 730);
        QVERIFY(!window->LineGroups()->isHidden() && !window->LineEditing()->isHidden());
        QCOMPARE(window->LineGroups()->geometry(), QRect(10, 65, 305, 1));
        QCOMPARE(window->LineEditing()->geometry(), QRect(320, 65, 456, 1));
        QVERIFY(window->LabelMainStartAs()->isHidden());
        QCOMPARE(window->LabelMainDeviceType()->geometry().left(), 785 - 210);
        QCOMPARE(window->LabelMainDeviceType()->width(), 200);
        QVERIFY(!window->LabelMainDeviceType()->isHidden());
        QCOMPARE(window->LabelMainPrompt()->x(), 10);
        QCOMPARE(window->LabelMainPrompt()->width(), 785 - 215);
        QVERIFY(window->PagePanelGroups()->isHidden());
        QVERIFY(MainModule::DefaultPromptText.isEmpty());
        QVERIFY(window->LabelMainPrompt()->text().isEmpty());

        // Loaders arrange twice: the second run changes nothing.
        ArrangePageButtons();
        QCOMPARE(ShownLefts(window), lefts);
        QCOMPARE(window->size(), QSize(785, 95));
    }

    // Arranging an expanded window keeps its page and prompt; leaving the
    // mode drops it to the closed frame and clears the editing flags.
    void expandedWindowArrangedAndClosed()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        Enter(window->CanvasToolbarGroups(2));
        fixture.clickPageButton(2);
        QCOMPARE(window->height(), 565);

        ArrangePageButtons();
        QCOMPARE(window->CanvasToolbarGroups(2)->Backdrop(), Recipients_S());
        QCOMPARE(MainModule::DefaultPromptText, ModuleDynamicConstant::KTooltipRecipients(QString()));
        QCOMPARE(window->MinimumHeight(), 565);
        QCOMPARE(window->height(), 565);

        MainModule::RowEditPending = true;
        MainModule::ConfigurationModified = true;
        for (int page = 0; page < 10; ++page)
            window->CanvasToolbarGroups(page)->setEnabled(false);
        ArrangePageButtons();
        QCOMPARE(window->size(), QSize(275, 95));
        QVERIFY(window->PagePanelGroups()->isHidden());
        QVERIFY(window->CanvasGroupSearch()->isHidden());
        QCOMPARE(ShownPages(window), QString());
        QVERIFY(!MainModule::RowEditPending && !MainModule::ConfigurationModified);
        QVERIFY(MainModule::DefaultPromptText.isEmpty());
    }

    void mainToolbarEnabledTogether()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        EnableMainToolbar(false);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!window->CanvasToolbarMain(i)->isEnabled());
        QVERIFY(!window->CanvasToolbarMainTools(0)->isEnabled() && !window->CanvasToolbarMainTools(1)->isEnabled());
        QVERIFY(window->CanvasToolbarGroups(0)->isEnabled());
        EnableMainToolbar(true);
        QVERIFY(window->CanvasToolbarMain(2)->isEnabled() && window->CanvasToolbarMainTools(1)->isEnabled());
    }

    void sortByRecordId()
    {
        GroupsFixture fixture;
        platform::ListBox *list = fixture.window()->SMUsersListbox();
        list->AddRow({"S010", "c"});
        list->AddRow({"S002", "b"});
        list->AddRow({"S001", "a"});
        SortListByRecordId(list);
        QCOMPARE(groupstest::IdsAndNames(list), (QStringList{"S001|a", "S002|b", "S010|c"}));
    }

    // Entering a button writes its page's name; its face and pointer follow
    // the mode and the window's state.
    void pointerOverPageButtons_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("capacity");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("reloadTip");
        QTest::newRow("File mode") << 1 << false << 0 << 0 << "O" << false;
        QTest::newRow("Local, collapsed") << 2 << false << 50 << 4 << "O" << false;
        QTest::newRow("Local, expanded: the reload tip") << 2 << true << 50 << 4 << "N" << true;
        QTest::newRow("Local, SIM pages unread") << 2 << false << 0 << 1 << "N" << false;
        QTest::newRow("Local, SIM pages unread: the last of them") << 2 << false << 0 << 2 << "N" << false;
        QTest::newRow("Local, unread SIM spares page 3") << 2 << false << 0 << 3 << "O" << false;
    }
    void pointerOverPageButtons()
    {
        QFETCH(int, mode);
        QFETCH(bool, expanded);
        QFETCH(int, capacity);
        QFETCH(int, page);
        QFETCH(QString, face);
        QFETCH(bool, reloadTip);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        if (expanded)
            fixture.clickPageButton(9);
        MainModule::ConnectionMode = mode;
        MainModule::SimPhonebookCapacity = capacity;
        MainModule::DefaultPromptText = QStringLiteral("rest");
        platform::ImageCanvas *button = window->CanvasToolbarGroups(page);

        Enter(button);
        QCOMPARE(window->LabelMainPrompt()->text(), pages::PageButtonPrompt(page));
        QCOMPARE(button->Backdrop(), pages::PageButtonFace(page, face.at(0).toLatin1()));
        QCOMPARE(button->toolTip(), reloadTip ? QStringLiteral("Shift + Click to update the group") : QString());
        Leave(button);
        QCOMPARE(button->Backdrop(), pages::PageButtonFace(page, 'N'));
        QCOMPARE(window->LabelMainPrompt()->text(), QStringLiteral("rest"));
    }

    // With the page area disabled entering changes nothing and a press is
    // refused; leaving still restores the face and the prompt.
    void disabledPageAreaIgnoresTheButtons()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        platform::ImageCanvas *button = window->CanvasToolbarGroups(3);
        button->SetBackdrop(System_O());
        window->PagePanelGroups()->setEnabled(false);
        window->LabelMainPrompt()->setText(QStringLiteral("busy"));
        Enter(button);
        QCOMPARE(window->LabelMainPrompt()->text(), QStringLiteral("busy"));
        QVERIFY(!window->CanvasToolbarGroups_MouseDown(button, 0, 0));
        Click(button);
        QVERIFY(window->PagePanelGroups()->isHidden());
        Leave(button);
        QCOMPARE(button->Backdrop(), System_N());
        QCOMPARE(window->LabelMainPrompt()->text(), QString());
    }

    // Which presses the page buttons take.
    void pressesTaken_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("emptyList");
        QTest::addColumn<bool>("taken");
        // The window is opened on the Schedule page (9) when expanded.
        QTest::newRow("another page") << 1 << true << 3 << false << true;
        QTest::newRow("the page on show") << 1 << true << 9 << false << false;
        QTest::newRow("Local, expanded: the page on show") << 2 << true << 9 << false << true;
        QTest::newRow("Local, collapsed: an empty SIM page") << 2 << false << 0 << true << false;
        QTest::newRow("an empty SIM page") << 1 << false << 1 << true << false;
        QTest::newRow("an empty page other than S, U, R") << 1 << false << 7 << true << true;
        // The limits of the SIM pages: Recipients is one, System is not.
        QTest::newRow("an empty Recipients page") << 1 << false << 2 << true << false;
        QTest::newRow("an empty System page") << 1 << false << 3 << true << true;
    }
    void pressesTaken()
    {
        QFETCH(int, mode);
        QFETCH(bool, expanded);
        QFETCH(int, page);
        QFETCH(bool, emptyList);
        QFETCH(bool, taken);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        if (expanded)
            fixture.clickPageButton(9);
        if (emptyList)
            window->PageListbox(page)->DeleteAllRows();
        MainModule::ConnectionMode = mode;
        QCOMPARE(window->CanvasToolbarGroups_MouseDown(window->CanvasToolbarGroups(page), 0, 0), taken);
    }

    // A disabled button keeps whatever face it shows.
    void allButtonsToNormalSkipsDisabledOnes()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        window->CanvasToolbarGroups(1)->SetBackdrop(Users2_S());
        window->CanvasToolbarGroups(1)->setEnabled(false);
        window->CanvasToolbarGroups(2)->SetBackdrop(Recipients_S());
        window->CanvasToolbarGroupsIcons_N();
        QCOMPARE(window->CanvasToolbarGroups(1)->Backdrop(), Users2_S());
        QCOMPARE(window->CanvasToolbarGroups(2)->Backdrop(), Recipients_N());
    }

    // The first page chosen expands the window and opens the page at its
    // first record; other pages keep their rows.
    void firstSwitchExpandsTheWindow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("search");
        QTest::newRow("SM users") << 0 << true;
        QTest::newRow("System") << 3 << false;
        QTest::newRow("Policy") << 6 << false;
        QTest::newRow("Schedule") << 9 << true;
    }
    void firstSwitchExpandsTheWindow()
    {
        QFETCH(int, page);
        QFETCH(bool, search);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        pages::SelectedRowOf(page) = 1;
        pages::SelectedRowOf(2) = 2;
        window->GroupTFSearch()->show();
        platform::ImageCanvas *button = window->CanvasToolbarGroups(page);
        Enter(button);
        fixture.clickPageButton(page);

        QCOMPARE(window->MaximumHeight(), 2000);
        QCOMPARE(window->height(), MainModule::ExpandedHeight);
        QCOMPARE(window->MinimumHeight(), 565);
        // The expanded window keeps the size the program gave it: the user
        // has no edge to drag.
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());
        QVERIFY(!window->PagePanelGroups()->isHidden());
        QCOMPARE(window->PagePanelGroups()->Value(), page);
        QCOMPARE(button->Backdrop(), pages::PageButtonFace(page, 'S'));
        QCOMPARE(pages::SelectedRowOf(page), 0);
        QCOMPARE(pages::PageListOf(page)->ListIndex(), 0);
        QCOMPARE(pages::SelectedRowOf(2), 2);
        QCOMPARE(pages::IndexLabelOf(page)->text(), pages::PageListOf(page)->Cell(0, 0));
        if (platform::PagePanel *forms = pages::FormPanelOf(page))
            QVERIFY(!forms->isHidden());
        QVERIFY(window->GroupTFSearch()->isHidden());
        QCOMPARE(window->CanvasGroupSearch()->isHidden(), !search);
        QCOMPARE(window->LabelMainPrompt()->x(), search ? 42 : 10);
        QCOMPARE(window->LabelMainPrompt()->width(), window->width() - (search ? 62 : 20));
        QCOMPARE(MainModule::DefaultPromptText, pages::PageButtonPrompt(page));

        // Another page afterwards: one button shows its selected face.
        fixture.clickPageButton(page == 0 ? 1 : 0);
        int selected = 0;
        for (int i = 0; i < 10; ++i)
            selected += pages::ShowsSelectedFace(window->CanvasToolbarGroups(i), i) ? 1 : 0;
        QCOMPARE(selected, 1);
    }

    // A page that never showed a record opens at its first row.
    void pageWithoutShownRowOpensAtRowZero()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        ModuleRecipients::SelectedRow = -1;
        window->RecipientsListbox()->SetListIndex(-1);
        fixture.clickPageButton(2);
        QCOMPARE(ModuleRecipients::SelectedRow, 0);
        QCOMPARE(window->RecipientsListbox()->ListIndex(), 0);
        QCOMPARE(window->LblRecipientIndex()->text(), QStringLiteral("R001"));
    }

    // A pending edit is asked about before the switch: No keeps everything,
    // Yes lets the edit go.
    void switchWithPendingEdit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("switched");
        QTest::newRow("No keeps the edit") << int(MessageBox::No) << false;
        QTest::newRow("Yes lets it go") << int(MessageBox::Yes) << true;
    }
    void switchWithPendingEdit()
    {
        QFETCH(int, answer);
        QFETCH(bool, switched);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        MainModule::RowEditPending = true;
        platform::ResetBeepCount();
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        fixture.clickPageButton(1);

        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("Do you want to leave without saving?"));
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(window->PagePanelGroups()->Value(), switched ? 1 : 0);
        QCOMPARE(window->CanvasToolbarGroups(0)->Backdrop(), switched ? Users1_N() : Users1_S());
        QCOMPARE(MainModule::RowEditPending, !switched);
    }

    // A release on the page on show changes nothing but the prompt's rest
    // text; a pending edit is still asked about, and Yes lets it go.
    void releaseOnThePageOnShow()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        ModuleSMUsers::SelectedRow = 3;
        window->SMUsersListbox()->SetListIndex(3);
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::Yes);
        window->LabelMainPrompt()->setText(QStringLiteral("hovered"));
        window->CanvasToolbarGroups_MouseUp(window->CanvasToolbarGroups(0), 0, 0);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(!MainModule::RowEditPending);
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S001"));
        QCOMPARE(window->SMUsersListbox()->ListIndex(), 3);
        QCOMPARE(MainModule::DefaultPromptText, QStringLiteral("hovered"));
    }

    // Shift+click outside Local mode is an ordinary switch; in Local mode on
    // an expanded window it reads the page again from the device, also the
    // page on show, but never on the collapsed window's first switch.
    void shiftClickReadsThePageInLocalMode()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0, Qt::ShiftModifier);
        QCOMPARE(window->PagePanelGroups()->Value(), 0);

        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->configuration().loadText("S001,Zeno,+390000\rS002,Ugo,+391234\r");
        fixture.clickPageButton(0, Qt::ShiftModifier);
        QCOMPARE(device->receivedCount("at#read="), 1);
        QCOMPARE(groupstest::IdsAndNames(window->SMUsersListbox()), (QStringList{"S001|Zeno", "S002|Ugo"}));
        QCOMPARE(window->PagePanelGroups()->Value(), 0);
        QVERIFY(window->PagePanelGroups()->isEnabled());
        QVERIFY(window->ProgressBarGroups()->isHidden());
        QCOMPARE(window->CanvasToolbarGroups(0)->Backdrop(), Users1_S());

        // Without Shift the page on show is only shown again.
        fixture.clickPageButton(0);
        QCOMPARE(device->receivedCount("at#read="), 1);
    }

    void noReadOnTheCollapsedWindow()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        fixture.clickPageButton(2, Qt::ShiftModifier);
        QCOMPARE(device->receivedCount("at#read="), 0);
        QCOMPARE(window->PagePanelGroups()->Value(), 2);
        QCOMPARE(window->height(), 565);
    }

    // A Shift-click re-read on a Fenna device that holds records Fenna lacks
    // (H001, H011): the rows come back in record ID order with those at the
    // end, and the page is shown again from the record the form showed, or
    // from the first record the model has when the device no longer holds
    // it; never from a row of a missing record.
    void rereadShowsTheRecordOnShow_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("the first row") << "H009" << "H009";
        QTest::newRow("a later row") << "H013" << "H013";
        QTest::newRow("the last row the device holds") << "H022" << "H022";
        QTest::newRow("a record the device lacks") << "H021" << "H009";
    }
    void rereadShowsTheRecordOnShow()
    {
        QFETCH(QString, shown);
        QFETCH(QString, after);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample(QStringLiteral("Fenna"));
        fixture.clickPageButton(4);
        platform::ListBox *list = window->ChannelsListbox();
        const int row = ClickRecord(list, shown);
        QVERIFY(row >= 0);
        QCOMPARE(ModuleChannels::SelectedRow, row);
        QCOMPARE(window->LblChannelsIndex()->text(), shown);

        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->configuration().loadText("H001,,,Dev 1\rH009,,,Dev 9\rH011,Dev 11\rH013,Dev 13\rH022,Dev 22\r");
        fixture.clickPageButton(4, Qt::ShiftModifier);
        QCOMPARE(device->receivedCount("at#read="), 1);
        QStringList ids;
        for (int r = 0; r < list->RowCount(); ++r)
            ids << list->Cell(r, 0);
        QCOMPARE(ids, (QStringList{"H009", "H013", "H022", "zH001", "zH011"}));
        const int selected = ModuleChannels::SelectedRow;
        QCOMPARE(list->Cell(selected, 0), after);
        QCOMPARE(list->ListIndex(), selected);
        QCOMPARE(window->LblChannelsIndex()->text(), after);
    }

    // The same on the System page of a Quenda device that holds Y006, a
    // record Quenda lacks: the form's record, or the first one the model
    // has, never the missing row.
    void systemRereadShowsTheRecordOnShow_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("after");
        QTest::newRow("the first row") << "Y001" << "Y001";
        QTest::newRow("the row before the missing one") << "Y005" << "Y005";
        QTest::newRow("a record the device lacks") << "Y002" << "Y001";
    }
    void systemRereadShowsTheRecordOnShow()
    {
        QFETCH(QString, shown);
        QFETCH(QString, after);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample(QStringLiteral("Quenda"));
        fixture.clickPageButton(3);
        platform::ListBox *list = window->SystemListbox();
        const int row = ClickRecord(list, shown);
        QVERIFY(row >= 0);
        QCOMPARE(ModuleSystem::SelectedRow, row);

        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->configuration().loadText("Y001,Dev\rY005,a,b\rY006,x\r");
        fixture.clickPageButton(3, Qt::ShiftModifier);
        QCOMPARE(device->receivedCount("at#read="), 1);
        QVERIFY(list->Cell(list->RowCount() - 1, 0).startsWith(QLatin1String("zY006")));
        const int selected = ModuleSystem::SelectedRow;
        QCOMPARE(list->Cell(selected, 0), after);
        QCOMPARE(list->ListIndex(), selected);
    }

    // A re-read while the row on show is that of a record the model lacks
    // (a click does not choose such a row; the page's row is set to it): the
    // device sends the record again, and the page is shown again from the
    // first record the model has, never from the missing row.
    void rereadFromAMissingRowShowsARecordOfTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QByteArray>("deviceText");
        QTest::addColumn<QString>("after");
        const QByteArray channels("H001,,,Dev 1\rH009,,,Dev 9\rH011,Dev 11\rH013,Dev 13\rH022,Dev 22\r");
        QTest::newRow("System, the only missing row")
            << "Quenda" << int(pages::SystemPageIndex) << "zY006" << QByteArray("Y001,Dev\rY005,a,b\rY006,x\r")
            << "Y001";
        QTest::newRow("Channels, the first missing row")
            << "Fenna" << int(pages::ChannelsPageIndex) << "zH001" << channels << "H009";
        QTest::newRow("Channels, the last row") << "Fenna" << int(pages::ChannelsPageIndex) << "zH011" << channels
                                                << "H009";
    }
    void rereadFromAMissingRowShowsARecordOfTheModel()
    {
        QFETCH(QString, model);
        QFETCH(int, page);
        QFETCH(QString, shown);
        QFETCH(QByteArray, deviceText);
        QFETCH(QString, after);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample(model);
        fixture.clickPageButton(page);
        platform::ListBox *list = window->PageListbox(page);
        int row = 0;
        while (row < list->RowCount() && list->Cell(row, 0) != shown)
            ++row;
        QVERIFY(row < list->RowCount());
        pages::SelectedRowOf(page) = row;
        list->SetListIndex(row);

        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->configuration().loadText(deviceText);
        fixture.clickPageButton(page, Qt::ShiftModifier);
        QCOMPARE(device->receivedCount("at#read="), 1);
        QStringList ids;
        for (int r = 0; r < list->RowCount(); ++r)
            ids << list->Cell(r, 0);
        QVERIFY2(ids.contains(shown), qPrintable(ids.join(QLatin1Char(' '))));
        const int selected = pages::SelectedRowOf(page);
        QCOMPARE(list->Cell(selected, 0), after);
        QCOMPARE(list->ListIndex(), selected);
        QCOMPARE(pages::IndexLabelOf(page)->text(), after);
    }

    // A confirm on a row of a record the model lacks writes nothing and says
    // why, without asking first.
    void confirmOnAMissingRecordSaysWhy()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample(QStringLiteral("Fenna"));
        fixture.clickPageButton(4);
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        platform::ListBox *list = window->ChannelsListbox();
        const int missing = list->RowCount() - 1;
        QVERIFY(list->Cell(missing, 0).startsWith('z'));
        ModuleChannels::SelectedRow = missing;
        const int beeps = platform::BeepCount();
        device->clearReceived();
        MessageBox::clearRecord();
        ModuleChannels::WriteChannelsRecord();
        QCOMPARE(MessageBox::shownTexts(),
                 QStringList{ModuleDynamicConstant::KInfoRecordNotOnModel(MainModule::Language)});
        QCOMPARE(platform::BeepCount() - beeps, 1);
        QCOMPARE(device->receivedCommands(), QStringList());
    }

    // While a record write waits for the device, a click on another page's
    // button, with or without Shift, starts nothing: no question about the
    // record being written, no read, no switch; a beep says it was refused.
    void noSwitchWhileARecordIsWritten()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->addFault(testsupport::SlowAnswer(QStringLiteral("at#write"), 2));
        window->TFSMUsersEditName()->setText(QStringLiteral("Annie"));
        QVERIFY(MainModule::RowEditPending);
        int questions = -1;
        int beeps = 0;
        int pageInside = -1;
        // Once the device has the write, its answer is on its slow way.
        testsupport::WhenReady duringTheWrite([&] { return device->receivedCount(QStringLiteral("at#write")) > 0; }, [&] {
            const int before = platform::BeepCount();
            const int shownBefore = int(MessageBox::shownTexts().size());
            fixture.clickPageButton(2);
            fixture.clickPageButton(3, Qt::ShiftModifier);
            questions = int(MessageBox::shownTexts().size()) - shownBefore;
            beeps = platform::BeepCount() - before;
            pageInside = window->PagePanelGroups()->Value();
        });
        device->clearReceived();
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSMUsers::WriteSMUsersRecord(false);
        QCOMPARE(questions, 0);
        QCOMPARE(beeps, 2);
        QCOMPARE(pageInside, 0);
        QCOMPARE(device->receivedCommands(), QStringList{"at#write=\"S001,Annie,+391111\""});
        QCOMPARE(window->PagePanelGroups()->Value(), 0);
        QCOMPARE(window->CanvasToolbarGroups(0)->Backdrop(), Users1_S());
        // Once the write has ended, the switch goes through.
        fixture.clickPageButton(2);
        QCOMPARE(window->PagePanelGroups()->Value(), 2);
    }

    // A window manager's close during a page read is refused, and said over
    // the progress bar that covers the prompt line meanwhile: while the
    // device answers (the note goes when the exchange ends) and while the
    // read still loads the rows (the note goes with the bar). The prompt
    // line keeps what it showed.
    void closeRefusedDuringAReadIsSaidOnTheBar()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        device->configuration().loadText("S001,Zeno,+390000\rS002,Ugo,+391234\r");
        device->addFault(testsupport::SlowAnswer(QStringLiteral("at#read="), 4));
        window->LabelMainPrompt()->setText(QStringLiteral("SM users"));
        const QString note = ModuleDynamicConstant::KInfoDeviceStillAnswering(MainModule::Language);
        const auto noteOnBar = [&] {
            for (const QLabel *label : window->ProgressBarGroups()->findChildren<QLabel *>()) {
                if (label->isVisible() && label->text() == note)
                    return true;
            }
            return false;
        };
        // A close while the device answers, then one after the exchange
        // while the read goes on loading the rows.
        bool closed = true;
        bool noteShown = false;
        bool noteGoneWithTheExchange = false;
        bool closedAfter = true;
        bool noteShownAfter = false;
        int beepsAfter = 0;
        QString promptMeanwhile;
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, [&] {
            if (closed) {
                if (!MainModule::DeviceExchangeUnderWay())
                    return;
                closed = window->close();
                QVERIFY(window->ProgressBarGroups()->isVisible());
                noteShown = noteOnBar();
                promptMeanwhile = window->LabelMainPrompt()->text();
            } else if (closedAfter && !MainModule::DeviceExchangeUnderWay() && window->ProgressBarGroups()->isVisible()) {
                noteGoneWithTheExchange = !noteOnBar();
                const int before = platform::BeepCount();
                closedAfter = window->close();
                beepsAfter = platform::BeepCount() - before;
                noteShownAfter = noteOnBar();
            }
        });
        watch.start();
        fixture.clickPageButton(0, Qt::ShiftModifier);
        watch.stop();
        QVERIFY(!closed);
        QVERIFY(noteShown);
        QCOMPARE(promptMeanwhile, QStringLiteral("SM users"));
        QVERIFY(noteGoneWithTheExchange);
        QVERIFY(!closedAfter);
        QVERIFY(noteShownAfter);
        QCOMPARE(beepsAfter, 1);
        QVERIFY(window->isVisible());
        QCOMPARE(groupstest::IdsAndNames(window->SMUsersListbox()), (QStringList{"S001|Zeno", "S002|Ugo"}));
        QVERIFY(!noteOnBar());
        QVERIFY(window->LabelMainPrompt()->isVisible());
        QCOMPARE(window->LabelMainPrompt()->text(), QStringLiteral("SM users"));

        // A close refused while no progress bar shows is said on the prompt
        // line, which gets its text back when the exchange ends.
        device->addFault(testsupport::SlowAnswer(QStringLiteral("at#write"), 4));
        QString promptDuringWrite;
        closed = true;
        testsupport::WhenReady duringTheWrite([&] { return device->receivedCount(QStringLiteral("at#write")) > 0; }, [&] {
            closed = window->close();
            promptDuringWrite = window->LabelMainPrompt()->text();
        });
        window->TFSMUsersEditName()->setText(QStringLiteral("Zena"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleSMUsers::WriteSMUsersRecord(false);
        QVERIFY(!closed);
        QCOMPARE(promptDuringWrite, note);
        QCOMPARE(window->LabelMainPrompt()->text(), QStringLiteral("SM users"));
    }

    // A failed read is reported and leaves the list as it was; the page is
    // shown from the rows it holds.
    void failedReadKeepsTheList()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(9);
        devsim::DeviceSimulator *device = fixture.startDevice();
        QVERIFY(device);
        devsim::Fault fault;
        fault.kind = devsim::Fault::ErrorLine;
        fault.command = QStringLiteral("at#read=");
        fault.text = "ERROR: page locked";
        device->addFault(fault);
        const QStringList before = groupstest::IdsAndNames(window->MEUsersListbox());
        fixture.clickPageButton(1, Qt::ShiftModifier);
        QCOMPARE(MessageBox::lastShownText(), QStringLiteral("ERROR!\n'ERROR: page locked'"));
        QCOMPARE(groupstest::IdsAndNames(window->MEUsersListbox()), before);
        QCOMPARE(window->PagePanelGroups()->Value(), 1);
        QCOMPARE(window->LblMEUserIndex()->text(), QStringLiteral("U001"));
        QVERIFY(window->PagePanelGroups()->isEnabled());
    }
};

GROUPS_TEST(TestPageButtons)
#include "tst_pagebuttons.moc"
