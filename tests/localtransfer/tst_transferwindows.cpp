// The local transfer window, the SIM PIN/PUK window and the console
// password window as the user meets them: what they offer, what they take
// and what they hand over.

#include "LocalFixture.h"

#include "corvane/device/DeviceCommand.h"
#include "corvane/shell/Images.h"
#include "corvane/records/RecordLines.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/SerialPorts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>

namespace K = ModuleDynamicConstant;

namespace {

// The palette answers for the colour group of the field's present state, so the result is the
// entry colour only while the field is enabled.
QColor FieldColour(const QLineEdit *field) { return field->palette().color(QPalette::Base); }

// The action of a menu with that tag, or nullptr.
QAction *ItemTagged(QMenu *menu, const char *tag)
{
    for (QAction *action : menu->actions()) {
        if (action->data().toString() == QLatin1String(tag))
            return action;
    }
    return nullptr;
}

// The tags keep the order of the menu, so comparing the list checks the order of the entries as
// well as their presence. An action without data would show up as an empty string.
QStringList TagsOf(QMenu *menu)
{
    QStringList tags;
    for (QAction *action : menu->actions())
        tags.append(action->data().toString());
    return tags;
}

WindowPINPUK *OpenPinWindow(const QString &mode)
{
    // PinPukRequest works in both directions: it holds the mode when the window opens, and after
    // confirm the command to send, or nothing after cancel. The mode is therefore set before the
    // window is fetched.
    MainModule::PinPukRequest = mode;
    WindowPINPUK *window = WindowPINPUKInstance();
    window->show();
    return window;
}

} // namespace

// The windows pass their input and results through variables of MainModule, so the tests set those
// before opening a window and read them after it closes. The one fixture is set up and torn down
// around each test function, and around each data row of it.
class TestTransferWindows : public QObject {
    Q_OBJECT
    LocalFixture f;

private slots:
    void init() { QVERIFY(f.setUp()); }
    void cleanup()
    {
        // A check that fails returns from its test at once and can leave a window open. The
        // leftover is deleted here so that the next test does not meet its typed text. The Has
        // functions are asked first because fetching an instance can create the window.
        if (HasWindowPINPUK())
            delete WindowPINPUKInstance();
        if (HasWindowKopen())
            delete WindowKopenInstance();
        f.tearDown();
    }

    // Local transfer window.
    void opening_data();
    void opening();
    void confirmRule_data();
    void confirmRule();
    void passwordKeys_data();
    void passwordKeys();
    void returnEnterAndEscapeDoNothing();
    void buttonsFollowThePointer();
    void cancelClosesWithoutSending();
    void runAndEntryStates_data();
    void runAndEntryStates();
    void portGoneBeforeConfirm_data();
    void portGoneBeforeConfirm();
    void entryControlsOffDuringARun_data();
    void entryControlsOffDuringARun();

    // SIM PIN/PUK window.
    void pinPukConfirm_data();
    void pinPukConfirm();
    void pinPukKeysAndLimits();
    void pinPukContextMenu();
    void pinPukCancelAndPointer();

    // Console password window.
    void consolePasswordRule_data();
    void consolePasswordRule();
    void consolePasswordWindowBasics();
    void lockedConsoleTakesAnAlphanumericPassword();
};

void TestTransferWindows::entryControlsOffDuringARun_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("read") << "Read";
    QTest::newRow("write") << "Write";
}

// For the whole run (the SIM PIN window that it opens and the user cancels
// included), the port popup, the password field and confirm are disabled,
// and the password field looks it: it does not keep the white of the entry
// state.
void TestTransferWindows::entryControlsOffDuringARun()
{
    QFETCH(QString, request);
    // The write is given a single Y001 record as the configuration to send; a read needs no pages
    // beforehand.
    if (request == QLatin1String("Write"))
        LocalFixture::loadPages(QStringLiteral("Orvel"), QStringLiteral("Y001,Site,,,0,,1234,\r"));
    // The answer to at#dvc? comes in pieces 30 ms apart, which stretches the run so that the 20 ms
    // watch below can sample it often enough.
    devsim::Fault slow = LocalFixture::fault(devsim::Fault::Split, QStringLiteral("at#dvc?"));
    slow.pieceDelayMs = 30;
    f.device->addFault(slow);
    f.device->setSimState(devsim::DeviceSimulator::SimState::PinWanted);
    f.whenPinWindowShows([](WindowPINPUK *pin) { LocalFixture::click(pin->CanvasPINPUK(0)); });
    // The run may close and delete the window while the watch is still ticking. The QPointer then
    // turns null and the tick returns before it touches the window.
    QPointer<WindowLocal> window = f.open(request);
    QLineEdit *password = window->TextFieldKOpen();
    // Taken before the run starts, as the white that the disabled field must no longer show.
    const QColor entryBase = password->palette().color(QPalette::Base);
    QVERIFY(password->isEnabled());
    int runTicks = 0;
    int openTicks = 0;
    int whiteTicks = 0;
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, [&] {
        // The visible progress bar marks the run, so ticks in the entry state before and after it
        // are not counted.
        if (!window || !window->ProgressBarLocal()->isVisible())
            return;
        ++runTicks;
        // One control left enabled is enough to count the tick.
        if (window->ComboCOM()->isEnabled() || password->isEnabled() || window->CanvasLocal(1)->isEnabled())
            ++openTicks;
        // The Disabled group is asked for by name, because that is the one drawn while the field
        // is off. Either the entry base or plain black text there counts as still looking like the
        // entry state.
        const QPalette shown = password->palette();
        if (shown.color(QPalette::Disabled, QPalette::Base) == entryBase
            || shown.color(QPalette::Disabled, QPalette::Text) == QColor(Qt::black))
            ++whiteTicks;
    });
    watch.start();
    if (request == QLatin1String("Write"))
        f.runWrite();
    else
        f.runRead();
    QCOMPARE(f.pinWindowsShown(), 1);
    // Without this the two zero counts below would also pass if the watch had not seen the run at
    // all. More than ten ticks of 20 ms mean that over 200 ms of it were sampled.
    QVERIFY(runTicks > 10);
    QCOMPARE(openTicks, 0);
    QCOMPARE(whiteTicks, 0);
}

// LocalRequest, the password of the last session, whether the device's port
// is the preferred one -> the row chosen, the password offered, confirm.
void TestTransferWindows::opening_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("lastPassword");
    QTest::addColumn<bool>("portPreferred");
    QTest::addColumn<bool>("noneChosen");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("read") << "Read" << "" << true << false << "5827" << true;
    // The last password, ab12, is offered for a write only; a read starts from 5827 even when a
    // last password is known.
    QTest::newRow("read ignores the last password") << "Read" << "ab12" << true << false << "5827" << true;
    QTest::newRow("write offers the last password") << "Write" << "ab12" << true << false << "ab12" << true;
    QTest::newRow("write without one") << "Write" << "" << true << false << "5827" << true;
    // With the preferred port missing, the row for no port is chosen, and confirm stays off
    // although the offered password is valid.
    QTest::newRow("preferred port not there") << "Read" << "" << false << true << "5827" << false;
}

void TestTransferWindows::opening()
{
    QFETCH(QString, request);
    QFETCH(QString, lastPassword);
    QFETCH(bool, portPreferred);
    QFETCH(bool, noneChosen);
    QFETCH(QString, offered);
    QFETCH(bool, confirm);
    // The last password and the preferred port are set before the window opens, since the opening
    // picks the row and the offered password from them.
    MainModule::DevicePassword = lastPassword;
    if (!portPreferred)
        MainModule::PreferredComPort = QStringLiteral("/dev/gone");
    WindowLocal *window = f.open(request);
    QCOMPARE(window->windowTitle(), K::KTooltipMainLocal(QString()));
    QComboBox *ports = window->ComboCOM();
    QCOMPARE(ports->itemText(ports->count() - 1), K::KComPortNone(QString()));
    // The entry for no port is the last row, after the real ports. With one port listed, row 0 is
    // the port and row 1 stands for none.
    QCOMPARE(ports->currentIndex() == ports->count() - 1, noneChosen);
    if (!noneChosen)
        QCOMPARE(ports->currentText(), f.device->portPath());
    // The index follows the popup even when the row for no port is chosen.
    QCOMPARE(MainModule::CurrentSerialIndex, ports->currentIndex());
    QCOMPARE(window->TextFieldKOpen()->text(), offered);
    QCOMPARE(window->TextFieldKOpen()->echoMode(), QLineEdit::Password);
    QCOMPARE(window->CanvasLocal(1)->isEnabled(), confirm);
    QVERIFY(window->LabelLocalPrompt()->text().isEmpty());
    QVERIFY(window->ProgressBarLocal()->isHidden());
    // The prompt line and the progress bar share one place in the window, so only one of them may
    // show at a time; runAndEntryStates checks the swap.
    QCOMPARE(window->ProgressBarLocal()->y(), window->LabelLocalPrompt()->y());
}

// The password (typed or pasted) and whether a port is chosen -> the field's
// colour and the confirm button.
void TestTransferWindows::confirmRule_data()
{
    // A password is valid with four or more characters, all of them letters or digits. Confirm
    // needs a chosen port as well, so valid and confirm differ only in the last row.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("portChosen");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("confirm");
    QTest::newRow("three letters") << "abc" << true << false << false;
    QTest::newRow("four letters") << "abcd" << true << true << true;
    QTest::newRow("digits and both cases") << "aB3d9" << true << true << true;
    QTest::newRow("pasted with a space") << "ab d" << true << false << false;
    QTest::newRow("pasted with a hyphen") << "ab-d" << true << false << false;
    QTest::newRow("valid, no port") << "5827" << false << true << false;
}

void TestTransferWindows::confirmRule()
{
    QFETCH(QString, password);
    QFETCH(bool, portChosen);
    QFETCH(bool, valid);
    QFETCH(bool, confirm);
    WindowLocal *window = f.open(QStringLiteral("Read"));
    if (!portChosen)
        window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
    // Setting the text directly goes past the key filter, as pasting does, so the space and the
    // hyphen reach the rule.
    window->TextFieldKOpen()->setText(password);
    // White stands for a valid password and the yellowish colour for an invalid one. The colour
    // judges the password alone: 5827 without a port is white while confirm is off.
    QCOMPARE(FieldColour(window->TextFieldKOpen()), valid ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xEE, 0xCC, 0x66));
    QCOMPARE(window->CanvasLocal(1)->isEnabled(), confirm);
    // Choosing a port row again follows the rule; the index goes along.
    window->ComboCOM()->setCurrentIndex(0);
    QCOMPARE(MainModule::CurrentSerialIndex, 0);
    // With row 0 chosen the password alone decides: the row that began without a port now has
    // confirm on, while abc keeps it off.
    QCOMPARE(window->CanvasLocal(1)->isEnabled(), valid);
}

void TestTransferWindows::passwordKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("small letter") << int(Qt::Key_Q) << "q" << true;
    QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << false;
    QTest::newRow("underscore") << int(Qt::Key_Underscore) << "_" << false;
    QTest::newRow("hyphen") << int(Qt::Key_Minus) << "-" << false;
    QTest::newRow("up arrow") << int(Qt::Key_Up) << "" << false;
}

void TestTransferWindows::passwordKeys()
{
    QFETCH(int, key);
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    WindowLocal *window = f.open(QStringLiteral("Read"));
    QLineEdit *field = window->TextFieldKOpen();
    field->setFocus();
    // The caret goes behind the offered 5827 without selecting it, so that a key adds to the text:
    // q gives 5827q.
    field->end(false);
    QTest::keyClick(field, Qt::Key(key), Qt::NoModifier);
    QCOMPARE(field->text(), taken ? QStringLiteral("5827") + typed : QStringLiteral("5827"));
    // At most ten characters.
    QTest::keyClicks(field, QStringLiteral("abcdefghij"));
    QCOMPARE(field->text().size(), 10);
}

void TestTransferWindows::returnEnterAndEscapeDoNothing()
{
    WindowLocal *window = f.open(QStringLiteral("Read"));
    // A key that closed the window could also delete it, and the guard makes that visible without
    // touching a dead pointer.
    QPointer<WindowLocal> guard(window);
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Each key goes to the field and to the window itself, since a dialog can act on Return or
        // Escape from either. Confirm is enabled here, so Return has something it could set off.
        QTest::keyClick(window->TextFieldKOpen(), key);
        QTest::keyClick(window, key);
    }
    QVERIFY(guard && guard->isVisible());
    QCOMPARE(f.device->receivedCommands(), QStringList());
}

void TestTransferWindows::buttonsFollowThePointer()
{
    WindowLocal *window = f.open(QStringLiteral("Read"));
    CanvasLocal *confirm = window->CanvasLocal(1);
    CanvasLocal *cancel = window->CanvasLocal(0);

    // Two characters make the password invalid, so confirm is disabled for the first half.
    // Pointing at it still explains it on the prompt line, but it gets neither the highlighted
    // picture nor the hand cursor.
    window->TextFieldKOpen()->setText(QStringLiteral("ab"));
    LocalFixture::enter(confirm);
    QCOMPARE(window->LabelLocalPrompt()->text(), K::KTooltipConfirm(QString()));
    QCOMPARE(confirm->Backdrop(), Confirm_N());
    // The attribute tells whether the button has a cursor of its own; the cursor's shape alone
    // would also report one inherited from the window.
    QVERIFY(!confirm->testAttribute(Qt::WA_SetCursor));
    LocalFixture::click(confirm);
    QCOMPARE(f.device->receivedCommands(), QStringList());
    LocalFixture::leave(confirm);
    QVERIFY(window->LabelLocalPrompt()->text().isEmpty());

    window->TextFieldKOpen()->setText(QStringLiteral("5827"));
    LocalFixture::enter(confirm);
    QCOMPARE(confirm->Backdrop(), Confirm_O());
    QCOMPARE(confirm->cursor().shape(), Qt::PointingHandCursor);
    LocalFixture::leave(confirm);
    QCOMPARE(confirm->Backdrop(), Confirm_N());
    QVERIFY(!confirm->testAttribute(Qt::WA_SetCursor));

    LocalFixture::enter(cancel);
    QCOMPARE(window->LabelLocalPrompt()->text(), K::KTooltipCancel(QString()));
    QCOMPARE(cancel->Backdrop(), FileCancel_O());
    LocalFixture::leave(cancel);
    LocalFixture::enter(window->ComboCOM());
    QCOMPARE(window->LabelLocalPrompt()->text(), K::KTooltipComPort(QString()));
    LocalFixture::leave(window->ComboCOM());
    LocalFixture::enter(window->TextFieldKOpen());
    QCOMPARE(window->LabelLocalPrompt()->text(), K::KTooltipKOpen(QString()));
    LocalFixture::leave(window->TextFieldKOpen());
    QVERIFY(window->LabelLocalPrompt()->text().isEmpty());
}

void TestTransferWindows::cancelClosesWithoutSending()
{
    QPointer<WindowLocal> window = f.open(QStringLiteral("Read"));
    QTest::mousePress(window->CanvasLocal(0), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // Released elsewhere, it still acts.
    QTest::mouseRelease(window->CanvasLocal(0), Qt::LeftButton, Qt::NoModifier, QPoint(300, 300));
    // The closed window is deleted through a posted event. No event loop runs between these lines
    // to deliver it, so it is delivered by hand before HasWindowLocal is asked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window || !window->isVisible());
    QVERIFY(!HasWindowLocal());
    QCOMPARE(f.device->receivedCommands(), QStringList());
    QCOMPARE(MainModule::ConnectionMode, 0);
}

void TestTransferWindows::runAndEntryStates_data()
{
    QTest::addColumn<QString>("request");
    QTest::newRow("read") << "Read";
    QTest::newRow("write") << "Write";
}

void TestTransferWindows::runAndEntryStates()
{
    QFETCH(QString, request);
    WindowLocal *window = f.open(request);
    // The run state is switched on by hand with no transfer behind it, so the controls can be
    // examined at rest.
    window->WindowLocalEnable(false);
    QVERIFY(!window->ComboCOM()->isEnabled());
    QVERIFY(!window->TextFieldKOpen()->isEnabled());
    QVERIFY(!window->CanvasLocal(1)->isEnabled());
    QVERIFY(window->CanvasLocal(0)->isEnabled());
    QVERIFY(window->LabelLocalPrompt()->isHidden());
    QVERIFY(window->ProgressBarLocal()->isVisible());
    // The window, the port popup, the password field and confirm show the wait cursor; cancel is
    // left out because it stays usable.
    for (QWidget *control : {static_cast<QWidget *>(window), static_cast<QWidget *>(window->ComboCOM()),
                             static_cast<QWidget *>(window->TextFieldKOpen()),
                             static_cast<QWidget *>(window->CanvasLocal(1))})
        QCOMPARE(control->cursor().shape(), Qt::WaitCursor);
    // During a write cancel has a cursor of its own from the start. During a read it has none
    // until the pointer enters, and so takes over the wait cursor of the window.
    QCOMPARE(window->CanvasLocal(0)->testAttribute(Qt::WA_SetCursor), request == QLatin1String("Write"));

    // A press on cancel during a run asks for an abort and keeps the window.
    LocalFixture::click(window->CanvasLocal(0));
    // The press only raises the flag, and acting on it is left to the running transfer. As none
    // runs here, the window stays open.
    QVERIFY(MainModule::TransferAbort);
    QVERIFY(HasWindowLocal());
    LocalFixture::enter(window->CanvasLocal(0));
    QCOMPARE(window->CanvasLocal(0)->cursor().shape(), Qt::PointingHandCursor);

    // Returning to the entry state undoes the whole switch, including the hand cursor that cancel
    // got from the pointer above, though the pointer has not left it.
    window->WindowLocalEnable(true);
    QVERIFY(window->ComboCOM()->isEnabled() && window->TextFieldKOpen()->isEnabled());
    QVERIFY(window->CanvasLocal(1)->isEnabled());
    QVERIFY(window->LabelLocalPrompt()->isVisible() && window->ProgressBarLocal()->isHidden());
    QCOMPARE(window->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(!window->CanvasLocal(0)->testAttribute(Qt::WA_SetCursor));
}

void TestTransferWindows::portGoneBeforeConfirm_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("noneChosen");
    QTest::newRow("read") << "Read" << true;
    QTest::newRow("write") << "Write" << false;
}

void TestTransferWindows::portGoneBeforeConfirm()
{
    QFETCH(QString, request);
    QFETCH(bool, noneChosen);
    // The Yes stands ready for the question of a write, but the single message expected below
    // shows that the missing port ends the run before that question is put.
    platform::MessageBox::setNextAnswer(platform::MessageBox::Yes);
    WindowLocal *window = f.open(request);
    const int chosen = window->ComboCOM()->currentIndex();
    // The port is no longer listed where it was chosen.
    qputenv("EXTRA_SERIAL_PORTS", QByteArrayLiteral("/dev/no-such-port"));
    // The window was filled while the port was still listed, so its popup offers a row that no
    // longer exists when confirm is pressed.
    LocalFixture::confirm(window);
    QCOMPARE(LocalFixture::messages(), QStringList{K::KErrorCantOpenComPort(QString())});
    QVERIFY(MainModule::CurrentComPort.isEmpty());
    QVERIFY(HasWindowLocal());
    // After a read the popup falls back to the row for no port, which turns confirm off. After a
    // write the chosen row stays, and with it confirm.
    QCOMPARE(window->ComboCOM()->currentIndex(), noneChosen ? window->ComboCOM()->count() - 1 : chosen);
    QCOMPARE(window->CanvasLocal(1)->isEnabled(), !noneChosen);
    QCOMPARE(MainModule::ConnectionMode, 0);
}

// Mode, PUK and PIN typed -> confirm enabled, the command handed over.
void TestTransferWindows::pinPukConfirm_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("puk");
    QTest::addColumn<QString>("pin");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("command");
    // A PIN takes four digits and a PUK eight. In the command the PUK comes first, then a comma
    // and the new PIN, whatever the order of typing.
    QTest::newRow("PIN, three digits") << "1" << "" << "123" << false << "";
    QTest::newRow("PIN, four digits") << "1" << "" << "1234" << true << "at#cpin=1234";
    QTest::newRow("PUK, three PIN digits") << "2" << "12345678" << "123" << false << "";
    QTest::newRow("PUK and PIN") << "2" << "12345678" << "1234" << true << "at#cpin=12345678,1234";
    QTest::newRow("seven PUK digits") << "2" << "1234567" << "1234" << false << "";
    QTest::newRow("other mode acts as PIN") << "x" << "" << "4321" << true << "at#cpin=4321";
}

void TestTransferWindows::pinPukConfirm()
{
    QFETCH(QString, mode);
    QFETCH(QString, puk);
    QFETCH(QString, pin);
    QFETCH(bool, enabled);
    QFETCH(QString, command);
    WindowPINPUK *window = OpenPinWindow(mode);
    // Mode 1 hides the PUK field and mode 2 shows and enables it. Another mode, such as x, shows
    // it disabled, and the command then carries the PIN alone.
    QCOMPARE(window->SimTFPUK()->isVisible(), mode != QLatin1String("1"));
    QCOMPARE(window->SimTFPUK()->isEnabled(), mode == QLatin1String("2"));
    QCOMPARE(window->SimTFPIN()->echoMode(), QLineEdit::Password);
    QCOMPARE(window->windowTitle(), MainModule::AppTitle);
    // Both orders of typing end alike.
    QTest::keyClicks(window->SimTFPIN(), pin);
    // With the PIN already complete it is the eighth PUK digit that enables confirm, so typing in
    // either field has to renew the rule.
    if (!puk.isEmpty())
        QTest::keyClicks(window->SimTFPUK(), puk);
    QCOMPARE(window->CanvasPINPUK(1)->isEnabled(), enabled);
    QPointer<WindowPINPUK> guard(window);
    LocalFixture::click(window->CanvasPINPUK(1));
    QCOMPARE(bool(guard && guard->isVisible()), !enabled);
    // A refused confirm leaves the mode in place, so the command appears there only once the entry
    // is complete.
    QCOMPARE(MainModule::PinPukRequest, enabled ? command : mode);
}

void TestTransferWindows::pinPukKeysAndLimits()
{
    WindowPINPUK *window = OpenPinWindow(QStringLiteral("2"));
    QPointer<WindowPINPUK> guard(window);
    // The application has a focus widget only while one of its windows is active, which some
    // platforms do not grant to a test. The check then passes without looking at the focus.
    QCOMPARE(QApplication::focusWidget() == window->SimTFPUK() || !window->isActiveWindow(), true);
    // Letters and the space are dropped, which leaves 1234567, and the field stops at four digits.
    // The PUK field below likewise loses the x and stops at eight.
    QTest::keyClicks(window->SimTFPIN(), QStringLiteral("1a 2b34567"));
    QCOMPARE(window->SimTFPIN()->text(), QStringLiteral("1234"));
    QTest::keyClicks(window->SimTFPUK(), QStringLiteral("123x456789012"));
    QCOMPARE(window->SimTFPUK()->text(), QStringLiteral("12345678"));
    // Both fields are complete by now, so confirm is enabled; Return and Enter still must not
    // stand in for a press on it.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Up}) {
        QTest::keyClick(window->SimTFPIN(), key);
        QTest::keyClick(window, key);
    }
    QVERIFY(guard && guard->isVisible());
    QCOMPARE(MainModule::PinPukRequest, QStringLiteral("2"));
    // The editing keys reach the field.
    QLineEdit *pin = window->SimTFPIN();
    // The text goes from 1234 to 123 by Backspace, to 23 by Home and Delete, to 293 by a 9 typed
    // behind the 2, and to 2903 by a 0 typed before the last digit.
    QTest::keyClick(pin, Qt::Key_Backspace);
    QCOMPARE(pin->text(), QStringLiteral("123"));
    QTest::keyClick(pin, Qt::Key_Home);
    QTest::keyClick(pin, Qt::Key_Delete);
    QCOMPARE(pin->text(), QStringLiteral("23"));
    QTest::keyClick(pin, Qt::Key_Right);
    QTest::keyClicks(pin, QStringLiteral("9"));
    QCOMPARE(pin->text(), QStringLiteral("293"));
    QTest::keyClick(pin, Qt::Key_End);
    QTest::keyClick(pin, Qt::Key_Left);
    QTest::keyClicks(pin, QStringLiteral("0"));
    QCOMPARE(pin->text(), QStringLiteral("2903"));
    // Coming back to the window puts the focus into the PUK field.
    window->SimTFPIN()->setFocus();
    // The handler is called directly, so the test does not depend on real window activation. The
    // window's own focusWidget is compared for the same reason.
    window->Event_Activate();
    QCOMPARE(window->focusWidget(), window->SimTFPUK());
}

void TestTransferWindows::pinPukContextMenu()
{
    WindowPINPUK *window = OpenPinWindow(QStringLiteral("1"));
    QLineEdit *pin = window->SimTFPIN();
    QClipboard *clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("9a"));
    QMenu menu;
    // The menu is built and its action carried out by direct calls, so no popup has to be opened
    // and closed. With an empty field and text on the clipboard, Paste is the only entry.
    QVERIFY(window->SimTFPIN_ConstructContextualMenu(&menu, 0, 0));
    QCOMPARE(TagsOf(&menu), QStringList{"Paste"});
    QCOMPARE(ItemTagged(&menu, "Paste")->text(), K::KPopupMenuPaste(QString()));

    // Paste at the caret, unfiltered: the confirm rule then refuses it.
    pin->setText(QStringLiteral("12"));
    pin->setCursorPosition(1);
    // Pasting 9a between the 1 and the 2 gives 19a2, with the caret behind the pasted text at 3.
    // That is four characters, but the a is no digit, so confirm goes off.
    QVERIFY(window->SimTFPIN_ContextualMenuAction(ItemTagged(&menu, "Paste")));
    QCOMPARE(pin->text(), QStringLiteral("19a2"));
    QCOMPARE(pin->cursorPosition(), 3);
    QVERIFY(!window->CanvasPINPUK(1)->isEnabled());

    // With a selection and no text on the clipboard: Cut and Copy.
    clipboard->clear();
    pin->setText(QStringLiteral("1234"));
    // The selection starts at position 1 and is two long, so it covers the 23 of 1234. Cut leaves
    // 14 and puts 23 on the clipboard.
    pin->setSelection(1, 2);
    QMenu second;
    window->SimTFPIN_ConstructContextualMenu(&second, 0, 0);
    QCOMPARE(TagsOf(&second), (QStringList{"Cut", "Copy"}));
    window->SimTFPIN_ContextualMenuAction(ItemTagged(&second, "Cut"));
    QCOMPARE(pin->text(), QStringLiteral("14"));
    QCOMPARE(clipboard->text(), QStringLiteral("23"));

    // Paste over a selection replaces it.
    pin->setText(QStringLiteral("1884"));
    pin->setSelection(1, 2);
    QMenu third;
    window->SimTFPIN_ConstructContextualMenu(&third, 0, 0);
    // The clipboard still holds the 23 from the Cut above. It replaces the selected 88, so 1884
    // becomes 1234 and confirm comes on again.
    window->SimTFPIN_ContextualMenuAction(ItemTagged(&third, "Paste"));
    QCOMPARE(pin->text(), QStringLiteral("1234"));
    QVERIFY(window->CanvasPINPUK(1)->isEnabled());
}

void TestTransferWindows::pinPukCancelAndPointer()
{
    WindowPINPUK *window = OpenPinWindow(QStringLiteral("1"));
    CanvasPINPUK *confirm = window->CanvasPINPUK(1);
    // Enabled as laid out; pointing at it with empty fields disables it.
    QVERIFY(confirm->isEnabled());
    LocalFixture::enter(confirm);
    QVERIFY(!confirm->isEnabled());
    QCOMPARE(window->LabelSimPrompt()->text(), K::KTooltipConfirm(QString()));
    QCOMPARE(confirm->Backdrop(), Confirm_N());
    LocalFixture::leave(confirm);
    QVERIFY(window->LabelSimPrompt()->text().isEmpty());
    LocalFixture::click(confirm);
    QVERIFY(HasWindowPINPUK());

    // The PIN is complete before cancel is pressed, to show that cancel drops a valid entry and
    // empties the request instead of handing over a command.
    QTest::keyClicks(window->SimTFPIN(), QStringLiteral("1234"));
    LocalFixture::enter(window->CanvasPINPUK(0));
    QCOMPARE(window->CanvasPINPUK(0)->Backdrop(), FileCancel_O());
    LocalFixture::click(window->CanvasPINPUK(0));
    QVERIFY(MainModule::PinPukRequest.isEmpty());
    QVERIFY(!HasWindowPINPUK());
}

// Text in the field, how it is confirmed -> accepted (handed over) or
// refused with a beep and the text selected.
void TestTransferWindows::consolePasswordRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("factory password, mouse") << "5827" << false << true;
    QTest::newRow("letters and digits, Return") << "12ab" << true << true;
    // The text 1e10 is judged by its characters and not as a number, so it passes like other
    // letters and digits.
    QTest::newRow("reads as a number with an exponent") << "1e10" << false << true;
    QTest::newRow("three characters") << "12a" << false << false;
    QTest::newRow("pasted sign") << "-123" << true << false;
    QTest::newRow("pasted quote") << "12\"34" << false << false;
}

void TestTransferWindows::consolePasswordRule()
{
    QFETCH(QString, text);
    QFETCH(bool, byKey);
    QFETCH(bool, accepted);
    WindowKopen *window = WindowKopenInstance();
    window->show();
    QPointer<WindowKopen> guard(window);
    window->TextFieldKOpen()->setText(text);
    // The beep counter runs on through the whole program, so only the difference from here tells
    // what this confirm caused.
    const int beeps = platform::BeepCount();
    if (byKey)
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
    else
        LocalFixture::click(window->CanvasKopen(1));
    QCOMPARE(bool(guard && guard->isVisible()), !accepted);
    QCOMPARE(MainModule::ConsolePassword, accepted ? text : QString());
    QCOMPARE(platform::BeepCount() - beeps, accepted ? 0 : 1);
    // Only a refused window is looked at again; an accepted one has closed and may be deleted, so
    // its fields must not be touched.
    if (!accepted) {
        QCOMPARE(window->TextFieldKOpen()->text(), text);
        QCOMPARE(window->TextFieldKOpen()->selectedText(), text);
    }
}

void TestTransferWindows::consolePasswordWindowBasics()
{
    WindowKopen *window = WindowKopenInstance();
    window->show();
    QCOMPARE(window->windowTitle(), MainModule::AppTitle);
    QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("5827"));
    QCOMPARE(window->TextFieldKOpen()->echoMode(), QLineEdit::Password);
    QCOMPARE(window->LblKOpenPrompt()->text(), K::KTooltipKOpen(QString()));
    QVERIFY(window->CanvasKopen(1)->isEnabled());

    window->TextFieldKOpen()->clear();
    // An empty field is what disables confirm in this window, and Return on it leaves the window
    // open.
    QVERIFY(!window->CanvasKopen(1)->isEnabled());
    QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
    QVERIFY(HasWindowKopen());
    LocalFixture::enter(window->CanvasKopen(1));
    QCOMPARE(window->LblKOpenPrompt()->text(), K::KTooltipConfirm(QString()));
    QCOMPARE(window->CanvasKopen(1)->Backdrop(), Confirm_N());
    LocalFixture::leave(window->CanvasKopen(1));
    // On leaving, the prompt goes back to the text about the password, where the other two windows
    // clear theirs.
    QCOMPARE(window->LblKOpenPrompt()->text(), K::KTooltipKOpen(QString()));

    // Space and full stop are swallowed, letters are not.
    QTest::keyClicks(window->TextFieldKOpen(), QStringLiteral("7 .a"));
    QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("7a"));
    // Two characters already enable confirm. The minimum length is tested only on confirming,
    // which is how 12a in consolePasswordRule gets as far as the beep.
    QVERIFY(window->CanvasKopen(1)->isEnabled());

    // Escape cancels whatever the field holds.
    MainModule::ConsolePassword = QStringLiteral("stale");
    // The stale value was planted first, as otherwise an empty ConsolePassword would not prove
    // that Escape clears it.
    QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Escape);
    QVERIFY(!HasWindowKopen());
    QVERIFY(MainModule::ConsolePassword.isEmpty());

    // The next prompt starts afresh.
    WindowKopen *next = WindowKopenInstance();
    QVERIFY(next != window);
    QCOMPARE(next->TextFieldKOpen()->text(), QStringLiteral("5827"));
}

// The command exchange meets a locked console, the real prompt opens, and
// the password the user types (letters included) opens the console.
void TestTransferWindows::lockedConsoleTakesAnAlphanumericPassword()
{
    MainModule::ResetDeviceWindows();
    f.device->setConsolePassword(QStringLiteral("ab12cd"));
    f.device->setConsoleOpen(false);
    f.device->configuration().setRecord(QStringLiteral("M001,Hello"));
    // No transfer window is opened here to choose the port, so its path and its index in the port
    // list are set by hand and must name the same port.
    MainModule::CurrentComPort = f.device->portPath();
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(f.device->portPath()));
    int prompts = 0;
    QTimer watch;
    watch.setInterval(10);
    // SendDeviceCommand does not return until the prompt has been answered, so the answer has to
    // come from a timer that fires while the call is waiting.
    connect(&watch, &QTimer::timeout, [&] {
        if (!HasWindowKopen() || !WindowKopenInstance()->isVisible())
            return;
        ++prompts;
        WindowKopen *prompt = WindowKopenInstance();
        prompt->TextFieldKOpen()->setText(QStringLiteral("ab12cd"));
        LocalFixture::click(prompt->CanvasKopen(1));
    });
    watch.start();
    const int result =
        MainModule::SendDeviceCommand(QStringLiteral("at#read=\"M\"\r"), QStringLiteral("OK\r"), 3000, 0, true);
    QCOMPARE(result, 0);
    QCOMPARE(prompts, 1);
    QCOMPARE(f.sent(QStringLiteral("at#kopen=\"ab12cd\"")), 1);
    // The read goes out twice: the first meets the locked console, and the second follows once
    // at#kopen has opened it. The record in LastReply comes from that repeat.
    QCOMPARE(f.sent(QStringLiteral("at#read=\"M\"")), 2);
    QVERIFY(MainModule::LastReply.contains(QLatin1String("M001,Hello")));
    // The typed password is gone from ConsolePassword once it has been used, so a later prompt
    // cannot pick it up.
    QVERIFY(MainModule::ConsolePassword.isEmpty());
}

QTEST_MAIN(TestTransferWindows)
#include "tst_transferwindows.moc"
