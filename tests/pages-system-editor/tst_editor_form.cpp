// The System form through the window: what its controls hold once the window
// has opened, the edit marks, the clean-ups on leaving a field, the menus,
// the Twitter fields and link, the confirm checks and the layout.
#include "tests/pages-system/SystemFixture.h"
#include "tests/support/WhenReady.h"

#include "corvane/pages/system/SystemRecords.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Network.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace systemtest;
namespace K = ModuleDynamicConstant;

namespace {

// Returns the data() text of each action in menu order. A QCOMPARE against the result therefore
// fixes the entries, their number and their order at once.
QStringList Tags(const QMenu &menu)
{
    QStringList tags;
    for (const QAction *item : menu.actions())
        tags << item->data().toString();
    return tags;
}

// Finds an entry by its data() text and returns the first match, or nullptr if the menu has none.
// The action belongs to the menu, so the pointer must be used before that menu goes out of scope.
QAction *Item(QMenu &menu, const QString &tag)
{
    for (QAction *item : menu.actions()) {
        if (item->data().toString() == tag)
            return item;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and calls init() before each test
// and before each row of a _data table. One window serves all tests, so a test that disables or
// hides a control has to put it back.
class TestSystemEditorForm : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        WriteFolder();
        // Set before the window opens, so that anything asking for the network while it opens gets
        // the same answer that init() gives to each test.
        platform::SetNetworkAnswerForTests(0);
        OpenWindow();
        // openedControls() reads controls of several forms without a Show() first, so their pages
        // must exist before the first test runs.
        Window()->BuildAllPages();
    }
    // Brings back a known state before each test or data row. The clean-up tests compare
    // BeepCount() with fixed numbers, and editMenu() expects no Paste entry at first, so the
    // clipboard has to be empty here. The network answer is set again because a failed check in
    // twitterLink() returns before that test puts it back.
    void init()
    {
        Reset();
        AddRows(Records5());
        QGuiApplication::clipboard()->clear();
        platform::SetNetworkAnswerForTests(0);
    }

    void openedControls();
    void layoutLimitsAndOrder();
    void typedKeysGoThroughTheFilters();
    void popupEditMark();
    void shownRecordLeavesNoMark();
    void phoneCleanUp_data();
    void phoneCleanUp();
    void portCleanUp_data();
    void portCleanUp();
    void emailAndIftttPhoneCleanUp();
    void twoFailingFieldsSettle();
    void editMenu();
    void copyMenuAndReadOnlyFields();
    void tagPasteKeepsFocus();
    void twitterButtonFollowsFields();
    void twitterLink();
    void deviceDescriptionByFirmware();
    void validators();
};

void TestSystemEditorForm::openedControls()
{
    WindowMain *w = Window();
    QCOMPARE(w->ComboSystemDeviceEditClock()->count(), 2);
    QCOMPARE(w->ComboSystemDeviceEditClock()->itemText(0), K::KClockDisabled(MainModule::Language));
    QCOMPARE(w->ComboSystemDeviceEditClock()->itemText(1), K::KClockEnabled(MainModule::Language));
    // Days, hours and minutes. The minute popup goes in steps of five: 12 entries, of which the
    // last, index 11, reads 55.
    const int counts[3] = {45, 24, 12};
    for (int index = 0; index < 3; ++index)
        QCOMPARE(w->ComboSystemPop3EditTime(index)->count(), counts[index]);
    QCOMPARE(w->ComboSystemPop3EditTime(0)->itemText(0), QStringLiteral(" 00 ") + K::KDay(MainModule::Language));
    QCOMPARE(w->ComboSystemPop3EditTime(2)->itemText(11), QStringLiteral(" 55 m"));

    // Every caption of the forms from its own key.
    const QString &l = MainModule::Language;
    // Some captions share a key on purpose of the table: the POP3 password takes the SMTP password
    // text, and the phone labels of both IFTTT forms take the device phone text. A change to one
    // of these texts shows in several forms.
    const QList<QPair<QLabel *, QString>> captions = {
        {w->LblSystemApnEdit(), K::KTooltipEditSystemAPN(l)},
        {w->LblSystemApnEditUser(), K::KTooltipEditSystemApnUser(l)},
        {w->LblSystemApnEditPassword(), K::KTooltipEditSystemApnPassword(l)},
        {w->LblSystemSmtpEdit(), K::KTooltipEditSystemSMTP(l)},
        {w->LblSystemSmtpEditPort(), K::KTooltipEditSystemSmtpPort(l)},
        {w->LblSystemSmtpEditUser(), K::KTooltipEditSystemSmtpUser(l)},
        {w->LblSystemSmtpEditPassword(), K::KTooltipEditSystemSmtpPassword(l)},
        {w->LblSystemPop3Edit(), K::KTooltipEditSystemPOP3(l)},
        {w->LblSystemPop3EditPort(), K::KTooltipEditSystemPop3Port(l)},
        {w->LblSystemPop3EditUser(), K::KTooltipEditSystemPop3User(l)},
        {w->LblSystemPop3EditPassword(), K::KTooltipEditSystemSmtpPassword(l)},
        {w->LblSystemPop3EditTime(), K::KTooltipEditSystemPop3Time(l)},
        {w->LblSystemTwitterEditAccount(), K::KTooltipEditSystemTwitterAccount(l)},
        {w->LblSystemTwitterEditShortCode(), K::KTooltipEditSystemTwitterShortCode(l)},
        {w->LblSystemIFTTTEditPhone(), K::KTooltipEditSystemDevicePhone(l)},
        {w->LblSystemIFTTTEditEmail(), K::KTooltipEditSystemDeviceEmail(l)},
        {w->LblSystemIFTTTEditPhoneV500(), K::KTooltipEditSystemDevicePhone(l)},
        {w->LblSystemIFTTTEditEmailSenderV500(), K::KTooltipEditSystemIFTTTEmailSenderV500(l)},
        {w->LblSystemIFTTTEditEmailCCV500(), K::KTooltipEditSystemIFTTTEmailCCV500(l)},
        {w->LblSystemIFTTTEditTagV500(), K::KTooltipEditSystemIFTTTTagV500(l)},
    };
    // The object name is the failure message, since the line number is the same for each pair in
    // the loop.
    for (const auto &caption : captions)
        QVERIFY2(caption.first->text() == caption.second, qPrintable(caption.first->objectName()));
    QCOMPARE(w->CBSystemIFTTTEditTrace()->text(), K::KTooltipEditSystemIFTTTTrace(l));
    const QList<QPair<QLabel *, QString>> descriptions = {
        {w->LblSystemAPNDescription(), K::KDescriptionSystemAPN(l)},
        {w->LblSystemSmtpDescription(), K::KDescriptionSystemSMTP(l)},
        {w->LblSystemPop3Description(), K::KDescriptionSystemPOP3(l)},
        {w->LblSystemRemoteTraceDescription(), K::KDescriptionSystemTracing(l)},
        {w->LblSystemIFTTTDescription(), K::KDescriptionSystemIFTTT(l)},
        {w->LblSystemIFTTTDescriptionV500(), K::KDescriptionSystemIFTTTv500(l)},
    };
    // Descriptions are compared after ScreenLines(), unlike the captions above, which must equal
    // their text as it stands.
    for (const auto &description : descriptions)
        QVERIFY2(description.first->text() == SystemRecords::ScreenLines(description.second),
                 qPrintable(description.first->objectName()));

    // The design texts are gone, the captions in the language.
    QVERIFY(w->TFSystemSmtpEditPort()->text().isEmpty());
    QCOMPARE(w->LblSystemPop3EditPassword()->text(), w->LblSystemSmtpEditPassword()->text());
    QCOMPARE(w->LblSystemDeviceEditName()->text(), K::KTooltipEditSystemID(MainModule::Language));
    QCOMPARE(w->CBSystemRemoteTraceEN()->text(), K::KTooltipEditSystemRemoteTraceEnable(MainModule::Language));
    QCOMPARE(w->LblGroupSystemPrompt1()->text(), K::KTooltipSystem(MainModule::Language));
    for (QLineEdit *hidden : {w->TFSystemDeviceEditID(), w->TFSystemApnEditID(), w->TFSystemTwitterEditID(),
                              w->TFSystemIFTTTEditIDv500()}) {
        // isHidden() is true only for a widget that is hidden itself. isVisible() would also be
        // false for an ordinary field on a page that is not on show, and so would prove nothing
        // here.
        QVERIFY(hidden->isHidden());
        QVERIFY(hidden->text().isEmpty());
    }
}

void TestSystemEditorForm::layoutLimitsAndOrder()
{
    WindowMain *w = Window();
    QCOMPARE(w->TFSystemDeviceEditName()->maxLength(), 20);
    QCOMPARE(w->TFSystemDeviceEditPassword()->maxLength(), 10);
    QCOMPARE(w->TFSystemDeviceEditEmail()->maxLength(), 50);
    QCOMPARE(w->TFSystemDeviceEditWebID()->maxLength(), 30);
    QCOMPARE(w->TFSystemApnEditUser()->maxLength(), 25);
    QCOMPARE(w->TFSystemSmtpEditPort()->maxLength(), 5);
    // The mail forms differ in the user: 50 characters for SMTP, 25 for POP3.
    QCOMPARE(w->TFSystemSmtpEditUser()->maxLength(), 50);
    QCOMPARE(w->TFSystemPop3EditUser()->maxLength(), 25);
    QCOMPARE(w->TFSystemTwitterEditAccount()->maxLength(), 30);
    QCOMPARE(w->TFSystemIFTTTEditTagV500()->maxLength(), 25);
    for (QLineEdit *secret : {w->TFSystemDeviceEditPassword(), w->TFSystemApnEditPassword(),
                              w->TFSystemSmtpEditPassword(), w->TFSystemPop3EditPassword()})
        QCOMPARE(secret->echoMode(), QLineEdit::Password);
    QVERIFY(w->TFSystemDeviceEditWebID()->isReadOnly());
    // Only the Tab bit is tested. The field may still take the focus by a click, which is a way to
    // select its text for Copy.
    QVERIFY(!(w->TFSystemDeviceEditWebID()->focusPolicy() & Qt::TabFocus));
    QVERIFY(!(w->TFSystemTwitterEditAccount()->focusPolicy() & Qt::TabFocus));
    // With NoFocus a click on the button leaves the keyboard focus where it was, so the field
    // being edited is not left by pressing it.
    QCOMPARE(w->ButtonSystemTwitterRegistration()->focusPolicy(), Qt::NoFocus);
    QVERIFY(w->CBSystemIFTTTEditTrace()->isChecked()); // ticked in the layout

    // Tab runs down the Device form: name, phone, e-mail, password, clock.
    QCOMPARE(w->TFSystemDeviceEditName()->nextInFocusChain(), w->TFSystemDeviceEditPhone());
    QCOMPARE(w->TFSystemDeviceEditPhone()->nextInFocusChain(), w->TFSystemDeviceEditEmail());
    QCOMPARE(w->TFSystemDeviceEditEmail()->nextInFocusChain(), w->TFSystemDeviceEditPassword());
    QCOMPARE(w->TFSystemDeviceEditPassword()->nextInFocusChain(), w->ComboSystemDeviceEditClock());
    // and down the V500 IFTTT form by rows, not by record columns.
    QCOMPARE(w->TFSystemIFTTTEditPhoneV500()->nextInFocusChain(), w->TFSystemIFTTTEditEmailSenderV500());
    QCOMPARE(w->TFSystemIFTTTEditEmailCCV500()->nextInFocusChain(), w->TFSystemIFTTTEditTagV500());

    // Form places are window places: the name field at 425, 130.
    const QPoint name = w->TFSystemDeviceEditName()->mapTo(w, QPoint(0, 0));
    QCOMPARE(name, QPoint(425, 130));
}

// QTest::keyClicks() sends key events, so each character meets the key filter of its field. The
// other tests use setText(), which goes past that filter and can put in text that could not be
// typed.
void TestSystemEditorForm::typedKeysGoThroughTheFilters()
{
    WindowMain *w = Window();
    Show("Y001");
    QLineEdit *phone = w->TFSystemDeviceEditPhone();
    phone->clear();
    // A digit is refused while the field is empty. In the next keys the plus is taken as first
    // character, then 3 and 9, while the letter and the hash after the plus are dropped, which
    // gives "+39".
    QTest::keyClicks(phone, QStringLiteral("5"));
    QCOMPARE(phone->text(), QString());
    QTest::keyClicks(phone, QStringLiteral("+3a#9"));
    QCOMPARE(phone->text(), QStringLiteral("+39"));
    QLineEdit *name = w->TFSystemDeviceEditName();
    name->clear();
    QTest::keyClicks(name, QStringLiteral("a,b\"c~d"));
    QCOMPARE(name->text(), QStringLiteral("abcd"));

    // The IFTTT phones of both forms take a number only, as the device's.
    MainModule::FirmwareVersion = QStringLiteral("4.99");
    Show("Y007");
    MainModule::FirmwareVersion = QStringLiteral("5");
    Show("Y007");
    for (QLineEdit *ifttt : {w->TFSystemIFTTTEditPhone(), w->TFSystemIFTTTEditPhoneV500()}) {
        ifttt->clear();
        QTest::keyClicks(ifttt, QStringLiteral("+3a,#9"));
        QCOMPARE(ifttt->text(), QStringLiteral("+39"));
    }

    // Tab order of the mail forms: server, port, user, password (and the
    // three poll-time popups on the POP3 form).
    QCOMPARE(w->TFSystemSmtpEdit()->nextInFocusChain(), w->TFSystemSmtpEditPort());
    QCOMPARE(w->TFSystemSmtpEditUser()->nextInFocusChain(), w->TFSystemSmtpEditPassword());
    QCOMPARE(w->TFSystemPop3EditPassword()->nextInFocusChain(), w->ComboSystemPop3EditTime(0));
    QCOMPARE(w->ComboSystemPop3EditTime(1)->nextInFocusChain(), w->ComboSystemPop3EditTime(2));
}

void TestSystemEditorForm::popupEditMark()
{
    WindowMain *w = Window();
    Show("Y001");
    QComboBox *clock = w->ComboSystemDeviceEditClock();
    // Sets a known starting row. This may raise the mark itself, so the mark is cleared only
    // afterwards.
    clock->setCurrentIndex(0);
    MainModule::RowEditPending = false;
    // Called by hand, because setCurrentIndex() moves no focus and the handler would not run by
    // itself.
    w->ComboSystemDeviceEditClock_GotFocus(clock);
    clock->setCurrentIndex(0);
    QVERIFY(!MainModule::RowEditPending);
    clock->setCurrentIndex(1);
    QVERIFY(MainModule::RowEditPending);
    clock->setCurrentIndex(0); // back to the shown row: the mark stays
    QVERIFY(MainModule::RowEditPending);

    // After a sub-panel switch any change of an enabled popup counts.
    MainModule::PreviousComboText = clock->currentText();
    Show("Y004");
    QVERIFY(MainModule::PreviousComboText.isEmpty());
    MainModule::RowEditPending = false;
    // The record shown has 0 hours, so index 3 is a real change. Setting the index a popup already
    // has emits no signal and could raise no mark.
    w->ComboSystemPop3EditTime(1)->setCurrentIndex(3);
    QVERIFY(MainModule::RowEditPending);

    // A disabled popup raises no mark.
    MainModule::RowEditPending = false;
    // The index does change here: the record shows 05 minutes, which is index 1, and index 4 is 20
    // minutes. Only the disabled state keeps the mark down. The popup is enabled again before the
    // check, because a failed QVERIFY returns at once and would leave it disabled for later tests.
    w->ComboSystemPop3EditTime(2)->setEnabled(false);
    w->ComboSystemPop3EditTime(2)->setCurrentIndex(4);
    w->ComboSystemPop3EditTime(2)->setEnabled(true);
    QVERIFY(!MainModule::RowEditPending);

    // The remote trace box marks on every click.
    Show("Y005");
    // click() emits the clicked signal as a mouse click would, whereas setChecked() would only
    // change the state.
    w->CBSystemRemoteTraceEN()->click();
    QVERIFY(MainModule::RowEditPending);
}

void TestSystemEditorForm::shownRecordLeavesNoMark()
{
    for (const char *id : {"Y001", "Y002", "Y003", "Y004", "Y006", "Y007"}) {
        // Raised before each Show(), so the test proves that showing a record clears the mark
        // after filling the controls, not merely that filling raises none.
        MainModule::RowEditPending = true;
        Show(QLatin1String(id));
        QVERIFY2(!MainModule::RowEditPending, id);
    }
    // A shown poll time of 1445 minutes: 1 day, 0 hours, 5 minutes.
    QCOMPARE(Window()->ComboSystemPop3EditTime(0)->currentText(), QStringLiteral(" 01 ") + K::KDay(MainModule::Language));
    QCOMPARE(Window()->ComboSystemPop3EditTime(2)->currentText(), QStringLiteral(" 05 m"));
}

void TestSystemEditorForm::phoneCleanUp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("beeps");
    QTest::newRow("empty") << "" << "" << false;
    // Blanks and hyphens are dropped, digits and the leading plus stay.
    QTest::newRow("blanks and hyphens") << "+39 02-123" << "+3902123" << false;
    // A plus counts as leading only at the very start of the typed text. The blank takes that
    // place, so both go and "39" is left, without a beep.
    QTest::newRow("blank before plus") << " +39" << "39" << false;
    // Refused texts are left as typed, for the user to correct. The beep is the only sign in this
    // table that separates them from accepted ones.
    QTest::newRow("leading hash") << "#123" << "#123" << true;
    QTest::newRow("zero then digit") << "0612" << "0612" << true;
}

// Runs once per row. The lost-focus handler is called directly, so the result does not depend on
// real focus changes, which twoFailingFieldsSettle() covers.
void TestSystemEditorForm::phoneCleanUp()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    QFETCH(bool, beeps);
    Show("Y001");
    QLineEdit *phone = Window()->TFSystemDeviceEditPhone();
    phone->setText(typed);
    Window()->TFSystemDeviceEditPhone_LostFocus(phone);
    QCOMPARE(phone->text(), after);
    QCOMPARE(platform::BeepCount(), beeps ? 1 : 0);
    // A refused number is selected as a whole, so the next key typed replaces it.
    if (beeps)
        QCOMPARE(phone->selectedText(), after);
}

// The clean-up keeps digits and a minus in first place and drops the rest. In "--5" the first
// minus stays and the second, no longer in first place, goes. Leading zeros and values out of
// range are left alone: leaving the field only filters characters, and the range is checked in
// ValidateEditSystemSMTP(), as validators() shows.
void TestSystemEditorForm::portCleanUp_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("letter inside") << "2a5" << "25";
    QTest::newRow("leading minus") << "-80" << "-80";
    QTest::newRow("minus inside") << "8-0" << "80";
    QTest::newRow("two minus") << "--5" << "-5";
    QTest::newRow("plus") << "+25" << "25";
    QTest::newRow("blanks") << " 25 " << "25";
    QTest::newRow("leading zeros") << "007" << "007";
    QTest::newRow("out of range") << "99999" << "99999";
    QTest::newRow("empty") << "" << "";
}

void TestSystemEditorForm::portCleanUp()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);
    Show("Y003");
    QLineEdit *port = Window()->TFSystemSmtpEditPort();
    port->setText(typed);
    Window()->TFSystemSmtpEditPort_LostFocus(port);
    QCOMPARE(port->text(), after);
    QCOMPARE(platform::BeepCount(), 0);
}

// The beep count is not reset between the steps, so the expected numbers add up: 0 for the empty
// e-mail, 1 after the bad one, 2 after the empty IFTTT number, and still 2 after the good one.
void TestSystemEditorForm::emailAndIftttPhoneCleanUp()
{
    WindowMain *w = Window();
    Show("Y001");
    QLineEdit *email = w->TFSystemDeviceEditEmail();
    email->setText(QString());
    w->TFSystemDeviceEditEmail_LostFocus(email);
    QCOMPARE(platform::BeepCount(), 0);
    // The tab is taken out before the address is checked, so the refused and selected text is the
    // cleaned one.
    email->setText(QStringLiteral("a@b\t.i"));
    w->TFSystemDeviceEditEmail_LostFocus(email);
    QCOMPARE(email->text(), QStringLiteral("a@b.i"));
    QCOMPARE(platform::BeepCount(), 1); // one letter after the last dot
    QCOMPARE(email->selectedText(), QStringLiteral("a@b.i"));

    Show("Y007");
    QLineEdit *phone = w->TFSystemIFTTTEditPhoneV500();
    phone->setText(QString());
    w->TFSystemIFTTTEditPhoneV500_LostFocus(phone);
    QCOMPARE(platform::BeepCount(), 2); // an empty IFTTT number is refused
    phone->setText(QStringLiteral("+39 1#2-3*"));
    w->TFSystemIFTTTEditPhoneV500_LostFocus(phone);
    QCOMPARE(phone->text(), QStringLiteral("+39123"));
    QCOMPARE(platform::BeepCount(), 2);
}

// Here the focus really moves. Both fields hold text that fails on leaving, so sending the focus
// back to the phone makes the e-mail field lose it too. If that loss were checked as well, the two
// would pull the focus to and fro without end. The test wants one beep and the phone keeping the
// focus.
void TestSystemEditorForm::twoFailingFieldsSettle()
{
    WindowMain *w = Window();
    w->activateWindow();
    // hasFocus() is true only in the active window, so the focus checks below would fail without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(w));
    Show("Y001");
    QLineEdit *phone = w->TFSystemDeviceEditPhone();
    QLineEdit *email = w->TFSystemDeviceEditEmail();
    // Values a configuration file could hold; both fail on leaving.
    phone->setText(QStringLiteral("#12"));
    email->setText(QStringLiteral("x@y"));
    phone->setFocus();
    QTRY_VERIFY(phone->hasFocus());
    // Only beeps from the move to the e-mail field should count, not those from setting up the
    // focus.
    platform::ResetBeepCount();
    email->setFocus();
    QTRY_VERIFY(phone->hasFocus());
    // Lets focus changes that are still queued run, then looks again: the focus must stay on the
    // phone, not just pass over it.
    testsupport::RunPendingEvents();
    QVERIFY(phone->hasFocus());
    QCOMPARE(phone->selectedText(), QStringLiteral("#12"));
    QCOMPARE(platform::BeepCount(), 1);
    // An empty phone is accepted, so the focus can now leave for the name field and no refused
    // field is left holding it when the next test starts.
    phone->clear();
    w->TFSystemDeviceEditName()->setFocus();
    testsupport::RunPendingEvents();
}

void TestSystemEditorForm::editMenu()
{
    WindowMain *w = Window();
    Show("Y002");
    QLineEdit *apn = w->TFSystemApnEdit();
    apn->setText(QStringLiteral("web.it"));
    {
        QMenu menu;
        // True means that the menu may open, even with no entries in it. False is the answer of a
        // disabled field, as the end of this test shows.
        QVERIFY(w->TFSystemApnEdit_ConstructContextualMenu(apn, &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty()); // nothing selected, empty clipboard
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("a,b"));
    apn->setSelection(0, 3);
    {
        // A fresh menu for each step, because the entries depend on the selection and the
        // clipboard at the moment of building. Cut and Copy need a selection, Paste needs text in
        // the clipboard.
        QMenu menu;
        QVERIFY(w->TFSystemApnEdit_ConstructContextualMenu(apn, &menu, 0, 0));
        QCOMPARE(Tags(menu), (QStringList{"Cut", "Copy", "Paste"}));
    }
    // Paste at the caret: the text goes in unfiltered, the caret after it.
    apn->setCursorPosition(3);
    MainModule::RowEditPending = false;
    {
        QMenu menu;
        w->TFSystemApnEdit_ConstructContextualMenu(apn, &menu, 0, 0);
        QVERIFY(w->TFSystemApnEdit_ContextualMenuAction(apn, Item(menu, "Paste")));
    }
    QCOMPARE(apn->text(), QStringLiteral("weba,b.it"));
    QCOMPARE(apn->cursorPosition(), 6);
    QVERIFY(MainModule::RowEditPending);
    // Cut takes the selection to the clipboard.
    apn->setSelection(0, 3);
    {
        QMenu menu;
        w->TFSystemApnEdit_ConstructContextualMenu(apn, &menu, 0, 0);
        w->TFSystemApnEdit_ContextualMenuAction(apn, Item(menu, "Cut"));
    }
    QCOMPARE(apn->text(), QStringLiteral("a,b.it"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("web"));
    // A disabled field offers no menu.
    apn->setEnabled(false);
    QMenu menu;
    QVERIFY(!w->TFSystemApnEdit_ConstructContextualMenu(apn, &menu, 0, 0));
    apn->setEnabled(true);
}

void TestSystemEditorForm::copyMenuAndReadOnlyFields()
{
    WindowMain *w = Window();
    Show("Y001");
    QLineEdit *webId = w->TFSystemDeviceEditWebID();
    // The clipboard holds a text, so the missing Paste entry is due to the field and not to an
    // empty clipboard.
    QGuiApplication::clipboard()->setText(QStringLiteral("x"));
    {
        QMenu menu;
        QVERIFY(w->TFSystemDeviceEditWebID_ConstructContextualMenu(webId, &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
    }
    webId->setSelection(0, 4);
    QMenu menu;
    QVERIFY(w->TFSystemDeviceEditWebID_ConstructContextualMenu(webId, &menu, 0, 0));
    QCOMPARE(Tags(menu), QStringList{"Copy"});
    w->TFSystemDeviceEditWebID_ContextualMenuAction(webId, Item(menu, "Copy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1111"));
    // A Web ID edit raises no mark, and the hidden fields let every key by.
    QVERIFY(!MainModule::RowEditPending);
    QVERIFY(!w->TFSystemDeviceEditID_KeyDown(w->TFSystemDeviceEditID(), QStringLiteral("\r")));
}

// The menu action works on the field it is given, not on the one with the focus. Pasting into the
// tag must change its text without moving the focus there.
void TestSystemEditorForm::tagPasteKeepsFocus()
{
    WindowMain *w = Window();
    w->activateWindow();
    Show("Y007");
    QLineEdit *tag = w->TFSystemIFTTTEditTagV500();
    QLineEdit *sender = w->TFSystemIFTTTEditEmailSenderV500();
    sender->setFocus();
    QGuiApplication::clipboard()->setText(QStringLiteral("T,1"));
    tag->setText(QString());
    QMenu menu;
    w->TFSystemIFTTTEditTagV500_ConstructContextualMenu(tag, &menu, 0, 0);
    w->TFSystemIFTTTEditTagV500_ContextualMenuAction(tag, Item(menu, "Paste"));
    QCOMPARE(tag->text(), QStringLiteral("T,1"));
    QVERIFY(!tag->hasFocus());
}

void TestSystemEditorForm::twitterButtonFollowsFields()
{
    WindowMain *w = Window();
    Show("Y006");
    QLineEdit *account = w->TFSystemTwitterEditAccount();
    QLineEdit *shortCode = w->TFSystemTwitterEditShortCode();
    QPushButton *button = w->ButtonSystemTwitterRegistration();

    // The button needs three things together: connection mode 2, an account and a short code. Each
    // step below changes one of them.
    MainModule::ConnectionMode = 2;
    account->setText(QString());
    shortCode->setText(QString());
    QVERIFY(!button->isEnabled());
    account->setText(QStringLiteral("a"));
    QVERIFY(!button->isEnabled());
    shortCode->setText(QStringLiteral("4"));
    QVERIFY(button->isEnabled());
    QVERIFY(MainModule::RowEditPending);
    shortCode->setText(QString());
    QVERIFY(!button->isEnabled());

    // The mode is a plain variable and its change alone is no event for the form. The short code,
    // emptied just before, is then filled again so that a real text change makes the form work out
    // the button state anew.
    MainModule::ConnectionMode = 1;
    shortCode->setText(QStringLiteral("4"));
    QVERIFY(!button->isEnabled());

    // Leaving the short code keeps what the phone filter keeps.
    shortCode->setText(QStringLiteral("12+#3"));
    w->TFSystemTwitterEditShortCode_LostFocus(shortCode);
    QCOMPARE(shortCode->text(), QStringLiteral("123"));
    shortCode->setText(QStringLiteral("#12"));
    w->TFSystemTwitterEditShortCode_LostFocus(shortCode);
    QCOMPARE(shortCode->text(), QStringLiteral("#12"));
    QCOMPARE(platform::BeepCount(), 0);
}

void TestSystemEditorForm::twitterLink()
{
    WindowMain *w = Window();
    QLabel *description = w->LblSystemTwitterDescription();
    platform::SetNetworkAnswerForTests(0);
    w->LblSystemTwitterDescription_MouseEnter(description);
    // WA_SetCursor tells whether the label has a cursor of its own. cursor() alone would not do,
    // as a label without one returns that of its parent.
    QVERIFY(!description->testAttribute(Qt::WA_SetCursor));
    QVERIFY(!w->LblSystemTwitterDescription_MouseDown(description, 0, 0));
    platform::SetNetworkAnswerForTests(1);
    w->LblSystemTwitterDescription_MouseEnter(description);
    QCOMPARE(description->cursor().shape(), Qt::PointingHandCursor);
    w->LblSystemTwitterDescription_MouseExit(description);
    QVERIFY(!description->testAttribute(Qt::WA_SetCursor));
    platform::SetNetworkAnswerForTests(0);
}

void TestSystemEditorForm::deviceDescriptionByFirmware()
{
    WindowMain *w = Window();
    QLabel *description = w->LblSystemDeviceDescription();
    const QString language = MainModule::Language;
    // An empty version counts as 5 or later, while a text that is no number, such as "beta", falls
    // to the older description together with versions below 5.
    for (const char *version : {"", "5", "5.00"}) {
        MainModule::FirmwareVersion = QLatin1String(version);
        w->LblSystemDeviceDescription_Open(description);
        QCOMPARE(description->text(), SystemRecords::ScreenLines(K::KDescriptionSystemDevice500(language)));
    }
    for (const char *version : {"4.99", "4", "beta"}) {
        MainModule::FirmwareVersion = QLatin1String(version);
        w->LblSystemDeviceDescription_Open(description);
        QCOMPARE(description->text(), SystemRecords::ScreenLines(K::KDescriptionSystemDevice(language)));
    }
}

void TestSystemEditorForm::validators()
{
    WindowMain *w = Window();
    Show("Y001");
    // Both fields are wrong, but the check stops at the first one: one beep, and the name
    // selected. The phone gets its turn only once the name is right.
    w->TFSystemDeviceEditName()->setText(QStringLiteral("Site,20"));
    w->TFSystemDeviceEditPhone()->setText(QStringLiteral("12"));
    QVERIFY(!ModuleSystem::ValidateEditSystemDevice());
    QCOMPARE(platform::BeepCount(), 1);
    QCOMPARE(w->TFSystemDeviceEditName()->selectedText(), QStringLiteral("Site,20"));
    w->TFSystemDeviceEditName()->setText(QStringLiteral("Site 20"));
    QVERIFY(!ModuleSystem::ValidateEditSystemDevice()); // the phone now
    QCOMPARE(w->TFSystemDeviceEditPhone()->selectedText(), QStringLiteral("12"));
    w->TFSystemDeviceEditPhone()->setText(QString());
    w->TFSystemDeviceEditEmail()->setText(QString());
    QVERIFY(ModuleSystem::ValidateEditSystemDevice());

    Show("Y003");
    // The check also writes to the field: an empty port becomes the default, 25 here and 110 for
    // POP3, and "00587" becomes "587". 65536 is one above the highest port number and is refused.
    w->TFSystemSmtpEditPort()->setText(QString());
    QVERIFY(ModuleSystem::ValidateEditSystemSMTP());
    QCOMPARE(w->TFSystemSmtpEditPort()->text(), QStringLiteral("25"));
    w->TFSystemSmtpEditPort()->setText(QStringLiteral("00587"));
    QVERIFY(ModuleSystem::ValidateEditSystemSMTP());
    QCOMPARE(w->TFSystemSmtpEditPort()->text(), QStringLiteral("587"));
    w->TFSystemSmtpEditPort()->setText(QStringLiteral("65536"));
    QVERIFY(!ModuleSystem::ValidateEditSystemSMTP());

    Show("Y004");
    w->TFSystemPop3EditPort()->setText(QString());
    QVERIFY(ModuleSystem::ValidateEditSystemPOP3());
    QCOMPARE(w->TFSystemPop3EditPort()->text(), QStringLiteral("110"));

    // Twitter: a registered record passes as it stands; otherwise both the
    // account and the short code need a text. The check changes nothing.
    List()->SetCell(RowOf("Y006"), 3, QStringLiteral("0"));
    Show("Y006");
    // The device and SMTP checks above have already beeped, so the silence of the Twitter check is
    // measured from here.
    const int beeps = platform::BeepCount();
    w->TFSystemTwitterEditAccount()->setText(QString());
    w->TFSystemTwitterEditShortCode()->setText(QStringLiteral("40404"));
    QVERIFY(!ModuleSystem::ValidateEditSystemTWITTER());
    w->TFSystemTwitterEditAccount()->setText(QStringLiteral("acc"));
    w->TFSystemTwitterEditShortCode()->setText(QString());
    QVERIFY(!ModuleSystem::ValidateEditSystemTWITTER());
    w->TFSystemTwitterEditShortCode()->setText(QStringLiteral("40404"));
    QVERIFY(ModuleSystem::ValidateEditSystemTWITTER());
    // No Show() follows, so the check has to take the new value from the list and not from what
    // was there when the record was shown.
    List()->SetCell(RowOf("Y006"), 3, QStringLiteral("1"));
    w->TFSystemTwitterEditAccount()->setText(QString());
    w->TFSystemTwitterEditShortCode()->setText(QString());
    QVERIFY(ModuleSystem::ValidateEditSystemTWITTER());
    QCOMPARE(platform::BeepCount(), beeps);

    // A hidden field is not examined.
    Show("Y002");
    w->TFSystemApnEditUser()->setText(QStringLiteral("u\"1"));
    QVERIFY(!ModuleSystem::ValidateEditSystemAPN());
    // The quote that was just refused is still in the field, so hiding it is the only difference.
    // The field is shown again at the end for the tests that share the window.
    w->TFSystemApnEditUser()->hide();
    QVERIFY(ModuleSystem::ValidateEditSystemAPN());
    w->TFSystemApnEditUser()->show();
}

// Makes the application object and runs the slots. The .moc include after it is needed because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestSystemEditorForm)
#include "tst_editor_form.moc"
