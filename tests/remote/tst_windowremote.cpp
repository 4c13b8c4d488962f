// The remote opening window: preparation, confirm rule, key filter, outcome.
#include "corvane/records/MainModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/remote/RemoteTests.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace MainModule;

namespace {
// The request has to be in the main window before Event_Activate runs, because the activation
// fills, locks and judges the fields by it. The activation is called directly, so no event loop is
// needed. The pointer is good only until the window closes itself by confirm, cancel or Escape.
WindowRemote *prepared(const QString &request)
{
    WindowMainInstance()->RequestOpening = request;
    WindowRemote *window = WindowRemoteInstance();
    window->Event_Activate();
    return window;
}
// Index 1 of the button array is confirm and index 0 is cancel. The enabled state is the window's
// own verdict on both fields together.
bool confirmEnabled(WindowRemote *window) { return window->CanvasRemote(1)->isEnabled(); }
} // namespace

// Apart from webIdRule, the tests build a RemoteFixture first, since they read and write globals
// such as WebID, WebPassword, ConnectionMode and FirmwareVersion. Several expect WebID to start
// empty. Tests that do not confirm or escape end by releasing cancel, so that no prepared window
// is left for the next one.
class TestWindowRemote : public QObject {
    Q_OBJECT
private slots:
    // The rows sit on both sides of each limit. A download takes four characters whatever the
    // firmware, and so does an upload from firmware 5 on. An upload below 5 wants 30 digits.
    void webIdRule_data()
    {
        QTest::addColumn<QString>("webId");
        QTest::addColumn<QString>("request");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("valid");
        const QString digits30(30, QLatin1Char('3'));
        QTest::newRow("download, 3") << "123" << "Download" << "4.99" << false;
        // Firmware 4.99 does not bring in the 30 digit rule here, because the request is a
        // download.
        QTest::newRow("download, 4") << "1234" << "Download" << "4.99" << true;
        QTest::newRow("upload at 5, 4") << "abcd" << "Upload" << "5.00" << true;
        // An empty version text is judged like firmware 5, so four letters are enough.
        QTest::newRow("upload, empty firmware") << "abcd" << "Upload" << "" << true;
        QTest::newRow("below 5, 29 digits") << QString(29, QLatin1Char('3')) << "UploadAndExit" << "4.99" << false;
        // 29 digits and one letter make 30 characters, so the length is right and the letter alone
        // makes it invalid.
        QTest::newRow("below 5, 30 with a letter") << QString(29, QLatin1Char('3')) + "a" << "UploadAndExit" << "4.99" << false;
        QTest::newRow("below 5, 30 digits") << digits30 << "UploadAndExit" << "4.99" << true;
        // Ten digits three times over make 30. The row uses Upload where the rows above use
        // UploadAndExit, which shows that both uploads follow the same rule.
        QTest::newRow("below 5, every digit") << QStringLiteral("0123456789").repeated(3) << "Upload" << "4.99" << true;
    }
    void webIdRule()
    {
        QFETCH(QString, webId);
        QFETCH(QString, request);
        QFETCH(QString, firmware);
        QFETCH(bool, valid);
        // The rule takes all it needs as arguments, so no window or fixture is built for it.
        QCOMPARE(IsValidRemoteWebID(webId, request, firmware), valid);
    }

    // Walks one window from invalid to valid and back, then confirms. The same window serves
    // throughout, so a Return that closed it too early would break the steps that follow.
    void downloadNeedsFourCharacters()
    {
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        QVERIFY(window->TextFieldWebID()->text().isEmpty());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("5827"));
        // Five keys are sent, but the blank and the hyphen are swallowed. That leaves 123, one
        // character short of the four a download needs.
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("1 2-3"));
        QCOMPARE(window->TextFieldWebID()->text(), QStringLiteral("123"));
        QVERIFY(!confirmEnabled(window));
        QCOMPARE(window->TextFieldWebID()->palette().color(QPalette::Base), QColor(0xEE, 0xCC, 0x66));
        // Return with an invalid Web ID: nothing is stored, the window stays.
        QTest::keyClick(window->TextFieldWebID(), Qt::Key_Return);
        QVERIFY(WebID.isEmpty());
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("4"));
        QVERIFY(confirmEnabled(window));
        QCOMPARE(window->TextFieldWebID()->palette().color(QPalette::Base), QColor(Qt::white));
        // setText goes past the key filter and still has to be judged. Three characters in the
        // password turn confirm off although the Web ID 1234 is valid, so both fields must hold.
        window->TextFieldKOpen()->setText(QStringLiteral("582"));
        QVERIFY(!confirmEnabled(window));
        // 5829 differs from the offered 5827, so the comparison below can tell a typed password
        // from the one offered.
        window->TextFieldKOpen()->setText(QStringLiteral("5829"));
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCOMPARE(WebID, QStringLiteral("1234"));
        QCOMPARE(WebPassword, QStringLiteral("5829"));
        // A confirmation is stored twice, in the globals and in the main window's own copies, and
        // the two must agree.
        QCOMPARE(fixture.window()->WebIDbyUser, WebID);
        QCOMPARE(fixture.window()->KOpenPasswordByUser, WebPassword);
    }

    void uploadFromLocalModeOffersTheDeviceRecord()
    {
        RemoteFixture fixture;
        // The last two fields of the device record are the password, 4321, and the Web ID, 778899.
        fixture.openInFileMode(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39,0,,4321,778899\r"));
        // Set after the file is opened and before the window is prepared. With the same record in
        // File mode the Web ID would not be offered.
        ConnectionMode = 2;
        WindowRemote *window = prepared(QStringLiteral("Upload"));
        QCOMPARE(window->TextFieldWebID()->text(), QStringLiteral("778899"));
        QVERIFY(!window->TextFieldWebID()->isEnabled());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("4321"));
        // 778899 has six digits, so confirm is on only because the 30 digit rule for firmware
        // below 5 does not apply here.
        QVERIFY(confirmEnabled(window));
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }

    // An upload from File mode: the Web ID is typed, even when the file's
    // device record holds one, and the factory password is offered.
    void uploadFromFileModeAsksForTheWebId()
    {
        RemoteFixture fixture;
        fixture.openInFileMode(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39,0,,4321,778899\r"));
        // With 5.00 the four letters typed below are enough. Under 4.99 abcd would be refused.
        FirmwareVersion = QStringLiteral("5.00");
        WindowRemote *window = prepared(QStringLiteral("Upload"));
        QVERIFY(window->TextFieldWebID()->text().isEmpty());
        QVERIFY(window->TextFieldWebID()->isEnabled());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("5827"));
        // The offered password is valid already, so it is the empty Web ID that keeps confirm off.
        QVERIFY(!confirmEnabled(window));
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("abcd"));
        QVERIFY(confirmEnabled(window));
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }

    // Releasing the cancel button stores nothing; releasing the confirm
    // button stores both fields.
    void buttonsCancelAndConfirm()
    {
        RemoteFixture fixture;
        // Cancel has to come first. Both rounds share one fixture, and after a confirm the globals
        // would hold 4455 and 5829 where the cancel round expects them empty.
        for (const int index : {0, 1}) {
            WindowRemote *window = prepared(QStringLiteral("Download"));
            window->TextFieldWebID()->setText(QStringLiteral("4455"));
            window->TextFieldKOpen()->setText(QStringLiteral("5829"));
            // Both fields are valid in either round, so the button released decides what is
            // stored, not the rule.
            QVERIFY(confirmEnabled(window));
            window->CanvasRemote_MouseUp(window->CanvasRemote(index), 1, 1);
            // The window closed itself; the next use opens a new one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(WebID, index == 1 ? QStringLiteral("4455") : QString());
            QCOMPARE(WebPassword, index == 1 ? QStringLiteral("5829") : QString());
            QCOMPARE(fixture.window()->KOpenPasswordByUser, WebPassword);
            QCOMPARE(fixture.window()->WebIDbyUser, WebID);
        }
    }

    // A device record without a Web ID: the Web ID last confirmed is
    // offered, locked, with the record's password.
    void uploadWithoutStoredWebIdOffersTheLastConfirmed()
    {
        RemoteFixture fixture;
        // The record ends right after the comma that follows 4321, so its Web ID field is present
        // but empty.
        fixture.openInFileMode(QStringLiteral("Orvel"), QStringLiteral("Y001,DEVICE,,+39,0,,4321,\r"));
        ConnectionMode = 3;
        FirmwareVersion = QStringLiteral("5");
        // Stands for an earlier confirmation. It must be set before prepared, which reads it while
        // filling the field.
        WebID = QStringLiteral("445566");
        WindowRemote *window = prepared(QStringLiteral("UploadAndExit"));
        QCOMPARE(window->TextFieldWebID()->text(), QStringLiteral("445566"));
        QVERIFY(!window->TextFieldWebID()->isEnabled());
        QCOMPARE(window->TextFieldKOpen()->text(), QStringLiteral("4321"));
        QVERIFY(confirmEnabled(window));
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }

    // The keys that reach either field: letters A to Z and a to z and the
    // digits; blanks, punctuation and other letters are swallowed.
    void keyFilter_data()
    {
        QTest::addColumn<bool>("webIdField");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        for (const bool webId : {true, false}) {
            const char *field = webId ? "Web ID" : "password";
            // The temporary QByteArray lives until the end of the statement, and newRow copies the
            // name, so the row keeps no dangling pointer.
            QTest::newRow(QByteArray(field).append(", range ends").constData()) << webId << "aAzZ09" << "aAzZ09";
            // Up to 30 characters for the Web ID, 10 for the password.
            const int limit = webId ? 30 : 10;
            // For the Web ID 31 sevens are typed and 30 stay, for the password 11 are typed and 10
            // stay.
            QTest::newRow(QByteArray(field).append(", one over the limit").constData())
                << webId << QString(limit + 1, QLatin1Char('7')) << QString(limit, QLatin1Char('7'));
            // The accented e and the AE ligature are letters to Unicode, so a filter built on
            // QChar::isLetter would let them through. The f between them is a character of its
            // own, as the escape takes exactly four hex digits.
            QTest::newRow(QByteArray(field).append(", swallowed").constData())
                << webId << QStringLiteral("a b-c_d.e@\u00e9f\u00c6") << "abcdef";
        }
    }
    void keyFilter()
    {
        QFETCH(bool, webIdField);
        QFETCH(QString, typed);
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        QLineEdit *field = webIdField ? window->TextFieldWebID() : window->TextFieldKOpen();
        // The password field starts with the offered 5827, which would take up four of its ten
        // places.
        field->clear();
        for (const QChar c : typed) {
            // Each key as the keyboard sends it, with its text.
            const Qt::Key key = c.isLetterOrNumber() && c.unicode() < 128 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
            // Characters outside ASCII letters and digits arrive as Key_unknown with their text,
            // so the key code alone does not tell what was typed. sendEvent delivers at once,
            // which lets the event live on the stack.
            QKeyEvent press(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        QTEST(field->text(), "kept");
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }

    // Enter, as Return, confirms once the rule holds; a password that holds
    // other characters than letters and digits (a paste) keeps confirm off.
    void enterConfirmsAndPastedPasswordIsJudged()
    {
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        window->TextFieldWebID()->setText(QStringLiteral("4455"));
        // setText stands for the paste, as it does not pass the key filter. The text has five
        // characters, so the hyphen is what makes it invalid and not the length.
        window->TextFieldKOpen()->setText(QStringLiteral("58-27"));
        QVERIFY(!confirmEnabled(window));
        QCOMPARE(window->TextFieldKOpen()->palette().color(QPalette::Base), QColor(0xEE, 0xCC, 0x66));
        QCOMPARE(window->TextFieldWebID()->palette().color(QPalette::Base), QColor(Qt::white));
        // The keypad sends Key_Enter where the main key sends Key_Return, so this is a separate
        // path to the same confirm.
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(WebID.isEmpty());
        window->TextFieldKOpen()->setText(QStringLiteral("5827"));
        QVERIFY(confirmEnabled(window));
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(WebID, QStringLiteral("4455"));
        QCOMPARE(WebPassword, QStringLiteral("5827"));
        QCOMPARE(fixture.window()->WebIDbyUser, WebID);
    }

    // The help line under the fields names the control under the pointer;
    // a locked Web ID field gives none. The buttons show their pointer-over
    // face, the confirm button only while it can be pressed.
    void hoverHelp()
    {
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        // The faces are compared by pointer further down. If the pictures were not loaded, two
        // null pointers would count as equal and those checks would prove nothing.
        QVERIFY(Confirm_O() && Confirm_N() && FileCancel_O() && FileCancel_N());
        QLabel *help = window->LabelRemotePrompt();
        window->TextFieldWebID_MouseEnter(window->TextFieldWebID());
        QCOMPARE(help->text(), QStringLiteral("WEB ID"));
        window->TextFieldWebID_MouseExit(window->TextFieldWebID());
        QVERIFY(help->text().isEmpty());
        window->TextFieldKOpen_MouseEnter(window->TextFieldKOpen());
        QCOMPARE(help->text(), QStringLiteral("Device Password"));
        window->TextFieldKOpen_MouseExit(window->TextFieldKOpen());
        window->CanvasRemote_MouseEnter(window->CanvasRemote(0));
        QCOMPARE(help->text(), QStringLiteral("Cancel"));
        QCOMPARE(window->CanvasRemote(0)->Backdrop(), FileCancel_O());
        window->CanvasRemote_MouseExit(window->CanvasRemote(0));
        QCOMPARE(window->CanvasRemote(0)->Backdrop(), FileCancel_N());
        // Also over the confirm button while it is disabled, which keeps
        // its plain face.
        QVERIFY(!confirmEnabled(window));
        window->CanvasRemote_MouseEnter(window->CanvasRemote(1));
        QCOMPARE(help->text(), QStringLiteral("Confirm"));
        QCOMPARE(window->CanvasRemote(1)->Backdrop(), Confirm_N());
        window->CanvasRemote_MouseExit(window->CanvasRemote(1));
        QVERIFY(help->text().isEmpty());
        // 30 digits satisfy the rule for any request and firmware, so confirm is sure to come on.
        window->TextFieldWebID()->setText(QString(30, QLatin1Char('7')));
        window->TextFieldKOpen()->setText(QStringLiteral("5827"));
        QVERIFY(confirmEnabled(window));
        window->CanvasRemote_MouseEnter(window->CanvasRemote(1));
        QCOMPARE(window->CanvasRemote(1)->Backdrop(), Confirm_O());
        window->CanvasRemote_MouseExit(window->CanvasRemote(1));
        QCOMPARE(window->CanvasRemote(1)->Backdrop(), Confirm_N());
        // A download leaves the field open, so the test locks it by hand to get the state an
        // upload can bring.
        window->TextFieldWebID()->setEnabled(false);
        window->TextFieldWebID_MouseEnter(window->TextFieldWebID());
        QVERIFY(help->text().isEmpty());
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }

    void escapeKeepsThePreviousConfirmation()
    {
        RemoteFixture fixture;
        WebID = QStringLiteral("1111");
        WebPassword = QStringLiteral("2222");
        WindowRemote *window = prepared(QStringLiteral("Download"));
        // Five characters are valid for a download, so it is Escape and not the rule that keeps
        // 98765 from being stored.
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("98765"));
        QTest::keyClick(window->TextFieldWebID(), Qt::Key_Escape);
        // The main window's copies are empty after Escape, while the globals keep the earlier
        // values, which a later upload can offer again.
        QVERIFY(fixture.window()->WebIDbyUser.isEmpty());
        QVERIFY(fixture.window()->KOpenPasswordByUser.isEmpty());
        QCOMPARE(WebID, QStringLiteral("1111"));
        QCOMPARE(WebPassword, QStringLiteral("2222"));
    }

    void reactivationReplacesTypedText()
    {
        RemoteFixture fixture;
        WindowRemote *window = prepared(QStringLiteral("Download"));
        QTest::keyClicks(window->TextFieldWebID(), QStringLiteral("abcdef"));
        // The request is still Download, so the second activation prepares the fields afresh and
        // drops the typed text.
        window->Event_Activate();
        QVERIFY(window->TextFieldWebID()->text().isEmpty());
        QCOMPARE(window->windowTitle(), QStringLiteral("Remote"));
        window->CanvasRemote_MouseUp(window->CanvasRemote(0), 1, 1);
    }
};

REMOTE_TEST(TestWindowRemote)
#include "tst_windowremote.moc"
