// The three mode buttons: their faces, prompt texts and pointer as the
// pointer passes, which presses they take, the questions asked before a
// release acts, what each button does in each connection mode, and leaving
// a mode. The file and local transfer windows are stood in for.
#include "tests/toolbar/tst_maintoolbar.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/shell/ConnectionModes.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowFile.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/Network.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"
#include "tests/support/WhenReady.h"
#include "tests/toolbar/ToolbarFixture.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>

using platform::MessageBox;

namespace {

// The attribute is checked first because a widget without a cursor of its own reports the one
// inherited from its parent. The hand counts only when it was set on the button itself.
bool showsFinger(const platform::ImageCanvas *button)
{
    return button->testAttribute(Qt::WA_SetCursor) && button->cursor().shape() == Qt::PointingHandCursor;
}

// The order is File, Local, Remote, the same as in the expected face lists of the data functions.
// Keep the two in step, since the lists are compared as a whole.
QStringList faces(const ToolbarFixture &f)
{
    return {FaceName(f.modeButton(0)->Backdrop()), FaceName(f.modeButton(1)->Backdrop()),
            FaceName(f.modeButton(2)->Backdrop())};
}

// True only when all five buttons are enabled: three mode buttons and two tools. It is not the
// opposite of anyToolbarButtonEnabled: with four of five enabled this gives false and the other
// gives true.
bool toolbarEnabled(const ToolbarFixture &f)
{
    bool all = true;
    for (int i = 0; i < 3; ++i)
        all = all && f.modeButton(i)->isEnabled();
    for (int i = 0; i < 2; ++i)
        all = all && f.toolButton(i)->isEnabled();
    return all;
}

// Used negated, to prove that the whole toolbar is disabled. Negating toolbarEnabled would not do,
// as one disabled button would already satisfy it.
bool anyToolbarButtonEnabled(const ToolbarFixture &f)
{
    bool any = false;
    for (int i = 0; i < 3; ++i)
        any = any || f.modeButton(i)->isEnabled();
    for (int i = 0; i < 2; ++i)
        any = any || f.toolButton(i)->isEnabled();
    return any;
}

// Stands in for the file and local transfer windows: records each showing
// and whether the toolbar was disabled meanwhile; success decides whether
// the window opens a configuration (file window, local read).
struct ModeWindowStandIn {
    // One entry for each window opened, in order. The entry includes the request in force at that
    // moment, so "Read" and "Write", or "Download" and "Upload", can be told apart.
    QStringList shown;
    // Starts true and can only turn false, so one showing with an enabled button spoils it for
    // good. It stays true when no window was shown, which lets dispatch check it for its leaving
    // and saving rows too.
    bool toolbarDisabledWhileShown = true;
    bool success = false;

    explicit ModeWindowStandIn(const ToolbarFixture &f)
    {
        MainToolbar::ModeWindows().showFileWindow = [this, &f] {
            shown << QStringLiteral("file window");
            toolbarDisabledWhileShown = toolbarDisabledWhileShown && !anyToolbarButtonEnabled(f);
            if (success)
                ToolbarFixture::loadConfiguration(1);
        };
        // The remote opening window is cancelled: no transfer starts.
        MainToolbar::RemoteWindows().showRemoteWindow = [this, &f] {
            shown << QStringLiteral("remote window ") + f.window->RequestOpening;
            f.window->WebIDbyUser.clear();
            f.window->KOpenPasswordByUser.clear();
        };
        MainToolbar::ModeWindows().showLocalWindow = [this, &f] {
            // LocalRequest has to be set by the toolbar before it shows the window, because it is
            // read here, during the showing.
            shown << QStringLiteral("local window ") + MainModule::LocalRequest;
            toolbarDisabledWhileShown = toolbarDisabledWhileShown && !anyToolbarButtonEnabled(f);
            // A write only gets recorded. It loads nothing and leaves the mode alone, so whatever
            // changes after a write was done by the toolbar.
            if (MainModule::LocalRequest == QLatin1String("Read")) {
                // The version is known before the pages are read.
                MainModule::FirmwareVersion = QStringLiteral("05.12");
                // Without success the version just set stays behind, as after a read broken off
                // halfway. beginningAMode then expects "5.00", which shows that the toolbar resets
                // it.
                if (success)
                    ToolbarFixture::loadConfiguration(2);
            }
        };
    }
};

// What a release did, told from what it leaves behind.
QString outcomeOf(const ToolbarFixture &, const ModeWindowStandIn &windows, int modeBefore)
{
    // The order of the checks decides the answer: a window shown outranks the save dialog, and
    // both outrank a changed mode. A release that opened a window is thus named after that window
    // even if the mode has changed as well.
    if (!windows.shown.isEmpty())
        return windows.shown.join(QStringLiteral(", "));
    if (platform::FileDialog::shownCount() > 0)
        return QStringLiteral("save dialog");
    // The mode before the press is needed because mode 0 is also the resting state. Without it, a
    // press in mode 0 that did nothing would be reported as "left".
    if (modeBefore != 0 && MainModule::ConnectionMode == 0)
        return QStringLiteral("left");
    return QStringLiteral("nothing");
}

// Modes 1 to 3 are opened through the fixture with a configuration. Any other number, such as 0 or
// the unknown mode 5, is simply stored, with no configuration behind it.
void putInMode(ToolbarFixture &f, int mode)
{
    if (mode >= 1 && mode <= 3) {
        f.openInMode(mode);
        // The device's own phone number, without which nothing is uploaded.
        platform::ListBox *system = f.window->SystemListbox();
        // The row is looked up by its code in the first column, so the helper does not depend on
        // where the list puts it.
        for (int row = 0; row < system->RowCount(); ++row) {
            if (system->Cell(row, 0) == QLatin1String("Y001"))
                system->SetCell(row, 3, QStringLiteral("+3912345"));
        }
    }
    else
        MainModule::ConnectionMode = mode;
    // In Local mode the Remote button is held back until this capacity is known, so a nonzero
    // value is needed there for the press to be taken. The zero in File mode does no harm:
    // dispatch still expects the upload window.
    MainModule::SimPhonebookCapacity = mode == 2 ? 250 : 0;
}

} // namespace

// Covers each of the four modes with each of the three buttons. The button that owns the mode is
// number mode - 1 and keeps its _S face throughout: mode 2, button 1 gives Local_S on entry and on
// leaving. The others go to an _O face and back to _N.
void TestMainToolbar::pointerPassage_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("entryFace");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("leaveFace");

    QTest::newRow("none, File") << 0 << 0 << "File_O" << "File" << "File_N";
    QTest::newRow("none, Local") << 0 << 1 << "Local_O" << "Local" << "Local_N";
    QTest::newRow("none, Remote") << 0 << 2 << "Remote_O" << "Remote" << "Remote_N";
    QTest::newRow("File, File") << 1 << 0 << "File_S" << "Exit from 'File' Mode" << "File_S";
    QTest::newRow("File, Local") << 1 << 1 << "SendToLocal_O" << "Send to Local Device" << "SendToLocal_N";
    QTest::newRow("File, Remote") << 1 << 2 << "SendToRemote_O" << "Send to Remote Device" << "SendToRemote_N";
    QTest::newRow("Local, File") << 2 << 0 << "SendToFile_O" << "Save DEVICE Configuration on FILE"
                                 << "SendToFile_N";
    QTest::newRow("Local, Local") << 2 << 1 << "Local_S" << "Exit from Local Mode" << "Local_S";
    QTest::newRow("Local, Remote") << 2 << 2 << "SendToRemote_O" << "Send to Remote Device" << "SendToRemote_N";
    QTest::newRow("Remote, File") << 3 << 0 << "SendToFile_O" << "Save REMOTE Configuration on FILE"
                                  << "SendToFile_N";
    QTest::newRow("Remote, Local") << 3 << 1 << "SendToLocal_O" << "Send to Local Device" << "SendToLocal_N";
    QTest::newRow("Remote, Remote") << 3 << 2 << "Remote_S" << "Exit from 'Remote' Mode" << "Remote_S";
}

void TestMainToolbar::pointerPassage()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QString, entryFace);
    QFETCH(QString, prompt);
    QFETCH(QString, leaveFace);

    ToolbarFixture f;
    putInMode(f, mode);
    // A text of its own makes the restored default distinguishable from a prompt that was merely
    // cleared. It must be in place before the pointer leaves.
    MainModule::DefaultPromptText = QStringLiteral("SYSTEM");
    platform::ImageCanvas *canvas = f.modeButton(button);

    f.enter(button);
    QCOMPARE(FaceName(canvas->Backdrop()), entryFace);
    QCOMPARE(f.window->LabelMainPrompt()->text(), prompt);
    QVERIFY(showsFinger(canvas));

    f.leave(button);
    QCOMPARE(FaceName(canvas->Backdrop()), leaveFace);
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("SYSTEM"));
    // Checks that the button has no cursor of its own left, which is stricter than checking that
    // the hand is gone.
    QVERIFY(!canvas->testAttribute(Qt::WA_SetCursor));
}

// The finger column serves twice: it says whether the hand is shown, and also whether the press is
// taken. The face changes on entry in all four modes, so the face alone does not tell that the
// button is unusable.
void TestMainToolbar::remoteButtonWithoutNetwork_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("entryFace");
    QTest::addColumn<bool>("finger");

    QTest::newRow("none") << 0 << "Remote_O" << false;
    QTest::newRow("File") << 1 << "SendToRemote_O" << false;
    QTest::newRow("Local") << 2 << "SendToRemote_O" << false;
    // Leaving Remote mode needs no network.
    QTest::newRow("Remote") << 3 << "Remote_S" << true;
}

void TestMainToolbar::remoteButtonWithoutNetwork()
{
    QFETCH(int, mode);
    QFETCH(QString, entryFace);
    QFETCH(bool, finger);

    ToolbarFixture f;
    putInMode(f, mode);
    // Must come before the pointer enters, since the hand is already expected to be missing at
    // that point.
    platform::SetNetworkAnswerForTests(0);
    ModeWindowStandIn windows(f);

    f.enter(MainToolbar::RemoteButton);
    QCOMPARE(FaceName(f.modeButton(2)->Backdrop()), entryFace);
    // Only some text is required here; the exact wording is left open.
    QVERIFY(!f.window->LabelMainPrompt()->text().isEmpty());
    QCOMPARE(showsFinger(f.modeButton(2)), finger);

    QCOMPARE(f.click(MainToolbar::RemoteButton), finger);
    QCOMPARE(outcomeOf(f, windows, mode), finger ? QStringLiteral("left") : QStringLiteral("nothing"));
}

void TestMainToolbar::remoteButtonBeforeCapacityKnown()
{
    ToolbarFixture f;
    putInMode(f, 2);
    // Undoes the 250 that putInMode stores for Local mode, so this line has to follow it.
    MainModule::SimPhonebookCapacity = 0;
    MainModule::DefaultPromptText = QStringLiteral("SYSTEM");
    ModeWindowStandIn windows(f);

    f.enter(MainToolbar::RemoteButton);
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("Send to Remote Device"));
    // Here the face stays normal although the prompt is shown. Without a network it is the other
    // way round for the face: the button does change to SendToRemote_O but still refuses the
    // press.
    QCOMPARE(FaceName(f.modeButton(2)->Backdrop()), QStringLiteral("SendToRemote_N"));
    QVERIFY(!showsFinger(f.modeButton(2)));

    QVERIFY(!f.click(MainToolbar::RemoteButton));
    QCOMPARE(outcomeOf(f, windows, 2), QStringLiteral("nothing"));

    f.leave(MainToolbar::RemoteButton);
    QCOMPARE(FaceName(f.modeButton(2)->Backdrop()), QStringLiteral("SendToRemote_N"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("SYSTEM"));
}

// The disabled page panel is what marks the toolbar as busy; the buttons themselves stay enabled.
// The test therefore shows that the handlers look at the panel and do not rely on Qt blocking the
// events.
void TestMainToolbar::busyPageAreaAndDisabledButtons()
{
    ToolbarFixture f;
    ModeWindowStandIn windows(f);
    MainModule::DefaultPromptText = QStringLiteral("SYSTEM");
    // Marks the prompt line, so that any button writing to it during the loops below is noticed
    // afterwards.
    f.window->LabelMainPrompt()->setText(QStringLiteral("busy"));
    f.window->PagePanelGroups()->setEnabled(false);

    // While a transfer runs, entries change nothing and presses are not taken.
    for (int button = 0; button < 3; ++button) {
        f.enter(button);
        QCOMPARE(FaceName(f.modeButton(button)->Backdrop()), FaceName(MainToolbar::NormalFace(button)));
        QVERIFY(!showsFinger(f.modeButton(button)));
        QVERIFY(!f.click(button));
        // The release handler is called directly as well, because a press that is not taken might
        // never reach it. The outcome check after the loops shows that it did nothing on its own.
        f.window->CanvasToolbarMain_MouseUp(f.modeButton(button), 1, 1);
    }
    for (int tool = 0; tool < 2; ++tool) {
        f.enterTool(tool);
        QVERIFY(!showsFinger(f.toolButton(tool)));
        QVERIFY(!f.clickTool(tool));
    }
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("busy"));
    QCOMPARE(outcomeOf(f, windows, 0), QStringLiteral("nothing"));

    // Leaving an enabled button still puts the resting face and the default
    // prompt back.
    f.modeButton(0)->SetBackdrop(File_O());
    // The panel is still disabled, so entering could not have produced File_O and the face was set
    // by hand. Leaving has to clean up even in this state, or a button would keep its pointer-over
    // look when work starts under the pointer.
    f.leave(0);
    QCOMPARE(FaceName(f.modeButton(0)->Backdrop()), QStringLiteral("File_N"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("SYSTEM"));

    // Leaving a disabled button only takes its cursor away.
    f.window->PagePanelGroups()->setEnabled(true);
    f.enter(1);
    // Disabled between entry and leaving, so that face, prompt and cursor are all in their
    // pointer-over state. Leaving then has something to keep and something to remove.
    f.modeButton(1)->setEnabled(false);
    f.leave(1);
    QVERIFY(!f.modeButton(1)->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(FaceName(f.modeButton(1)->Backdrop()), QStringLiteral("Local_O"));
    QCOMPARE(f.window->LabelMainPrompt()->text(), QStringLiteral("Local"));
}

// Leaving does not replace a selected face even when no mode is on, whereas entering does. Leaving
// must therefore look at the face shown and not only at the mode.
void TestMainToolbar::selectedFaceStaysInModeNone()
{
    ToolbarFixture f;
    f.modeButton(0)->SetBackdrop(File_S());
    f.leave(0);
    QCOMPARE(FaceName(f.modeButton(0)->Backdrop()), QStringLiteral("File_S"));
    f.enter(0);
    QCOMPARE(FaceName(f.modeButton(0)->Backdrop()), QStringLiteral("File_O"));
}

// The default prompt is not set by this test, so leaving must bring back an empty line and not the
// button's name.
void TestMainToolbar::promptLineOpensEmpty()
{
    ToolbarFixture f;
    QVERIFY(f.window->LabelMainPrompt()->text().isEmpty());
    f.enter(0);
    f.leave(0);
    QVERIFY(f.window->LabelMainPrompt()->text().isEmpty());
}

void TestMainToolbar::dispatch_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("none, File") << 0 << 0 << "file window";
    QTest::newRow("none, Local") << 0 << 1 << "local window Read";
    QTest::newRow("none, Remote") << 0 << 2 << "remote window Download";
    QTest::newRow("File, File") << 1 << 0 << "left";
    QTest::newRow("File, Local") << 1 << 1 << "local window Write";
    QTest::newRow("File, Remote") << 1 << 2 << "remote window Upload";
    QTest::newRow("Local, File") << 2 << 0 << "save dialog";
    QTest::newRow("Local, Local") << 2 << 1 << "left";
    QTest::newRow("Local, Remote") << 2 << 2 << "remote window Upload";
    QTest::newRow("Remote, File") << 3 << 0 << "save dialog";
    QTest::newRow("Remote, Local") << 3 << 1 << "local window Write";
    QTest::newRow("Remote, Remote") << 3 << 2 << "left";
    // With an unknown mode the press is still taken, as dispatch requires of every row; it is the
    // release that finds nothing to do.
    QTest::newRow("unknown mode, File") << 5 << 0 << "nothing";
    QTest::newRow("unknown mode, Local") << 5 << 1 << "nothing";
}

void TestMainToolbar::dispatch()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(QString, outcome);

    ToolbarFixture f;
    putInMode(f, mode);
    ModeWindowStandIn windows(f);

    // The pointer has to enter first: in mode 0 a release without a preceding entry opens nothing,
    // as beginningAMode shows.
    f.enter(button);
    QVERIFY(f.click(button));
    QCOMPARE(outcomeOf(f, windows, mode), outcome);
    QVERIFY(toolbarEnabled(f));
    QVERIFY(windows.toolbarDisabledWhileShown);
    // Writing to a device or saving to a file passes the configuration on without leaving the mode
    // it was opened in.
    if (outcome.startsWith(QLatin1String("local window Write")) || outcome == QLatin1String("save dialog"))
        QCOMPARE(MainModule::ConnectionMode, mode);
}

// Two questions can come up: first whether to drop a row edit in progress, then whether to save a
// modified configuration. The answers are listed in the order asked, and the first refusal ends
// the press.
void TestMainToolbar::preamble_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QString>("outcome");

    const QString leave = ModuleDynamicConstant::KLeaveWithoutSaving(QString());
    const QString save = ModuleDynamicConstant::KDialogPromptSave(QString());
    // Kept as plain integers because the answers column is a QList<int>; preamble casts them back
    // before queuing them.
    const int yes = MessageBox::Yes;
    const int no = MessageBox::No;
    const int cancel = MessageBox::Cancel;
    // The save question's buttons: Save (Yes), Don't Save (No), Cancel.

    QTest::newRow("none, File, modified, Don't Save")
        << 0 << 0 << true << false << QList<int>{no} << QStringList{save} << "file window";
    QTest::newRow("none, File, modified, Cancel")
        << 0 << 0 << true << false << QList<int>{cancel} << QStringList{save} << "nothing";
    QTest::newRow("none, Local, edit pending: dropped without a question")
        << 0 << 1 << false << true << QList<int>{} << QStringList{} << "local window Read";
    QTest::newRow("none, Remote, modified: nothing asked")
        << 0 << 2 << true << false << QList<int>{} << QStringList{} << "remote window Download";
    QTest::newRow("File, File, edit kept")
        << 1 << 0 << true << true << QList<int>{no} << QStringList{leave} << "nothing";
    // Yes gives up the row edit, which leads on to the save question; No there discards the
    // changes, and the mode is left.
    QTest::newRow("File, File, edit dropped, Don't Save")
        << 1 << 0 << true << true << QList<int>{yes, no} << QStringList{leave, save} << "left";
    QTest::newRow("File, Local, modified, Cancel stops the write")
        << 1 << 1 << true << false << QList<int>{cancel} << QStringList{save} << "nothing";
    QTest::newRow("File, Remote, modified: no save question")
        << 1 << 2 << true << false << QList<int>{} << QStringList{} << "remote window Upload";
    QTest::newRow("Local, File, modified, edit dropped: straight to saving")
        << 2 << 0 << true << true << QList<int>{yes} << QStringList{leave} << "save dialog";
    QTest::newRow("Local, File, edit kept: no saving")
        << 2 << 0 << false << true << QList<int>{no} << QStringList{leave} << "nothing";
    QTest::newRow("Local, Local, modified: mark cleared without a question")
        << 2 << 1 << true << false << QList<int>{} << QStringList{} << "left";
    QTest::newRow("Remote, File, modified: no save question")
        << 3 << 0 << true << false << QList<int>{} << QStringList{} << "save dialog";
    QTest::newRow("Remote, Local, modified: no save question")
        << 3 << 1 << true << false << QList<int>{} << QStringList{} << "local window Write";
}

void TestMainToolbar::preamble()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    QFETCH(bool, modified);
    QFETCH(bool, pending);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QString, outcome);

    ToolbarFixture f;
    putInMode(f, mode);
    ModeWindowStandIn windows(f);
    // Has to precede the reading of the title below, because a modified configuration is also
    // marked in the window title.
    MainModule::SetConfigurationModified(modified);
    MainModule::RowEditPending = pending;
    const QString titleBefore = f.window->windowTitle();
    f.enter(button);
    // Comes after the setup and the entry, so that no dialog from those steps is counted, and
    // before the answers are queued, which it could otherwise wipe out.
    testsupport::ResetScriptedDialogs();
    for (int answer : answers)
        MessageBox::setNextAnswer(MessageBox::Answer(answer));

    QVERIFY(f.click(button));

    // Compares as many texts as the row lists, from the first one on. Boxes shown after those do
    // not fail the row.
    QCOMPARE(MessageBox::shownTexts().mid(0, questions.size()), questions);
    QCOMPARE(outcomeOf(f, windows, mode), outcome);
    if (outcome == QLatin1String("nothing")) {
        // A refused question changes nothing.
        QCOMPARE(MainModule::ConnectionMode, mode);
        QCOMPARE(MainModule::ConfigurationModified, modified);
        QCOMPARE(f.window->windowTitle(), titleBefore);
        QCOMPARE(MainModule::RowEditPending, pending);
    }
    // The asterisk at the end of the title is the visible mark of unsaved changes, and it must go
    // together with the configuration.
    if (outcome == QLatin1String("left"))
        QVERIFY(!f.window->windowTitle().endsWith(QLatin1Char('*')));
    // Writing a Remote configuration to a device keeps its changes marked:
    // they are still to be uploaded.
    if (mode == 3 && button == 1) {
        QCOMPARE(MainModule::ConfigurationModified, modified);
        QCOMPARE(f.window->windowTitle(), titleBefore);
    }
}

// The file and device windows are each tried with success and with cancelling. The last two rows
// set success to true although nothing opens, so an unwanted window would show up as a changed
// mode.
void TestMainToolbar::beginningAMode_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("enteredFirst");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<int>("modeAfter");

    QTest::newRow("file opened") << 0 << true << true << QStringList{"File_S", "SendToLocal_N", "SendToRemote_N"}
                                 << 1;
    QTest::newRow("file window cancelled") << 0 << true << false << QStringList{"File_N", "Local_N", "Remote_N"}
                                           << 0;
    QTest::newRow("device read") << 1 << true << true << QStringList{"SendToFile_N", "Local_S", "SendToRemote_N"}
                                 << 2;
    QTest::newRow("device read cancelled") << 1 << true << false << QStringList{"File_N", "Local_N", "Remote_N"}
                                           << 0;
    // The pointer left the button before the release: nothing opens.
    QTest::newRow("File released after leaving") << 0 << false << true
                                                 << QStringList{"File_N", "Local_N", "Remote_N"} << 0;
    QTest::newRow("Local released after leaving") << 1 << false << true
                                                  << QStringList{"File_N", "Local_N", "Remote_N"} << 0;
}

void TestMainToolbar::beginningAMode()
{
    QFETCH(int, button);
    QFETCH(bool, enteredFirst);
    QFETCH(bool, success);
    QFETCH(QStringList, faces);
    QFETCH(int, modeAfter);

    ToolbarFixture f;
    ModeWindowStandIn windows(f);
    windows.success = success;
    // Leftover text that a cancelled start must clear. In the successful rows it has to be
    // replaced by the model's name.
    f.window->LabelMainDeviceType()->setText(QStringLiteral("stale"));
    if (enteredFirst)
        f.enter(button);
    // The press is taken whether or not the pointer entered first; only the number of windows
    // shown differs.
    QVERIFY(f.click(button));

    QCOMPARE(windows.shown.size(), enteredFirst ? 1 : 0);
    // The leading colons are needed because the fetched list of the same name hides the helper
    // function.
    QCOMPARE(::faces(f), faces);
    QCOMPARE(MainModule::ConnectionMode, modeAfter);
    QVERIFY(toolbarEnabled(f));
    if (enteredFirst && !success) {
        QCOMPARE(f.window->windowTitle(), MainModule::AppTitle);
        QVERIFY(f.window->LabelMainPrompt()->text().isEmpty());
        QVERIFY(f.window->LabelMainDeviceType()->text().isEmpty());
        QCOMPARE(MainModule::FirmwareVersion, QStringLiteral("5.00"));
    }
    if (success && enteredFirst) {
        // The window set the title and the model label; they stay.
        QVERIFY(f.window->windowTitle().endsWith(QLatin1String("Orvel")));
        QCOMPARE(f.window->LabelMainDeviceType()->text(), QStringLiteral("Orvel"));
    }
}

// The pointer never leaves the button in this test, so faces and prompt show what the release
// itself did. From File mode it puts both back to rest; from Remote mode it leaves the entry state
// standing.
void TestMainToolbar::writingToADevice_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("localFace");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("from File mode") << 1 << "SendToLocal_N" << "";
    QTest::newRow("from Remote mode: faces and prompt untouched") << 3 << "SendToLocal_O"
                                                                  << "Send to Local Device";
}

void TestMainToolbar::writingToADevice()
{
    QFETCH(int, mode);
    QFETCH(QString, localFace);
    QFETCH(QString, prompt);

    ToolbarFixture f;
    putInMode(f, mode);
    ModeWindowStandIn windows(f);
    f.enter(MainToolbar::LocalButton);
    QVERIFY(f.click(MainToolbar::LocalButton));

    QCOMPARE(windows.shown, QStringList{QStringLiteral("local window Write")});
    QCOMPARE(FaceName(f.modeButton(1)->Backdrop()), localFace);
    QCOMPARE(f.window->LabelMainPrompt()->text(), prompt);
    // The configuration still belongs to the mode it came from, even after a copy went to the
    // device.
    QCOMPARE(MainModule::ConnectionMode, mode);
}

void TestMainToolbar::leavingAMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("language");

    // The pressed button shows its pointer-over face (Local gets its normal
    // face back at the end); the file's firmware version stays. The prompt
    // is the button's English name whatever the program's language.
    QTest::newRow("File mode") << 1 << QStringList{"File_O", "Local_N", "Remote_N"} << "File" << "4.99" << "";
    QTest::newRow("Local mode") << 2 << QStringList{"File_N", "Local_N", "Remote_N"} << "Local" << "5.00" << "";
    QTest::newRow("Remote mode") << 3 << QStringList{"File_N", "Local_N", "Remote_O"} << "Remote" << "4.99" << "";
    QTest::newRow("Local mode, Italian") << 2 << QStringList{"File_N", "Local_N", "Remote_N"} << "Local" << "5.00"
                                         << "it";
    QTest::newRow("Remote mode, Italian") << 3 << QStringList{"File_N", "Local_N", "Remote_O"} << "Remote" << "4.99"
                                          << "it";
}

void TestMainToolbar::leavingAMode()
{
    QFETCH(int, mode);
    QFETCH(QStringList, faces);
    QFETCH(QString, prompt);
    QFETCH(QString, firmware);
    QFETCH(QString, language);

    ToolbarFixture f;
    putInMode(f, mode);
    MainModule::Language = language;
    // Differs from the "5.00" that leaving Local mode sets, so a kept version and a reset one
    // cannot be confused. The values that follow are filled in for the same reason: an empty field
    // at the end then means it was cleared.
    MainModule::FirmwareVersion = QStringLiteral("4.99");
    MainModule::ConfigText = QStringLiteral("Y001,x\r");
    MainModule::RemoteWebID = QStringLiteral("web-id");
    MainModule::DevicePassword = QStringLiteral("1234");
    MainModule::SetConfigurationModified(true);
    // Gives one page button its selected face, so the test can see that leaving a mode resets it.
    f.window->CanvasToolbarGroups(3)->SetBackdrop(System_S());

    // Don't Save, where the save question is asked (File mode).
    MessageBox::setNextAnswer(MessageBox::No);
    // The mode's own button leaves it, wherever the pointer is released.
    QVERIFY(f.click(mode - 1));

    QCOMPARE(::faces(f), faces);
    QCOMPARE(f.window->LabelMainPrompt()->text(), prompt);
    QCOMPARE(MainModule::FirmwareVersion, firmware);
    QCOMPARE(MainModule::ConnectionMode, 0);
    QVERIFY(MainModule::DeviceModel.isEmpty());
    QVERIFY(f.window->LabelMainDeviceType()->text().isEmpty());
    QCOMPARE(f.window->windowTitle(), MainModule::AppTitle);
    QVERIFY(!MainModule::ConfigurationModified);
    QVERIFY(!MainModule::RowEditPending);
    // None of the ten pages may stay reachable, as there is no longer a configuration to show on
    // them.
    for (int page = 0; page < 10; ++page)
        QVERIFY(!MainModule::PageButtonEnabled(page));
    QVERIFY(f.window->PagePanelGroups()->isHidden());
    // The page button that showed its selected face was put back before it
    // was disabled.
    QCOMPARE(FaceName(f.window->CanvasToolbarGroups(3)->Backdrop()), QStringLiteral("System_N"));
    // Only leaving Remote mode forgets the remote configuration.
    QCOMPARE(MainModule::RemoteWebID.isEmpty(), mode == 3);
    QCOMPARE(MainModule::ConfigText.isEmpty(), mode == 3);
    // The device password outlives only File mode: after mode 1 it still holds "1234", while
    // leaving mode 2 or 3 clears it.
    QCOMPARE(MainModule::DevicePassword.isEmpty(), mode != 1);
}

// The first column is the index of the button clicked inside the file window: 3 starts a new
// configuration and 0 cancels.
void TestMainToolbar::fileButtonWithTheFileWindow_data()
{
    QTest::addColumn<int>("fileWindowButton");
    QTest::addColumn<QStringList>("faces");
    QTest::addColumn<int>("modeAfter");

    QTest::newRow("new Fenna configuration") << 3 << QStringList{"File_S", "SendToLocal_N", "SendToRemote_N"} << 1;
    QTest::newRow("cancelled") << 0 << QStringList{"File_N", "Local_N", "Remote_N"} << 0;
}

void TestMainToolbar::fileButtonWithTheFileWindow()
{
    QFETCH(int, fileWindowButton);
    QFETCH(QStringList, faces);
    QFETCH(int, modeAfter);

    ToolbarFixture f;
    // The file window is shown modally; its button is clicked once it is up,
    // and a window left open is closed after a while so that a failing test
    // ends.
    QPointer<WindowFile> fileWindow = WindowFileInstance();
    // Must be set up before the toolbar button is pressed, because that press does not return
    // until the modal window closes. Waiting for the window to be the active modal one keeps the
    // click from arriving too early.
    testsupport::WhenReady click([fileWindow] { return fileWindow && QApplication::activeModalWidget() == fileWindow; },
                                 [fileWindow, fileWindowButton] {
                                     QTest::mouseClick(fileWindow->CanvasFiles(fileWindowButton), Qt::LeftButton, {},
                                                       QPoint(22, 22));
                                 });
    testsupport::GiveUpAfter guard(30000, [fileWindow] {
        // The pointer turns null if the window has been destroyed in the meantime, so a late call
        // does nothing.
        if (fileWindow)
            fileWindow->done(0);
    });
    f.enter(MainToolbar::FileButton);
    QVERIFY(f.click(MainToolbar::FileButton));

    QCOMPARE(::faces(f), faces);
    QCOMPARE(MainModule::ConnectionMode, modeAfter);
    // Cancelling must leave no model name behind, so an empty string is expected there.
    QCOMPARE(MainModule::DeviceModel, modeAfter == 1 ? QStringLiteral("Fenna") : QString());
    QVERIFY(toolbarEnabled(f));
}
