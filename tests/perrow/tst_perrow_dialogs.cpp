/*
 * Drives an application's dialogs for the password, PIN/PUK, SIM PIN, band and sound test with
 * synthetic key, mouse and close events, and checks what each hands back or sends. Every test
 * starts from reset global state with a new simulated device; those that need a serial link call
 * choosePort() first and then read what the device received. Input and results pass partly through
 * shared globals such as PinPukRequest and PinPukCommand, which must be set before the dialog is
 * made. The password and SIM dialogs are owned by the tests, while the PIN/PUK, band and sound
 * windows come from instance functions and are deleted some time after closing, so tests watch
 * them through QPointer.
 */
#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/ReplyText.h"
#include "perrow/WindowAudioTest.h"
#include "perrow/WindowBand.h"
#include "perrow/WindowKopen.h"
#include "perrow/WindowPINPUK.h"
#include "perrow/WindowSIM.h"
#include "perrow/WindowTerminal.h"

#include "platform/ImageCanvas.h"
#include "platform/MessageBox.h"
#include "platform/SerialPorts.h"
#include "tests/support/WhenReady.h"
#include "tests/support/FormProbes.h"
#include "tests/support/Headless.h"
#include "tests/support/LeftOpen.h"
#include "tools/devsim/ConsoleCommands.h"
#include "tools/devsim/DeviceSimulator.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSerialPort>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <memory>

using namespace ConsoleModule;
using platform::MessageBox;

namespace {

// A press on a button and its release well outside it.
void clickReleasingOutside(QWidget *button)
{
    // Both events are delivered to the button itself, with coordinates relative to it. Where a
    // caller then finds the dialog closed or a command set, the action has been shown not to
    // depend on where the button is released.
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-80, -80));
}

// Types text key by key; a character beyond ASCII comes as a key with that text.
void typeText(QWidget *widget, const QString &text)
{
    // Goes through UTF-16 units, so a character outside the basic plane would arrive as two
    // separate events.
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
        } else {
            // No key code stands for such a character, so the text of the event is all a field's
            // key filter can judge. Only the press is sent, with no release.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
        }
    }
}

// The next control in the focus chain that takes the focus.
QWidget *nextFocusable(QWidget *widget)
{
    // Looks at the focus policy alone, so a disabled or hidden control still counts. The loop ends
    // when the chain comes round, and the widget itself is then the result.
    QWidget *next = widget->nextInFocusChain();
    while (next != widget && next->focusPolicy() == Qt::NoFocus)
        next = next->nextInFocusChain();
    return next;
}

// A close asked for by the window manager (the close box, Alt+F4).
void closeByWindowManager(QWidget *window)
{
    // The event goes to the native window handle instead of calling close() on the widget, so it
    // takes Qt's own route to the dialog's close handling. The handle exists only once the native
    // window has been created, so the dialog must have been shown first.
    QEvent close(QEvent::Close);
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// The band window while it stands open, without making one.
WindowBand *shownBandWindow()
{
    // Callers can poll this, since null simply means that no band window is visible yet.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *band = qobject_cast<WindowBand *>(widget); band && band->isVisible())
            return band;
    }
    return nullptr;
}

// Joins each action's data and its caption as "data=text", for example "Cut=Taglia". This makes it
// visible that the tag used for dispatch stays the same while the caption is translated.
QStringList menuTags(QMenu &menu)
{
    QStringList tags;
    for (QAction *action : menu.actions())
        tags << action->data().toString() + QLatin1Char('=') + action->text();
    return tags;
}

} // namespace

// Fixture for all the dialog tests. Qt Test calls init() and cleanup() around each test function
// and around each data row, so no row sees the device or the received commands of the one before.
class TestPerrowDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<devsim::DeviceSimulator> device;
    // Built on *device and declared after it, so that default destruction also takes it down
    // first.
    std::unique_ptr<devsim::ConsoleCommands> console;
    // Not owned here. It is null until the first init() has run, which is why init() tests it
    // before touching the port choice.
    WindowTerminal *window = nullptr;

    // Lists the simulated device's port and chooses it.
    void choosePort()
    {
        // The variable is how the simulated port gets into the list of serial ports, so it has to
        // be set before ScanComPorts() runs.
        qputenv("EXTRA_SERIAL_PORTS", device->portPath().toLocal8Bit());
        window->ComboCOM()->setEnabled(false);
        ScanComPorts();
        window->ComboCOM()->setEnabled(true);
        // Uses the position in SerialPortNames() directly as the combo box index, so the box must
        // list the ports in that same order from its first entry. If the port were missing,
        // indexOf() would give -1 and the comparison below would fail.
        window->ComboCOM()->setCurrentIndex(int(platform::SerialPortNames().indexOf(device->portPath())));
        // A failing comparison leaves only this helper; the calling test goes on, though it is
        // already marked as failed.
        QCOMPARE(CurrentComPort, device->portPath());
        // Whatever choosing the port sent or showed is dropped here, so that tests can compare
        // exact counts of commands and messages from zero.
        device->clearReceived();
        MessageBox::clearRecord();
    }

    void choosePortNone()
    {
        // The last entry of the combo box is the one for no port. Nothing is done when no port is
        // chosen, so cleanup() and the next init() can both call this.
        if (!CurrentComPort.isEmpty())
            window->ComboCOM()->setCurrentIndex(window->ComboCOM()->count() - 1);
    }

    static devsim::Fault fault(devsim::Fault::Kind kind, const QString &command, int times = 1)
    {
        // Fills in only what all faults share. Callers set the extra fields themselves, such as
        // text for an error line or pieceSize and pieceDelayMs for a split answer, before handing
        // the fault to the device.
        devsim::Fault f;
        f.kind = kind;
        f.command = command;
        f.times = times;
        return f;
    }

private slots:
    void initTestCase()
    {
        // Qt Test runs this once, ahead of the first init(), so the process-wide settings are in
        // place before any window is made.
        testsupport::EnterHeadlessTestMode();
        MessageBox::setTestMode(true);
        ModuleDynamicConstants::RegisterTranslations();
    }

    void init()
    {
        // The order matters: the port choice is taken back while the old state still stands, then
        // the globals are reset and the application is opened again, and only then is a new device
        // started for this test.
        testsupport::ResetScriptedDialogs();
        if (window)
            choosePortNone();
        // Tests change globals without putting them back; pinFieldContextMenu(), for one, leaves
        // Language at Italian. Later tests compare English captions, so they rely on the state
        // being restored here.
        resetForTests();
        App_Event_Open();
        device = std::make_unique<devsim::DeviceSimulator>();
        QVERIFY(device->start());
        device->setConsoleOpen(true);
        console = std::make_unique<devsim::ConsoleCommands>(*device);
        window = WindowTerminalInstance();
        // Some tests search this text for the command they caused, so output of an earlier test
        // must not remain in it.
        window->TextAreaTerminal()->clear();
    }

    // Qt Test calls this after a failed test too. It works from the outside in: dialogs first,
    // then the port choice, the serial connection and the background timer, and the simulator
    // last, so nothing is still talking to the device when it goes. The console goes before the
    // device it was built on.
    void cleanup()
    {
        // A dialog a failed test left open is closed while the device still
        // answers its closing command; one that refuses while a command is
        // under way closes once it has ended.
        testsupport::CloseWindowsLeftOpen({window}, [] { return CommandBusy; });
        choosePortNone();
        window->SerialTerminal()->close();
        window->TimerBackground()->stop();
        console.reset();
        device.reset();
        // What a test that failed half-way may have left set.
        TransferAbort = false;
        testsupport::ResetScriptedDialogs();
        // The simulated port has gone with its device, so a later scan must not list it.
        qunsetenv("EXTRA_SERIAL_PORTS");
    }

    // ----- Console password prompt -----

    void passwordPromptStartsWithTheFactoryPasswordAndHandsItBack()
    {
        // The globals are set before the prompt is constructed, because it takes its title and its
        // first text from them.
        FactoryDefaultPassword = QStringLiteral("Ab12");
        AppTitle = QStringLiteral("Perrow Test");
        WindowKopen prompt(window);
        prompt.show();
        QCOMPARE(prompt.windowTitle(), AppTitle);
        QCOMPARE(prompt.TextFieldKOpen()->echoMode(), QLineEdit::Password);
        QCOMPARE(prompt.TextFieldKOpen()->text(), QStringLiteral("Ab12"));
        QVERIFY(prompt.LblKOpenPrompt()->text().isEmpty());
        // The title bar offers no close box, which leaves the two picture buttons as the visible
        // ways out.
        QVERIFY(!(prompt.windowFlags() & Qt::WindowCloseButtonHint));

        // Return and Escape neither confirm nor cancel.
        QTest::keyClick(prompt.TextFieldKOpen(), Qt::Key_Return);
        QTest::keyClick(prompt.TextFieldKOpen(), Qt::Key_Escape);
        QVERIFY(prompt.isVisible());

        // Button 1 confirms and button 0 cancels, here and in the PIN/PUK window. Password is read
        // after the prompt has hidden itself, so the caller can fetch the result from the closed
        // dialog.
        clickReleasingOutside(prompt.CanvasKopen(1));
        QVERIFY(!prompt.isVisible());
        QCOMPARE(prompt.Password, QStringLiteral("Ab12"));
    }

    void passwordFieldTakesLettersAndDigitsOnly_data()
    {
        // Each row gives the keys typed and what the filter lets through. "a b.c,d-e+f!" keeps its
        // six letters, and of the eleven characters in the last row ten stay, which is the field's
        // limit.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("letters and digits") << "aZ09" << "aZ09";
        QTest::newRow("space and punctuation") << "a b.c,d-e+f!" << "abcdef";
        QTest::newRow("letters outside A to Z") << QString::fromUtf8("\xc3\xa9x\xc3\xbc") << "x";
        QTest::newRow("eleventh character") << "abcdefghijk" << "abcdefghij";
    }

    void passwordFieldTakesLettersAndDigitsOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        WindowKopen prompt(window);
        prompt.show();
        // The field opens with the factory password in it, which would use up part of the ten
        // places and spoil the comparison.
        prompt.TextFieldKOpen()->clear();
        typeText(prompt.TextFieldKOpen(), typed);
        QCOMPARE(prompt.TextFieldKOpen()->text(), kept);
        // The filter on characters must still let editing keys through: "aZ09" becomes "aZ0", and
        // "x" becomes empty.
        QTest::keyClick(prompt.TextFieldKOpen(), Qt::Key_Backspace);
        QCOMPARE(prompt.TextFieldKOpen()->text(), kept.left(kept.size() - 1));
    }

    void passwordPromptCancelAndPointerFeedback()
    {
        WindowKopen prompt(window);
        prompt.show();
        // The hover handlers are called directly, so the check does not depend on a real pointer.
        // Entering sets the caption and the highlighted picture, and leaving must take both back,
        // or the prompt would go on describing a button no longer under the pointer.
        prompt.CanvasKopen_MouseEnter(0);
        QCOMPARE(prompt.LblKOpenPrompt()->text(), QStringLiteral("Cancel"));
        QCOMPARE(prompt.CanvasKopen(0)->Backdrop(), FileCancel_O());
        QCOMPARE(prompt.CanvasKopen(0)->cursor().shape(), Qt::PointingHandCursor);
        prompt.CanvasKopen_MouseExit(0);
        QVERIFY(prompt.LblKOpenPrompt()->text().isEmpty());
        QCOMPARE(prompt.CanvasKopen(0)->Backdrop(), FileCancel_N());
        prompt.CanvasKopen_MouseEnter(1);
        QCOMPARE(prompt.LblKOpenPrompt()->text(), QStringLiteral("Confirm"));
        prompt.CanvasKopen_MouseExit(1);
        prompt.TextFieldKOpen_MouseEnter();
        QCOMPARE(prompt.LblKOpenPrompt()->text(), QStringLiteral("Device Password"));

        // Leaves the field with text of its own behind the factory password, so the empty result
        // below shows that cancelling hands back nothing even from a filled field.
        QTest::keyClicks(prompt.TextFieldKOpen(), QStringLiteral("99"));
        clickReleasingOutside(prompt.CanvasKopen(0));
        QVERIFY(!prompt.isVisible());
        QVERIFY(prompt.Password.isEmpty());
    }

    void factoryPasswordSetting_data()
    {
        // The function takes the text of a preferences file and a fallback, here 5827. The
        // fallback stands when no line names a password, when the line starts with a semicolon, or
        // when the value breaks the rules of the prompt's field: letters and digits only, ten at
        // most, so the eleven digits of the last row fail. In the row with CRLF line ends the
        // carriage return does not become part of "77aa".
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("password");
        QTest::newRow("none named") << "Language=it\n" << "5827";
        QTest::newRow("named") << "Language=it\r\nFactoryDefaultPassword=77aa\r\n" << "77aa";
        QTest::newRow("commented out") << ";FactoryDefaultPassword=1111\n" << "5827";
        QTest::newRow("not letters and digits") << "FactoryDefaultPassword=12 34\n" << "5827";
        QTest::newRow("too long") << "FactoryDefaultPassword=12345678901\n" << "5827";
    }

    void factoryPasswordSetting()
    {
        QFETCH(QString, file);
        QFETCH(QString, password);
        QCOMPARE(ReplyText::PreferencesFactoryPassword(file, QStringLiteral("5827")), password);
    }

    // ----- PIN/PUK entry -----

    void pinPukLayoutFollowsModeAndMessage_data()
    {
        // Without a message the window is 95 high instead of 140, and the controls move up by the
        // same 45 pixels. The mode decides whether the PUK field shows and whether the other field
        // is labelled "PIN" or "New PIN".
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("shift");
        QTest::addColumn<QString>("pinLabel");
        QTest::newRow("PIN, no message") << "1" << "" << 95 << 45 << "PIN";
        QTest::newRow("PIN, message") << "1" << "3 REMAINING ATTEMPTS.\rThen" << 140 << 0 << "PIN";
        QTest::newRow("PUK, no message") << "2" << "" << 95 << 45 << "New PIN";
        QTest::newRow("PUK, message") << "2" << "9 left" << 140 << 0 << "New PIN";
    }

    void pinPukLayoutFollowsModeAndMessage()
    {
        QFETCH(QString, mode);
        QFETCH(QString, message);
        QFETCH(int, height);
        QFETCH(int, shift);
        QFETCH(QString, pinLabel);
        // Mode and message are read from these globals, so they have to be set before the instance
        // function makes the window.
        PinPukRequest = mode;
        PinPukMessage = message;
        AppTitle = QStringLiteral("Perrow Test");
        QPointer<WindowPINPUK> dialog = WindowPINPUKInstance();
        // While the window exists, a second call gives the same one instead of a new one.
        QCOMPARE(WindowPINPUKInstance(), dialog.data());
        dialog->show();
        QCOMPARE(dialog->windowTitle(), AppTitle);
        QCOMPARE(dialog->height(), height);
        QCOMPARE(dialog->width(), 320);
        QCOMPARE(dialog->LblMessage()->isVisible(), !message.isEmpty());
        // With no message the hidden label keeps its built-in text. Otherwise carriage returns
        // become line feeds, so "3 REMAINING ATTEMPTS.\rThen" shows as two lines.
        QCOMPARE(dialog->LblMessage()->text(), message.isEmpty() ? QStringLiteral("Message") : QString(message).replace('\r', '\n'));
        // With a shift of 45 the PUK field sits at 55 - 45 = 10, the buttons at 14, the PIN field
        // at 38 and the prompt line at 70; with a message the shift is 0 and the full positions
        // apply.
        QCOMPARE(dialog->SimTFPUK()->y(), 55 - shift);
        QCOMPARE(dialog->CanvasPINPUK(1)->pos(), QPoint(210, 59 - shift));
        QCOMPARE(dialog->CanvasPINPUK(0)->pos(), QPoint(265, 59 - shift));
        QCOMPARE(dialog->SimTFPIN()->y(), 83 - shift);
        QCOMPARE(dialog->LabelSimPrompt()->y(), 115 - shift);
        QVERIFY(dialog->LabelSimPrompt()->text().isEmpty());
        QCOMPARE(dialog->LblPIN()->text(), pinLabel);
        const bool puk = mode == QLatin1String("2");
        QCOMPARE(dialog->SimTFPUK()->isVisible(), puk);
        QCOMPARE(dialog->SimTFPUK()->isEnabled(), puk);
        QCOMPARE(dialog->LblPUK()->isVisible(), puk);
        QCOMPARE(dialog->SimTFPIN()->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog->SimTFPUK()->echoMode(), QLineEdit::Password);
        // Focus is only reported for the active window, so the window is activated before asking
        // which field has it. In PUK mode that is the PUK field, otherwise the PIN field.
        QApplication::setActiveWindow(dialog);
        QTRY_COMPARE(QApplication::focusWidget(), puk ? dialog->SimTFPUK() : dialog->SimTFPIN());
        // Nothing typed yet: confirming is not possible.
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());
        QTest::keyClick(dialog->SimTFPIN(), Qt::Key_Escape);
        // Deletion follows the close through the event loop, so the pointer is waited on and not
        // checked at once.
        QTRY_VERIFY(!dialog);
    }

    void pinModeConfirmsFourDigits()
    {
        PinPukRequest = QStringLiteral("1");
        PinPukCommand = QStringLiteral("at#cpin=1111"); // left by an earlier window
        WindowPINPUK *dialog = WindowPINPUKInstance();
        dialog->show();
        // Opening the window clears a command left in the global. Otherwise a cancel could be
        // mistaken for a confirmation of the old PIN.
        QVERIFY(PinPukCommand.isEmpty());
        DialogTextField *pin = dialog->SimTFPIN();
        // Only the digits get through, which leaves "123", one short of a PIN.
        QTest::keyClicks(pin, QStringLiteral("1a2 3+-."));
        QCOMPARE(pin->text(), QStringLiteral("123"));
        QTest::keyClick(pin, Qt::Key_Up);
        // With three digits, Return must neither close the window nor produce a command.
        QTest::keyClick(pin, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QVERIFY(PinPukCommand.isEmpty());
        // The 4 completes the PIN and the 5 is turned away, as the field holds four characters.
        QTest::keyClicks(pin, QStringLiteral("45"));
        QCOMPARE(pin->text(), QStringLiteral("1234"));
        QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());
        // The confirm button follows every edit, not just the first completion: off at three
        // digits, on again at four.
        QTest::keyClick(pin, Qt::Key_Backspace);
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());
        QTest::keyClick(pin, Qt::Key_4);
        dialog->CanvasPINPUK_MouseEnter(1);
        QCOMPARE(dialog->CanvasPINPUK(1)->Backdrop(), Confirm_O());
        QCOMPARE(dialog->CanvasPINPUK(1)->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(dialog->LabelSimPrompt()->text(), QStringLiteral("Confirm"));
        clickReleasingOutside(dialog->CanvasPINPUK(1));
        QCOMPARE(PinPukCommand, QStringLiteral("at#cpin=1234"));
        QVERIFY(!dialog->isVisible());
    }

    void pukModeNeedsBothFields_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        // Both keys are tried because Qt reports the keypad's Enter as a different key, and with a
        // modifier set.
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    }

    void pukModeNeedsBothFields()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        PinPukRequest = QStringLiteral("2");
        WindowPINPUK *dialog = WindowPINPUKInstance();
        dialog->show();
        // The PIN is complete before the PUK is, so the button's state next depends on the PUK
        // alone: seven digits are not enough, the eighth enables it, and the 9 typed after it is
        // refused.
        QTest::keyClicks(dialog->SimTFPIN(), QStringLiteral("43219"));
        QCOMPARE(dialog->SimTFPIN()->text(), QStringLiteral("4321"));
        QTest::keyClicks(dialog->SimTFPUK(), QStringLiteral("1234567"));
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());
        dialog->CanvasPINPUK_MouseEnter(1);
        QCOMPARE(dialog->CanvasPINPUK(1)->Backdrop(), Confirm_N());
        // Calls the handler directly, past the disabled button that would swallow a real click.
        // The handler must therefore check for itself that both codes are complete.
        dialog->CanvasPINPUK_MouseUp(1, 0, 0);
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(dialog->SimTFPUK(), QStringLiteral("89"));
        QCOMPARE(dialog->SimTFPUK()->text(), QStringLiteral("12345678"));
        QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());
        // A complete PUK beside a PIN one digit short does not do.
        QTest::keyClick(dialog->SimTFPIN(), Qt::Key_Backspace);
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());
        // Hovering updates the button's look and must not enable it as a side effect.
        dialog->CanvasPINPUK_MouseEnter(1);
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());
        QTest::keyClick(dialog->SimTFPIN(), Qt::Key_1);
        QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());
        QTest::keyClick(dialog->SimTFPIN(), Qt::Key(key), modifiers);
        // The PUK comes first in the command and the new PIN second, the reverse of the order in
        // which they were typed here.
        QCOMPARE(PinPukCommand, QStringLiteral("at#cpin=12345678,4321"));
        QVERIFY(!dialog->isVisible());
    }

    void pinPukCancelLeavesAnEmptyCommand()
    {
        PinPukRequest = QStringLiteral("1");
        WindowPINPUK *dialog = WindowPINPUKInstance();
        dialog->show();
        // A complete PIN is entered, so the empty command at the end comes from the cancel and not
        // from missing input.
        QTest::keyClicks(dialog->SimTFPIN(), QStringLiteral("1234"));
        dialog->CanvasPINPUK_MouseEnter(0);
        QCOMPARE(dialog->LabelSimPrompt()->text(), QStringLiteral("Cancel"));
        dialog->CanvasPINPUK_MouseExit(0);
        QVERIFY(dialog->LabelSimPrompt()->text().isEmpty());
        clickReleasingOutside(dialog->CanvasPINPUK(0));
        QVERIFY(PinPukCommand.isEmpty());
        QVERIFY(!dialog->isVisible());

        // The next opening is a new window (the closed one is gone; a new
        // one may take its address) and starts with empty fields.
        const QPointer<WindowPINPUK> closed(dialog);
        // The old window is deleted only when the event loop runs, and asking for the instance
        // before that could give back the closed one.
        QTRY_VERIFY(closed.isNull());
        WindowPINPUK *again = WindowPINPUKInstance();
        QVERIFY(again->SimTFPIN()->text().isEmpty());
        again->close();
    }

    void pinFieldContextMenu()
    {
        PinPukRequest = QStringLiteral("1");
        WindowPINPUK *dialog = WindowPINPUKInstance();
        dialog->show();
        DialogTextField *pin = dialog->SimTFPIN();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        {
            QMenu menu;
            // With an empty field and an empty clipboard there is nothing to cut, copy or paste,
            // so the handler returns true but adds no items.
            QVERIFY(dialog->SimTF_ConstructContextualMenu(pin, &menu));
            QVERIFY(menu.actions().isEmpty());
        }
        // A paste goes in at the insertion point and leaves it behind the
        // pasted text; one that would take the field beyond its four
        // characters is refused whole.
        QTest::keyClicks(pin, QStringLiteral("12"));
        clipboard->setText(QStringLiteral("56"));
        // Pasting "56" between the 1 and the 2 gives "1562", and the insertion point moves from 1
        // to 1 + 2 = 3. The field is then full, so the second paste would need six places and
        // changes nothing.
        pin->setCursorPosition(1);
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Paste"));
        QCOMPARE(pin->text(), QStringLiteral("1562"));
        QCOMPARE(pin->cursorPosition(), 3);
        QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());
        pin->setCursorPosition(2);
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Paste"));
        QCOMPARE(pin->text(), QStringLiteral("1562"));
        QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());

        // Cut of a selection; in Italian the items read as Italian and act the same.
        Language = QStringLiteral("it");
        // Selects the "56" in "1562", so the cut leaves "12" and the confirm button goes off
        // again.
        pin->setSelection(1, 2);
        {
            QMenu menu;
            dialog->SimTF_ConstructContextualMenu(pin, &menu);
            // The tags stay English under Italian captions, which is why the actions below are
            // still called by "Cut" and "Paste".
            QCOMPARE(menuTags(menu), (QStringList{QStringLiteral("Cut=Taglia"), QStringLiteral("Copy=Copia"),
                                                  QStringLiteral("Paste=Incolla")}));
        }
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Cut"));
        QCOMPARE(pin->text(), QStringLiteral("12"));
        QCOMPARE(clipboard->text(), QStringLiteral("56"));
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());

        // A paste in place of a selection, within the limit and beyond it.
        clipboard->setText(QStringLiteral("3456"));
        // Replacing the 2 by "3456" would make 1 + 4 = 5 characters, so the paste is refused and
        // the selected text stays. With all of "12" selected the result is exactly four long and
        // goes in.
        pin->setSelection(1, 1);
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Paste"));
        QCOMPARE(pin->text(), QStringLiteral("12"));
        pin->selectAll();
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Paste"));
        QCOMPARE(pin->text(), QStringLiteral("3456"));
        QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());

        // A paste from the menu is measured by length only, so "word" enters the field although
        // typing would refuse each letter. What keeps it from being sent is the confirm button,
        // which asks for digits.
        clipboard->setText(QStringLiteral("word"));
        pin->clear();
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Paste"));
        QCOMPARE(pin->text(), QStringLiteral("word"));
        QVERIFY(!dialog->CanvasPINPUK(1)->isEnabled());
        // A tag the handler does not know leaves the text alone.
        dialog->SimTF_ContextualMenuAction(pin, QStringLiteral("Other"));
        QCOMPARE(pin->text(), QStringLiteral("word"));
        clipboard->clear();
        dialog->close();
    }

    // ----- SIM PIN change -----

    void simPinChangeResult_data()
    {
        // The result reads old PIN, new PIN and a final 1 or 0 for the protection. That digit
        // follows the check box as it stands on confirming, not the state the dialog opened with.
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<QString>("result");
        QTest::newRow("protection on") << true << false << "at#pin=1234,1234,1";
        QTest::newRow("protection on, switched off") << true << true << "at#pin=1234,1234,0";
        QTest::newRow("protection off") << false << false << "at#pin=1234,1234,0";
    }

    void simPinChangeResult()
    {
        QFETCH(bool, locked);
        QFETCH(bool, toggle);
        QFETCH(QString, result);
        // Read when the dialog opens, to set the check box.
        SimPinLockOn = locked;
        WindowSIM dialog(window);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("SIM PIN"));
        QCOMPARE(dialog.CheckBoxSimLock()->isChecked(), locked);
        QCOMPARE(dialog.TextFieldSim()->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.TextFieldSimNew()->echoMode(), QLineEdit::Password);
        QCOMPARE(dialog.LblNewPIN()->text(), QStringLiteral("New PIN"));
        QCOMPARE(dialog.LblSimLock()->text(), QStringLiteral("Enable SIM PIN protection"));
        QTest::keyClicks(dialog.TextFieldSim(), QStringLiteral("12a 345"));
        QCOMPARE(dialog.TextFieldSim()->text(), QStringLiteral("1234"));
        QTest::keyClicks(dialog.TextFieldSimNew(), QStringLiteral("123"));
        QVERIFY(!dialog.CanvasSimConfirm()->isEnabled());
        QTest::keyClick(dialog.TextFieldSimNew(), Qt::Key_Return);
        QVERIFY(dialog.isVisible());
        // Over the disabled button the caption still appears, but the picture stays normal and the
        // pointer gets no hand, so it does not look clickable.
        dialog.CanvasSimConfirm_MouseEnter();
        QCOMPARE(dialog.LblSimPrompt()->text(), QStringLiteral("Confirm"));
        QCOMPARE(dialog.CanvasSimConfirm()->Backdrop(), Confirm_N());
        QVERIFY(dialog.CanvasSimConfirm()->cursor().shape() != Qt::PointingHandCursor);
        // The leave handler is shared by the two fields and is told which one was left; here it
        // clears a caption that the confirm button set.
        dialog.TextFieldSim_MouseExit(dialog.TextFieldSimNew());
        QVERIFY(dialog.LblSimPrompt()->text().isEmpty());

        QTest::keyClick(dialog.TextFieldSimNew(), Qt::Key_4);
        QVERIFY(dialog.CanvasSimConfirm()->isEnabled());
        // In the check box, Space toggles while Return confirms the whole dialog. With the
        // protection on at first, one Space makes the last digit 0.
        if (toggle)
            QTest::keyClick(dialog.CheckBoxSimLock(), Qt::Key_Space);
        QTest::keyClick(dialog.CheckBoxSimLock(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.WindowSimResult, result);
    }

    void simPinChangeCancel_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape in a field") << 0;
        QTest::newRow("Escape in the check box") << 1;
        QTest::newRow("cancel button") << 2;
    }

    void simPinChangeCancel()
    {
        QFETCH(int, way);
        WindowSIM dialog(window);
        dialog.show();
        // Both codes are complete, so confirming would have been possible and the empty result is
        // due to the cancel.
        QTest::keyClicks(dialog.TextFieldSim(), QStringLiteral("1111"));
        QTest::keyClicks(dialog.TextFieldSimNew(), QStringLiteral("2222"));
        if (way == 0)
            QTest::keyClick(dialog.TextFieldSimNew(), Qt::Key_Escape);
        else if (way == 1)
            QTest::keyClick(dialog.CheckBoxSimLock(), Qt::Key_Escape);
        else
            clickReleasingOutside(dialog.CanvasSimCancel());
        QVERIFY(!dialog.isVisible());
        QVERIFY(dialog.WindowSimResult.isEmpty());
    }

    // Pastes reaching each SIM code field by Ctrl+V, the console's Edit menu
    // and (in the PIN/PUK window) the field's own menu.
    void pastedCodes_data()
    {
        // The PIN/PUK window's PIN field gets 3 ways with 7 codes, its PUK field 3 with 4, and the
        // two SIM fields 2 with 7 each: 21 + 12 + 28 = 61 rows.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("complete");
        const QString arabicDigits = QString::fromUtf8("\xd9\xa1\xd9\xa2\xd9\xa3\xd9\xa4");
        // Apart from "12345", the codes marked false have the right length but are not four ASCII
        // digits. Several would pass a numeric conversion, such as "1e10", "-123" or " 123", and
        // one uses digits outside ASCII, so a code has to be checked character by character.
        const QList<QPair<QString, bool>> pins = {{"1e10", false}, {"-123", false}, {"12.5", false}, {" 123", false},
                                                  {"12345", false}, {arabicDigits, false}, {"1234", true}};
        const QList<QPair<QString, bool>> puks = {{"1e100000", false}, {"-1234567", false}, {"123456789", false},
                                                  {"12345678", true}};
        const QStringList fields = {"PIN/PUK window PIN", "PIN/PUK window PUK", "SIM change PIN", "SIM change new PIN"};
        for (const QString &field : fields) {
            QStringList ways = {"Ctrl+V", "Edit menu"};
            if (field.startsWith(QLatin1String("PIN/PUK")))
                ways << QStringLiteral("field menu");
            for (const QString &way : ways) {
                for (const auto &code : field.endsWith(QLatin1String("PUK")) ? puks : pins) {
                    const QByteArray name = (field + ", " + way + ", \"" + code.first + "\"").toUtf8();
                    QTest::newRow(name.constData()) << field << way << code.first << code.second;
                }
            }
        }
    }

    void pastedCodes()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(QString, pasted);
        QFETCH(bool, complete);
        const bool pinPuk = field.startsWith(QLatin1String("PIN/PUK"));
        // The PUK field exists for the user only in mode 2. The PIN field is tested in mode 1,
        // where it alone decides whether confirming is possible.
        PinPukRequest = field.endsWith(QLatin1String("PUK")) ? QStringLiteral("2") : QStringLiteral("1");
        // Two kinds of ownership: the PIN/PUK window disposes of itself after closing and is only
        // watched, while the SIM dialog belongs to this test.
        QPointer<WindowPINPUK> pinPukDialog;
        std::unique_ptr<WindowSIM> simDialog;
        QWidget *dialog = nullptr;
        DialogTextField *target = nullptr;
        DialogTextField *other = nullptr;
        if (pinPuk) {
            pinPukDialog = WindowPINPUKInstance();
            dialog = pinPukDialog;
            target = PinPukRequest == QLatin1String("2") ? pinPukDialog->SimTFPUK() : pinPukDialog->SimTFPIN();
            other = PinPukRequest == QLatin1String("2") ? pinPukDialog->SimTFPIN() : nullptr;
        } else {
            simDialog = std::make_unique<WindowSIM>(window);
            dialog = simDialog.get();
            target = field.endsWith(QLatin1String("new PIN")) ? simDialog->TextFieldSimNew() : simDialog->TextFieldSim();
            other = target == simDialog->TextFieldSim() ? simDialog->TextFieldSimNew() : simDialog->TextFieldSim();
        }
        dialog->show();
        // Completes the second field where there is one, so that the confirm button depends on the
        // pasted text alone.
        if (other)
            QTest::keyClicks(other, QStringLiteral("1234"));
        QGuiApplication::clipboard()->setText(pasted);
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Edit menu")) {
            // The console's Edit action works on whichever field has the focus, so the dialog must
            // be active and the field focused before it is triggered.
            QApplication::setActiveWindow(dialog);
            target->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), target);
            auto *paste = window->findChild<QAction *>(QStringLiteral("EditPaste"));
            QVERIFY(paste);
            paste->trigger();
        } else {
            pinPukDialog->SimTF_ContextualMenuAction(target, QStringLiteral("Paste"));
        }
        // Never beyond the field's length: a paste that does not fit is refused whole.
        QCOMPARE(target->text(), pasted.size() <= target->TypingLimit() ? pasted : QString());
        const bool confirmable = pinPuk ? pinPukDialog->CanvasPINPUK(1)->isEnabled()
                                        : simDialog->CanvasSimConfirm()->isEnabled();
        QCOMPARE(confirmable, complete);
        QGuiApplication::clipboard()->clear();
        dialog->close();
    }

    // Pastes into each code and password field by its menu, Ctrl+V and a
    // drop: a full field takes nothing, and a paste that does not fit whole
    // is refused whole, both with a beep; one that fits goes in silently.
    void pasteAtTheLimit_data()
    {
        // room is the number of free places left before the paste. Five fields, three ways and
        // three cases make 45 rows; the middle case, two characters for one place, shows that the
        // first is not taken by itself.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("room");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("taken");
        const QStringList fields = {"password", "PIN/PUK window PIN", "PIN/PUK window PUK", "SIM change PIN",
                                    "SIM change new PIN"};
        for (const QString &field : fields) {
            for (const QString &way : {QStringLiteral("menu"), QStringLiteral("Ctrl+V"), QStringLiteral("drop")}) {
                const QString row = field + ", " + way;
                QTest::newRow(qPrintable(row + ", full")) << field << way << 0 << "2" << false;
                QTest::newRow(qPrintable(row + ", one place, two pasted")) << field << way << 1 << "23" << false;
                QTest::newRow(qPrintable(row + ", one place, one pasted")) << field << way << 1 << "2" << true;
            }
        }
    }

    void pasteAtTheLimit()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(int, room);
        QFETCH(QString, pasted);
        QFETCH(bool, taken);
        // Mode 2 makes both fields of the PIN/PUK window usable, so a single setting serves either
        // target.
        PinPukRequest = QStringLiteral("2");
        // Owns the password or SIM dialog. It stays empty for the PIN/PUK window, which deletes
        // itself and would otherwise be deleted twice.
        std::unique_ptr<QDialog> dialog;
        QPointer<WindowPINPUK> pinPuk;
        DialogTextField *target = nullptr;
        if (field == QLatin1String("password")) {
            auto *prompt = new WindowKopen(window);
            dialog.reset(prompt);
            target = prompt->TextFieldKOpen();
        } else if (field.startsWith(QLatin1String("PIN/PUK"))) {
            pinPuk = WindowPINPUKInstance();
            target = field.endsWith(QLatin1String("PUK")) ? pinPuk->SimTFPUK() : pinPuk->SimTFPIN();
        } else {
            auto *sim = new WindowSIM(window);
            dialog.reset(sim);
            target = field.endsWith(QLatin1String("new PIN")) ? sim->TextFieldSimNew() : sim->TextFieldSim();
        }
        QDialog *shown = pinPuk ? pinPuk.data() : dialog.get();
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QVERIFY(target->isEnabled());
        // Fills the field up to the wanted room: a PIN field with one free place starts as "111",
        // and an accepted "2" makes it "1112".
        const QString before(target->TypingLimit() - room, QLatin1Char('1'));
        target->setText(before);
        // The expected text is the old one followed by the pasted one, so the insertion point has
        // to stand at the end.
        target->setCursorPosition(int(before.size()));
        QGuiApplication::clipboard()->setText(pasted);
        // Reset after the field has been filled, so that only a beep from the paste itself is
        // counted.
        platform::ResetBeepCount();
        if (way == QLatin1String("menu"))
            QVERIFY(testsupport::PasteFromMenu(target));
        else if (way == QLatin1String("Ctrl+V"))
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else
            QVERIFY(testsupport::DropText(target, pasted));
        QCOMPARE(target->text(), taken ? before + pasted : before);
        QCOMPARE(platform::BeepCount(), taken ? 0 : 1);
        QGuiApplication::clipboard()->clear();
        shown->hide();
        // The PIN/PUK window is closed as well as hidden, since closing is what leads to its
        // deletion; the next row would otherwise meet the same window again.
        if (pinPuk)
            pinPuk->close();
    }

    // Every window that hands back a code or a password: a close by the
    // window manager is a cancel, whatever the fields hold.
    void windowManagerCloseIsACancel()
    {
        {
            WindowKopen prompt(window);
            prompt.show();
            // Makes sure there is a password in the field that could be handed back; without one
            // the test would prove nothing.
            QVERIFY(!prompt.TextFieldKOpen()->text().isEmpty());
            closeByWindowManager(&prompt);
            QVERIFY(!prompt.isVisible());
            QVERIFY(prompt.Password.isEmpty());
        }
        {
            PinPukRequest = QStringLiteral("1");
            QPointer<WindowPINPUK> dialog = WindowPINPUKInstance();
            dialog->show();
            QTest::keyClicks(dialog->SimTFPIN(), QStringLiteral("1234"));
            QVERIFY(dialog->CanvasPINPUK(1)->isEnabled());
            closeByWindowManager(dialog);
            // The window may already have been deleted by the time the close event returns, so
            // both a null pointer and a hidden window are accepted.
            QVERIFY(!dialog || !dialog->isVisible());
            QVERIFY(PinPukCommand.isEmpty());
        }
        {
            WindowSIM dialog(window);
            dialog.show();
            QTest::keyClicks(dialog.TextFieldSim(), QStringLiteral("1234"));
            QTest::keyClicks(dialog.TextFieldSimNew(), QStringLiteral("5678"));
            QVERIFY(dialog.CanvasSimConfirm()->isEnabled());
            closeByWindowManager(&dialog);
            QVERIFY(!dialog.isVisible());
            QVERIFY(dialog.WindowSimResult.isEmpty());
        }
    }

    void simPinConfirmByMouse()
    {
        WindowSIM dialog(window);
        dialog.show();
        QTest::keyClicks(dialog.TextFieldSim(), QStringLiteral("0000"));
        QTest::keyClicks(dialog.TextFieldSimNew(), QStringLiteral("9876"));
        dialog.CanvasSimConfirm_MouseEnter();
        QCOMPARE(dialog.CanvasSimConfirm()->Backdrop(), Confirm_O());
        clickReleasingOutside(dialog.CanvasSimConfirm());
        // The final 0 reflects the protection being off, which is the state each test starts in.
        // Leading zeros survive because the codes are kept as text.
        QCOMPARE(dialog.WindowSimResult, QStringLiteral("at#pin=0000,9876,0"));
    }

    // ----- Band choice -----

    void bandQueryMarksTheDevicesBand_data()
    {
        // A band of -1 means that the answer names none. The digit may follow the colon directly
        // or after a blank, the prefix may be in either case, and 7 is accepted while 8 is not.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("band");
        QTest::newRow("blank and 4") << QByteArray("+WMBS: 4,0") << 4;
        QTest::newRow("7 directly") << QByteArray("+WMBS:7") << 7;
        QTest::newRow("lower case") << QByteArray("+wmbs: 2,1") << 2;
        QTest::newRow("digit 8") << QByteArray("+WMBS: 8") << -1;
        QTest::newRow("comma") << QByteArray("+WMBS: ,0") << -1;
        QTest::newRow("nothing") << QByteArray("+WMBS:") << -1;
        QTest::newRow("another answer") << QByteArray("#BAND: 3") << -1;
    }

    void bandQueryMarksTheDevicesBand()
    {
        QFETCH(QByteArray, answer);
        QFETCH(int, band);
        choosePort();
        console->setAnswer(QStringLiteral("at+wmbs?"), {answer, "OK"});
        QPointer<WindowBand> dialog = WindowBandInstance();
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Bands"));
        QCOMPARE(dialog->LabelBand()->text(), QStringLiteral("New setting will take place at next power-on"));
        // While the dialog stands open the terminal counts as closed; it is open again as soon as
        // the dialog has closed.
        QVERIFY(!window->TerminalIsOpen);
        // The query is sent from the event loop after show() has returned, so nothing is selected
        // yet and the test has time to click a band before the answer arrives.
        QCOMPARE(dialog->SelectedBand(), -1);
        dialog->RadioButtonBand(0)->click(); // replaced by what the answer names
        QTRY_COMPARE(device->receivedCount(QStringLiteral("at+wmbs?")), 1);
        QTRY_VERIFY(!CommandBusy);
        // An answer that names no band leaves the clicked band 0 in place; "+WMBS: 4,0" moves the
        // choice to 4.
        QCOMPARE(dialog->SelectedBand(), band >= 0 ? band : 0);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QVERIFY(window->TextAreaTerminal()->toPlainText().contains(QStringLiteral("at+wmbs?")));
        dialog->close();
        // Closing without confirming writes no band, yet the command that ends console access is
        // still sent, once.
        QCOMPARE(device->receivedCount(QStringLiteral("at+wmbs=")), 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at#kend")), 1);
        QVERIFY(window->TerminalIsOpen);
        QTRY_VERIFY(!dialog);
    }

    void bandConfirmWritesTheChoiceAndEndsConsoleAccess()
    {
        choosePort();
        // The application's flag and the simulator's state are set together, so that opening the
        // dialog finds trace output running and has something to switch off.
        TraceOutputOn = true;
        device->setTraceOn(true);
        QPointer<WindowBand> dialog = WindowBandInstance();
        dialog->show();
        QCOMPARE(device->receivedCount(QStringLiteral("at#troff")), 1);
        // The simulator starts with band 4. Waiting for it and for the end of the command keeps
        // the answer from overwriting the click that follows.
        QTRY_COMPARE(dialog->SelectedBand(), 4);
        QTRY_VERIFY(!CommandBusy);
        dialog->RadioButtonBand(6)->click();
        QCOMPARE(dialog->RadioButtonBand(6)->text(), QStringLiteral("DUAL 900 / 1900 MHz"));
        clickReleasingOutside(dialog->CanvasBand());
        QTRY_VERIFY(!dialog);
        QCOMPARE(console->band(), QStringLiteral("6"));
        const QStringList received = device->receivedCommands();
        QCOMPARE(received.filter(QStringLiteral("at+wmbs=")), QStringList{QStringLiteral("at+wmbs=6,0")});
        // The band has to be written while console access still lasts. If the closing command were
        // missing, its index would be -1 and this would fail as well.
        QVERIFY(received.indexOf(QStringLiteral("at#kend")) > received.indexOf(QStringLiteral("at+wmbs=6,0")));
        // The trace output went off at the opening and stays off.
        QCOMPARE(device->receivedCount(QStringLiteral("at#troff")), 1);
        QCOMPARE(device->receivedCount(QStringLiteral("at#tron")), 0);
        QVERIFY(!TraceOutputOn);
        QVERIFY(window->TerminalIsOpen);
    }

    void bandWithoutAnswerSelectsNothing()
    {
        choosePort();
        // Two silent answers are needed because an unanswered query is sent a second time; with
        // one, the repeat would be answered and a band selected.
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at+wmbs?"), 2));
        QPointer<WindowBand> dialog = WindowBandInstance();
        dialog->show();
        QTRY_COMPARE_WITH_TIMEOUT(device->receivedCount(QStringLiteral("at+wmbs?")), 2, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!CommandBusy, 5000);
        QCOMPARE(dialog->SelectedBand(), -1);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        // Confirming with nothing selected only ends console access.
        clickReleasingOutside(dialog->CanvasBand());
        QTRY_VERIFY(!dialog);
        QCOMPARE(device->receivedCount(QStringLiteral("at+wmbs=")), 0);
        QCOMPARE(device->receivedCount(QStringLiteral("at#kend")), 1);
    }

    void bandCloseWaitsForTheQueryUnderWay()
    {
        choosePort();
        // Delivers the answer in pieces of 4 bytes, 100 ms apart, which keeps the query busy long
        // enough for a close to fall into it.
        devsim::Fault slow = fault(devsim::Fault::Split, QStringLiteral("at+wmbs?"));
        slow.pieceSize = 4;
        slow.pieceDelayMs = 100;
        device->addFault(slow);
        QPointer<WindowBand> dialog = WindowBandInstance();
        dialog->show();
        // The query's answer takes about 400 ms; the close comes while it
        // is waited for.
        QObject context;
        // Both variables start with the value that fails the checks below, so the test cannot pass
        // if the callback never runs.
        bool busy = false;
        bool closed = true;
        testsupport::OnFirstCommand(device.get(), QStringLiteral("at+wmbs?"), &context, [&] {
            // The zero timer lets the notification return first, so the close happens from the
            // event loop while the query waits for its answer.
            QTimer::singleShot(0, &context, [&] {
                busy = CommandBusy;
                closed = dialog->close(); // refused now, done once the answer is in
            });
        });
        QTRY_VERIFY_WITH_TIMEOUT(busy, 10000);
        QVERIFY(!closed);
        // The test does not ask again: the refused close is remembered and carried out by the
        // window once the query has finished.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog, 5000);
        const QStringList received = device->receivedCommands();
        // The closing command comes last and the query was sent once, so the close neither cut the
        // query short nor made it repeat.
        QCOMPARE(received.last(), QStringLiteral("at#kend"));
        QCOMPARE(device->receivedCount(QStringLiteral("at+wmbs?")), 1);
    }

    void bandButtonOfTheConsoleOpensTheDialog()
    {
        choosePort();
        // The choice is made once the window has read the device's band.
        testsupport::WhenReady onceBandRead([this] { return shownBandWindow() && device->receivedCount(QStringLiteral("at+wmbs?")) > 0 && !CommandBusy; },
            [] {
                // The condition above has just found a visible window, so the result needs no null
                // check here.
                WindowBand *dialog = shownBandWindow();
                dialog->RadioButtonBand(1)->click();
                clickReleasingOutside(dialog->CanvasBand());
            });
        // Returns only after the dialog has closed, which is why the helper that makes the choice
        // must be set up beforehand and why the results can be checked straight after.
        window->CanvasTerminal_MouseUp(1);
        QCOMPARE(console->band(), QStringLiteral("1"));
        QCOMPARE(device->receivedCount(QStringLiteral("at#kend")), 1);
        QVERIFY(window->Canvas(1)->isEnabled());
        QVERIFY(window->TerminalIsOpen);
    }

    // ----- Sound test -----

    void soundCommands_data()
    {
        // Members 0 to 8 are tones 1 to 9, 9 and 10 the short and long beep, and 11 to 20 melodies
        // 1 to 10, so member 20 gives melody 20 - 10 = 10. Beeps and melodies carry the target, 0
        // for the buzzer or 1 for the speaker; tones do not. A member outside 0 to 20 gives an
        // empty command.
        QTest::addColumn<int>("member");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("command");
        QTest::newRow("tone 1, buzzer") << 0 << 0 << "at#tone1";
        QTest::newRow("tone 9, speaker: no target digit") << 8 << 1 << "at#tone9";
        QTest::newRow("short beep, buzzer") << 9 << 0 << "at#beep1,0";
        QTest::newRow("long beep, speaker") << 10 << 1 << "at#beep2,1";
        QTest::newRow("melody 1, speaker") << 11 << 1 << "at#melody1,1";
        QTest::newRow("melody 10, buzzer") << 20 << 0 << "at#melody10,0";
        QTest::newRow("no sound") << -1 << 0 << "";
        QTest::newRow("beyond the sounds") << 21 << 0 << "";
    }

    void soundCommands()
    {
        QFETCH(int, member);
        QFETCH(int, target);
        QFETCH(QString, command);
        QCOMPARE(WindowAudioTest::SoundCommand(member, target), command);
    }

    void soundTestOpensForTheDeviceModel_data()
    {
        // "Orvel R2" shows that the model code may carry more than the bare name. Any other code
        // here, the empty one included, is treated as a device without a buzzer.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("buzzer");
        QTest::newRow("Orvel") << "Orvel R2" << true;
        QTest::newRow("another model") << "Fenna" << false;
        QTest::newRow("no code") << "" << false;
    }

    void soundTestOpensForTheDeviceModel()
    {
        QFETCH(QString, code);
        QFETCH(bool, buzzer);
        DeviceTypeReply = code;
        QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
        QCOMPARE(WindowAudioTestInstance(), dialog.data());
        dialog->show();
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Audio Test"));
        // Nothing is chosen at first, so button 0, which plays, is disabled, while button 1, which
        // stops, can be used at once.
        QCOMPARE(dialog->RBIndex, -1);
        QVERIFY(!dialog->CanvasAudioTest(0)->isEnabled());
        QVERIFY(dialog->CanvasAudioTest(1)->isEnabled());
        QCOMPARE(dialog->RadioButtonTargetAt(0)->isChecked(), buzzer);
        QCOMPARE(dialog->RadioButtonTargetAt(1)->isChecked(), !buzzer);
        QCOMPARE(dialog->RadioButtonTargetAt(0)->isEnabled(), buzzer);
        QCOMPARE(dialog->RadioButtonTargetAt(1)->text(), QStringLiteral("Speaker"));
        QStringList captions;
        for (int member = 0; member <= 20; ++member) {
            QVERIFY(!dialog->RadioButtonSoundsAt(member)->isChecked());
            // The tones, members 0 to 8, need a buzzer. Beeps and melodies are offered for every
            // model, as they can go to the speaker.
            QCOMPARE(dialog->RadioButtonSoundsAt(member)->isEnabled(), member > 8 || buzzer);
            captions << dialog->RadioButtonSoundsAt(member)->text();
        }
        QCOMPARE(captions.at(0), QStringLiteral("Tone 1"));
        QCOMPARE(captions.at(8), QStringLiteral("Tone 9"));
        QCOMPARE(captions.at(9), QStringLiteral("Short Beep"));
        QCOMPARE(captions.at(10), QStringLiteral("Long Beep"));
        QCOMPARE(captions.at(11), QStringLiteral("Melody 1"));
        QCOMPARE(captions.at(20), QStringLiteral("Melody 10"));
        // The sound buttons are placed relative to their canvas, so the canvas position is added
        // to get the place within the window.
        QCOMPARE(dialog->RadioButtonSoundsAt(20)->geometry().topLeft() + dialog->CanvasAudio()->pos(), QPoint(190, 227));
        // Focus moves from "Melody 10" down to "Tone 1".
        QCOMPARE(nextFocusable(dialog->RadioButtonTargetAt(1)), dialog->RadioButtonSoundsAt(20));
        QCOMPARE(nextFocusable(dialog->RadioButtonSoundsAt(11)), dialog->RadioButtonSoundsAt(10));
        QCOMPARE(nextFocusable(dialog->RadioButtonSoundsAt(1)), dialog->RadioButtonSoundsAt(0));

        // Choosing a sound leaves the target group alone, and the reverse.
        if (buzzer) {
            dialog->RadioButtonTargetAt(1)->click();
            // Member 3 is a tone, which only the buzzer plays: the target returns to the buzzer
            // and the speaker is disabled. Choosing a melody with member 15 enables the speaker
            // again but does not bring back the earlier choice of it.
            dialog->RadioButtonSoundsAt(3)->click();
            QVERIFY(dialog->RadioButtonTargetAt(0)->isChecked());
            QVERIFY(!dialog->RadioButtonTargetAt(1)->isEnabled());
            dialog->RadioButtonSoundsAt(15)->click();
            QVERIFY(dialog->RadioButtonTargetAt(1)->isEnabled());
            QVERIFY(dialog->RadioButtonTargetAt(0)->isChecked());
        } else {
            dialog->RadioButtonSoundsAt(9)->click();
        }
        QVERIFY(dialog->CanvasAudioTest(0)->isEnabled());
        QCOMPARE(dialog->RBIndex, buzzer ? 15 : 9);
        dialog->close(); // no port: the close sends nothing and shows nothing
        QTRY_VERIFY(!dialog);
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QVERIFY(window->TerminalIsOpen);
    }

    void playSendsTheChosenSound_data()
    {
        QTest::addColumn<int>("member");
        QTest::addColumn<bool>("speaker");
        QTest::addColumn<QString>("sent");
        QTest::newRow("tone 9") << 8 << false << "at#tone9";
        QTest::newRow("long beep on the speaker") << 10 << true << "at#beep2,1";
        QTest::newRow("melody 10 on the buzzer") << 20 << false << "at#melody10,0";
    }

    void playSendsTheChosenSound()
    {
        QFETCH(int, member);
        QFETCH(bool, speaker);
        QFETCH(QString, sent);
        choosePort();
        // This model has a buzzer, which is then the target at the start; rows that want the
        // speaker have to click it after choosing the sound.
        DeviceTypeReply = QStringLiteral("Orvel");
        QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
        dialog->show();
        dialog->RadioButtonSoundsAt(member)->click();
        if (speaker)
            dialog->RadioButtonTargetAt(1)->click();
        // Playing starts on the press, with no release needed. The press handler returns only when
        // the command has been answered, so the checks that follow need no waiting.
        QTest::mousePress(dialog->CanvasAudioTest(0), Qt::LeftButton);
        QCOMPARE(console->sounds(), QStringList{sent});
        QVERIFY(window->TextAreaTerminal()->toPlainText().contains(sent));
        QVERIFY(dialog->isVisible());
        QVERIFY(!dialog->WaitingResponse);
        QVERIFY(dialog->CanvasAudio()->isEnabled());
        dialog->close();
        QTRY_VERIFY(!dialog);
        // Closing the window sends a stop of its own, without a target digit, after whatever was
        // played.
        QCOMPARE(console->sounds(), (QStringList{sent, QStringLiteral("at#melody0")}));
    }

    void stopSendsTheStopAndCloses()
    {
        choosePort();
        DeviceTypeReply = QStringLiteral("Quenda");
        QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
        dialog->show();
        QTest::mousePress(dialog->CanvasAudioTest(1), Qt::LeftButton);
        QTRY_VERIFY(!dialog);
        // This model has no buzzer, so the stop button's command names target 1. The window then
        // closes itself and sends the plain stop as a second command.
        QCOMPARE(console->sounds(), (QStringList{QStringLiteral("at#melody0,1"), QStringLiteral("at#melody0")}));
        // Once the window has closed, trace output is switched on at the device and the
        // application's flag agrees with it.
        QCOMPARE(device->receivedCount(QStringLiteral("at#tron")), 1);
        QVERIFY(TraceOutputOn);
        QVERIFY(window->TerminalIsOpen);
    }

    void pressesAndCloseWaitForTheOutstandingCommand()
    {
        choosePort();
        DeviceTypeReply = QStringLiteral("Orvel");
        // The command "at#beep1,0" goes unanswered, so playing stays outstanding until its
        // time-out and leaves a stretch in which to try the other actions.
        device->addFault(fault(devsim::Fault::Silence, QStringLiteral("at#beep1")));
        QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
        dialog->show();
        dialog->RadioButtonSoundsAt(9)->click();
        // Each flag starts with the opposite of what is expected, so a callback that never ran
        // would show up as a failure.
        bool closedWhileWaiting = true;
        bool waitingSeen = false;
        bool canvasEnabledWhileWaiting = true;
        // While the command waits for its answer.
        QObject context;
        testsupport::OnFirstCommand(device.get(), QStringLiteral("at#beep1"), &context, [&] {
            // Runs inside the wait that the outer press on the play button is in, because that
            // wait keeps the event loop going.
            QTimer::singleShot(0, &context, [&] {
                waitingSeen = dialog->WaitingResponse;
                canvasEnabledWhileWaiting = dialog->CanvasAudio()->isEnabled();
                QTest::mousePress(dialog->CanvasAudioTest(0), Qt::LeftButton);
                QTest::mousePress(dialog->CanvasAudioTest(1), Qt::LeftButton);
                closedWhileWaiting = dialog->close();
                // Called directly, since the disabled canvas would not let a click through. The
                // handler has to restore member 9 itself, or the display and RBIndex would no
                // longer match the command under way.
                dialog->RadioButtonSounds_Action(12); // a changed choice is put back
            });
        });
        // Returns only after the time-out, by which point the callback has run and its flags are
        // filled.
        QTest::mousePress(dialog->CanvasAudioTest(0), Qt::LeftButton);
        QVERIFY(waitingSeen);
        QVERIFY(!canvasEnabledWhileWaiting);
        QVERIFY(!closedWhileWaiting);
        QVERIFY(dialog);
        QCOMPARE(dialog->RBIndex, 9);
        QVERIFY(dialog->RadioButtonSoundsAt(9)->isChecked());
        // The simulated console recorded no sound because the silenced command never reached it;
        // that the device did receive it, once, is checked separately below.
        QCOMPARE(console->sounds(), QStringList());
        QCOMPARE(device->receivedCount(QStringLiteral("at#beep1")), 1);
        // Neither the stop button nor the refused close sent anything while the command was
        // outstanding.
        QCOMPARE(device->receivedCount(QStringLiteral("at#melody0")), 0);
        QVERIFY(MessageBox::shownTexts().isEmpty()); // the time-out passes silently
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    void playWithoutPortReportsIt()
    {
        // choosePort() is left out on purpose here, so there is no port and playing has to fail
        // before anything is sent.
        DeviceTypeReply = QStringLiteral("Orvel");
        QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
        dialog->show();
        dialog->RadioButtonSoundsAt(0)->click();
        QTest::mousePress(dialog->CanvasAudioTest(0), Qt::LeftButton);
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Unable to open the local port or device is not connected")});
        QVERIFY(dialog->isVisible());
        // The failure must release the waiting state as well, or the window could not be closed
        // afterwards.
        QVERIFY(!dialog->WaitingResponse);
        QVERIFY(device->receivedCommands().isEmpty());
        dialog->close();
        QTRY_VERIFY(!dialog);
    }

    void errorReplyToPlayIsReportedByTheEngine()
    {
        choosePort();
        DeviceTypeReply = QStringLiteral("Orvel");
        // Given without a number, the fault still catches "at#tone3", the command for member 2.
        devsim::Fault error = fault(devsim::Fault::ErrorLine, QStringLiteral("at#tone"));
        error.text = "ERROR";
        device->addFault(error);
        QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
        dialog->show();
        dialog->RadioButtonSoundsAt(2)->click();
        QTest::mousePress(dialog->CanvasAudioTest(0), Qt::LeftButton);
        // Exactly one message is expected, with the device's error text on its second line; the
        // dialog must not add a report of its own.
        QCOMPARE(MessageBox::shownTexts(), QStringList{QStringLiteral("Local Port Error\r\nERROR")});
        QVERIFY(!dialog->WaitingResponse);
        QCOMPARE(dialog->RBIndex, 2);
        dialog->close();
        QTRY_VERIFY(!dialog);
    }
};

// Supplies main() with a QApplication and runs the slots above. The moc output is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPerrowDialogs)
#include "tst_perrow_dialogs.moc"
