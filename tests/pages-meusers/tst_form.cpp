// The ME users form through its widgets: the layout at opening, showing a
// record (hidden fields, notice popups, limits, Twitter by model), the
// name's rule over the rest of the form, the limits' boxes and popups, the
// date picker, the number's menu, clean-up on leaving and the form check.
#include "tests/pages-meusers/MEUsersFixture.h"
#include "tests/support/FormProbes.h"

#include "corvane/pages/meusers/MEUsersRules.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QMenu>
#include <QtTest>

using namespace meuserstest;
using namespace ModuleMEUsers;
namespace K = ModuleDynamicConstant;

namespace {

using testsupport::Tags;
using testsupport::Checked;
using testsupport::NextTabStop;

// The inputs that the name enables or disables.
QList<QWidget *> DependentInputs()
{
    // The name is left out because it stays enabled whatever its text. Each limit appears with its
    // box, its value and its notice popup, so a loop over this list covers the whole form below
    // the name.
    return {Number(),    TicketsBox(),  Tickets(),      TicketsNotice(), StartBox(), StartField(),
            StartNotice(), ExpiryBox(), ExpiryField(), ExpiryNotice(),  Email(),    Twitter()};
}

// Looked up at each call, so the expected caption follows the language in force at that moment.
QString NoneText() { return K::KNone(MainModule::Language); }

} // namespace

// A typical test fills the lists, calls Show, then changes widgets or calls the window's event
// handlers directly. It checks the outcome in three places: the widgets,
// MainModule::RowEditPending, which tells whether the row counts as edited, and PaneRecord, which
// gives the form's content as the eleven cells of a row. Qt Test runs the slots in the order they
// are declared, and layoutAtOpening depends on standing first. A slot ending in _data supplies the
// rows for the slot of the same name without the ending.
class TestMEUsersForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OpenWindow(); }
    void init()
    {
        Reset();
        // The edit menus offer Paste when the clipboard holds text, so a leftover would change the
        // tags that numberMenu expects.
        QGuiApplication::clipboard()->clear();
    }

    // Runs first: the form as the window opens it, before any record.
    void layoutAtOpening()
    {
        // The label names the first record even though the list has no row yet.
        QCOMPARE(Window()->LblMEUserIndex()->text(), QString("U001"));
        QVERIFY(Name()->isEnabled());
        for (QWidget *input : DependentInputs())
            QVERIFY2(!input->isEnabled(), qPrintable(input->objectName()));
        // The popup's index equals the count it shows, from 000 to 999. Other tests rely on this
        // when they pass a count as an index.
        QCOMPARE(Tickets()->count(), 1000);
        QCOMPARE(Tickets()->itemText(0), QString("000"));
        QCOMPARE(Tickets()->itemText(7), QString("007"));
        QCOMPARE(Tickets()->itemText(999), QString("999"));
        for (QComboBox *notice : {TicketsNotice(), StartNotice(), ExpiryNotice()})
            QCOMPARE(Items(notice), QStringList({NoneText()}));
        QCOMPARE(Window()->LblGroupMEUserPrompt1()->text(), K::KTooltipMEUsers(MainModule::Language));
        QCOMPARE(Window()->LblTicketsSmsMEUsers()->text(), K::KTooltipEditInteractiveSms(MainModule::Language));
        QVERIFY(Window()->LblMEUsersDescription()->text().startsWith("Enter the NAME"));
        // No carriage return of the description text may reach the label.
        QVERIFY(!Window()->LblMEUsersDescription()->text().contains(QChar(13)));
        QCOMPARE(Name()->maxLength(), 30);
        QCOMPARE(Number()->maxLength(), 20);
        QCOMPARE(Email()->maxLength(), 50);
        QCOMPARE(Twitter()->maxLength(), 50);
        QVERIFY(StartField()->isReadOnly() && ExpiryField()->isReadOnly());
        for (QLineEdit *field : {Name(), Number(), Email(), Twitter(), StartField(), ExpiryField()})
            QVERIFY(field->text().isEmpty());

        // The expected Tab order differs from the order of a record's cells: the e-mail and
        // Twitter fields follow the number, and the tickets come last.
        const QList<QWidget *> order = {Name(),      Number(),       Email(),     Twitter(),
                                        StartBox(),  StartField(),   StartNotice(), ExpiryBox(),
                                        ExpiryField(), ExpiryNotice(), TicketsBox(), Tickets(),
                                        TicketsNotice()};
        // Compares neighbours, so the thirteen inputs give twelve steps and a failure points at
        // one broken link.
        for (int i = 1; i < order.size(); ++i)
            QCOMPARE(NextTabStop(order.at(i - 1)), order.at(i));
        // The tickets row lies lowest although it is made first.
        QVERIFY(Tickets()->y() > ExpiryField()->y() && ExpiryField()->y() > StartField()->y());
    }

    void showFreeRow()
    {
        AddRows(3, {"Anna,1"});
        // A filled row is shown first, so the free row after it has to clear a name and a number
        // instead of finding the form already empty.
        Show(0);
        Show(1);
        QCOMPARE(Window()->LblMEUserIndex()->text(), QString("U002"));
        for (QCheckBox *box : {TicketsBox(), StartBox(), ExpiryBox()})
            QVERIFY(!box->isChecked());
        for (QWidget *input : DependentInputs())
            QVERIFY2(!input->isEnabled(), qPrintable(input->objectName()));
        QCOMPARE(Tickets()->currentText(), QString("000"));
        for (QComboBox *notice : {TicketsNotice(), StartNotice(), ExpiryNotice()})
            QCOMPARE(notice->currentIndex(), 0);
        QVERIFY(Name()->text().isEmpty() && Number()->text().isEmpty() && Email()->text().isEmpty());
        QVERIFY(!MainModule::RowEditPending);
    }

    void showRecord()
    {
        // Only the second and fifth messages have a real text. The third consists of blanks and
        // counts as empty, so the popups list M002 and M005.
        AddMessages({"", "Welcome", "   ", "", "Bye"});
        // The fields run: name, number, ticket count and its notice, start and its notice, expiry
        // and its notice, e-mail, Twitter. Each notice is stored as a message number, not as a
        // popup index.
        AddRows(2, {"", "Office,##1,010,5,1507131100,2,3112141800,9,a.b@host.com,office_tw"});
        Show(1);
        QCOMPARE(Window()->LblMEUserIndex()->text(), QString("U002"));
        QCOMPARE(Name()->text(), QString("Office"));
        QCOMPARE(Number()->text(), QString("##1"));
        for (QComboBox *notice : {TicketsNotice(), StartNotice(), ExpiryNotice()}) {
            QCOMPARE(Items(notice), QStringList({NoneText(), "M002", "M005"}));
            // The item data carries the message number, because the index cannot: M005 sits at
            // index 2 once the empty messages are skipped.
            QCOMPARE(notice->itemData(2).toInt(), 5);
        }
        QVERIFY(TicketsBox()->isChecked());
        QCOMPARE(Tickets()->currentText(), QString("010"));
        QCOMPARE(TicketsNotice()->currentText(), QString("M005"));
        QVERIFY(StartBox()->isChecked());
        // The stored 1507131100 reads as day 15, month 07, year 13, hour 11 and minute 00, and the
        // field shows the year with four digits.
        QCOMPARE(StartField()->text(), QString("15/07/2013   11:00"));
        QCOMPARE(StartNotice()->currentText(), QString("M002"));
        QCOMPARE(ExpiryField()->text(), QString("31/12/2014   18:00"));
        // Message 9 holds no text: no notice.
        QCOMPARE(ExpiryNotice()->currentIndex(), 0);
        QCOMPARE(Email()->text(), QString("a.b@host.com"));
        QCOMPARE(Twitter()->text(), QString("office_tw"));
        for (QWidget *input : DependentInputs())
            QVERIFY2(input->isEnabled(), qPrintable(input->objectName()));
        QVERIFY(!MainModule::RowEditPending);

        // The pane as written: unchanged, and the emptied message gives none.
        QCOMPARE(PaneRecord("U002"), QStringList({"U002", "Office", "##1", "010", "5", "1507131100", "2",
                                                  "3112141800", "0", "a.b@host.com", "office_tw"}));
    }

    void showStoredValues_data()
    {
        // Message 1 is empty in these cases, so a stored notice 2 appears at popup index 1. The
        // other columns follow from the record: whether a count is present, which row it selects,
        // and whether the start is a usable clock time.
        QTest::addColumn<QString>("record");
        QTest::addColumn<bool>("ticketsOn");
        QTest::addColumn<QString>("ticketText");
        QTest::addColumn<int>("ticketNotice");
        QTest::addColumn<bool>("startOn");
        // A count beyond the popup selects its last row, so 1500 shows as 999.
        QTest::newRow("count above the rows") << "Ann,,1500,2" << true << "999" << 1 << false;
        // Any stored count turns the box on, even one that gives no usable number. Both -4 and abc
        // show as 000 with the box checked.
        QTest::newRow("negative count") << "Ann,,-4" << true << "000" << 0 << false;
        QTest::newRow("count not a number") << "Ann,,abc" << true << "000" << 0 << false;
        // Without a count the box stays off and the stored notice is not selected.
        QTest::newRow("notice without count") << "Ann,,,2" << false << "000" << 0 << false;
        // A start needs all ten digits; this one has eight and lacks the minutes.
        QTest::newRow("start too short") << "Ann,,,,15071311,2" << false << "000" << 0 << false;
        // The last four digits, 9930, are no clock time, so the limit stays off and its field
        // stays empty.
        QTest::newRow("start at a sun event") << "Ann,,,,1507139930,2" << false << "000" << 0 << false;
        QTest::newRow("start") << "Ann,,,,1507131100,2" << false << "000" << 0 << true;
    }
    void showStoredValues()
    {
        QFETCH(QString, record);
        QFETCH(bool, ticketsOn);
        QFETCH(QString, ticketText);
        QFETCH(int, ticketNotice);
        QFETCH(bool, startOn);
        AddMessages({"", "Hi"});
        AddRows(1, {record});
        Show(0);
        QCOMPARE(TicketsBox()->isChecked(), ticketsOn);
        QCOMPARE(Tickets()->isEnabled(), ticketsOn);
        QCOMPARE(Tickets()->currentText(), ticketText);
        QCOMPARE(TicketsNotice()->currentIndex(), ticketNotice);
        QCOMPARE(StartBox()->isChecked(), startOn);
        QCOMPARE(StartField()->isEnabled(), startOn);
        QCOMPARE(StartField()->text().isEmpty(), !startOn);
        // The records with a rejected start name message 2 as well, yet their popup must stay at
        // the first row: a notice goes with a valid limit.
        QCOMPARE(StartNotice()->currentIndex(), startOn ? 1 : 0);
        // Filling the widgets fires their change handlers, and that must not count as an edit by
        // the user.
        QVERIFY(!MainModule::RowEditPending);
    }

    // A "z" cell tag hides the field; a limit's tag hides its notice too.
    void hiddenFields()
    {
        AddRows(2, {"Ann", "Bo"});
        // Column 0 is the record id, so column 3 is the ticket count, column 6 the start notice
        // and column 9 the e-mail.
        List()->SetCellTag(0, 3, QStringLiteral("z"));
        List()->SetCellTag(0, 6, QStringLiteral("z"));
        List()->SetCellTag(0, 9, QStringLiteral("z"));
        Show(0);
        // isHidden asks about the control's own state, so the answer does not depend on whether
        // the panel around it is on screen.
        for (QWidget *control : std::initializer_list<QWidget *>{TicketsBox(), Window()->LblTicketsMEUsers(), Tickets(),
                                                                Window()->LblTicketsSmsMEUsers(), TicketsNotice(),
                                                                Window()->LblStartSmsMEUsers(), StartNotice(),
                                                                Window()->LblMEUsersEmail(), Email()})
            QVERIFY2(control->isHidden(), qPrintable(control->objectName()));
        // A tag on a notice hides that popup and its label but leaves the limit itself: the start
        // box and field stay, as does the expiry notice, which has no tag.
        for (QWidget *control : std::initializer_list<QWidget *>{StartBox(), StartField(), ExpiryNotice(), Twitter(),
                                                                Number()})
            QVERIFY2(!control->isHidden(), qPrintable(control->objectName()));
        // A hidden field is not checked.
        Email()->setText("not an address");
        QVERIFY(ValidateEditMEUsers());
        // The second row has no tags, so the controls hidden for the first must come back.
        // Visibility is worked out anew for each record.
        Show(1);
        QVERIFY(!Email()->isHidden() && !TicketsNotice()->isHidden());
    }

    void twitterByModel()
    {
        // Set before the record is shown, because showing it is what decides whether the account
        // appears.
        MainModule::DeviceModel = QStringLiteral("Fenna");
        AddRows(1, {"Ann,,,,,,,,,stored_tw"});
        Show(0);
        QVERIFY(Twitter()->text().isEmpty());
        QVERIFY(!Twitter()->isEnabled());
        // Under another model the field is emptied and disabled but keeps its place in the form.
        QVERIFY(!Twitter()->isHidden());
        QVERIFY(PaneRecord("U001").at(10).isEmpty());
        // Off Orvel every change of the name empties the account again.
        Twitter()->setText("left_over");
        Name()->setText("Anne");
        QVERIFY(Twitter()->text().isEmpty());
        QVERIFY(!Twitter()->isEnabled());
        // On Orvel a change of the name keeps the account.
        MainModule::DeviceModel = QStringLiteral("Orvel");
        // Showing the row again brings stored_tw back, so emptying the field did not touch the
        // cell in the list.
        Show(0);
        Name()->setText("Anne");
        QCOMPARE(Twitter()->text(), QString("stored_tw"));
        QVERIFY(Twitter()->isEnabled());
    }

    void nameGatesTheForm()
    {
        // Tickets and start are set while the expiry is not, so the test can tell inputs switched
        // off by the empty name from inputs switched off by their own box.
        AddRows(1, {"Ann,1,005,,1507131100"});
        Show(0);
        Name()->clear();
        for (QWidget *input : DependentInputs())
            QVERIFY2(!input->isEnabled(), qPrintable(input->objectName()));
        // Nothing is cleared.
        QVERIFY(TicketsBox()->isChecked() && StartBox()->isChecked() && !ExpiryBox()->isChecked());
        QCOMPARE(StartField()->text(), QString("15/07/2013   11:00"));
        QCOMPARE(Number()->text(), QString("1"));
        QVERIFY(MainModule::RowEditPending);

        // A name brings the boxes back, and each value and notice follows its box. Tickets and
        // start are on again, while the expiry box is enabled but unchecked, so its field and
        // popup stay disabled.
        Name()->setText("B");
        QVERIFY(Number()->isEnabled() && Email()->isEnabled() && Twitter()->isEnabled());
        QVERIFY(Tickets()->isEnabled() && StartField()->isEnabled() && StartNotice()->isEnabled());
        QVERIFY(ExpiryBox()->isEnabled());
        QVERIFY(!ExpiryField()->isEnabled() && !ExpiryNotice()->isEnabled());
    }

    void dateBoxes()
    {
        AddMessages({"Hi"});
        AddRows(1, {"Ann,,,,1507131100,1"});
        Show(0);
        // Checking keeps a time the field holds.
        QCOMPARE(StartField()->text(), QString("15/07/2013   11:00"));
        // Unchecking empties the field, resets the notice to its first row and marks the record as
        // edited.
        StartBox()->setChecked(false);
        QVERIFY(StartField()->text().isEmpty());
        QVERIFY(!StartField()->isEnabled() && !StartNotice()->isEnabled());
        QCOMPARE(StartNotice()->currentIndex(), 0);
        QVERIFY(MainModule::RowEditPending);

        // Checking an empty field fills in the current date and time.
        const QDateTime before = QDateTime::currentDateTime();
        StartBox()->setChecked(true);
        const QDateTime after = QDateTime::currentDateTime();
        const QString text = StartField()->text();
        QVERIFY2(text == MEUsersRules::DateTimeText(before) || text == MEUsersRules::DateTimeText(after),
                 qPrintable(text));
        QVERIFY(StartField()->isEnabled() && StartNotice()->isEnabled());
        // Cell 5 holds the start, in the ten-digit form that DeviceTimeOfText makes from the shown
        // text.
        QCOMPARE(PaneRecord("U001").at(5), MEUsersRules::DeviceTimeOfText(text));

        // A disabled box changed by code marks nothing.
        Show(0);
        Name()->clear();
        // Clearing the name has just marked the row. Without this line the last check could not
        // tell that mark from one made by the box.
        MainModule::RowEditPending = false;
        StartBox()->setChecked(false);
        QVERIFY(StartField()->text().isEmpty());
        QVERIFY(!MainModule::RowEditPending);
    }

    void ticketsBox()
    {
        AddMessages({"Hi"});
        AddRows(1, {"Ann,,042,1"});
        Show(0);
        // The count 042 is lost here for good: checking the box again starts from 000 instead of
        // bringing it back.
        TicketsBox()->setChecked(false);
        QCOMPARE(Tickets()->currentText(), QString("000"));
        QCOMPARE(TicketsNotice()->currentIndex(), 0);
        QVERIFY(!Tickets()->isEnabled() && !TicketsNotice()->isEnabled());
        // Takes the count and its notice. Two empty cells mean no ticket limit, whereas the
        // checked box below gives "000" and "0", a limit of zero without a notice.
        QCOMPARE(PaneRecord("U001").mid(3, 2), QStringList({"", ""}));
        TicketsBox()->setChecked(true);
        QCOMPARE(Tickets()->currentText(), QString("000"));
        QCOMPARE(PaneRecord("U001").mid(3, 2), QStringList({"000", "0"}));
    }

    // A popup marks the row only for another text than the one it had when
    // it took the focus, and only while enabled.
    void popupChange_data()
    {
        QTest::addColumn<bool>("focusFirst");
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("marked");
        // The record holds 003, so choice 5 is a different text and choice 3 is the one already
        // there.
        QTest::newRow("another row") << true << 5 << true << true;
        QTest::newRow("the same row") << true << 3 << true << false;
        // With no remembered text there is nothing to compare with, so the change is not taken for
        // an edit.
        QTest::newRow("no text remembered") << false << 5 << true << false;
        QTest::newRow("disabled") << true << 5 << false << false;
    }
    void popupChange()
    {
        QFETCH(bool, focusFirst);
        QFETCH(int, choice);
        QFETCH(bool, enabled);
        QFETCH(bool, marked);
        AddRows(1, {"Ann,,003"});
        Show(0);
        // Drops any text remembered from earlier, so that the case without focus really starts
        // with none.
        MainModule::PreviousComboText.clear();
        if (focusFirst)
            Window()->ComboTicketsMEUsers_GotFocus(Tickets());
        // Disabled only after the focus handler has stored "003", so in the disabled case the
        // enabled state alone prevents the mark.
        Tickets()->setEnabled(enabled);
        Tickets()->setCurrentIndex(choice);
        Window()->ComboTicketsMEUsers_Change(Tickets());
        QCOMPARE(MainModule::RowEditPending, marked);
    }

    void datePicker_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("text");
        // The field takes over a chosen date from 2013 on. With an earlier year, 1900 or 2012, it
        // keeps its old text and the row stays unmarked.
        QTest::newRow("confirmed") << 2015 << "02/01/2015   03:04";
        QTest::newRow("cancelled") << 1900 << "15/07/2013   11:00";
        QTest::newRow("before 2013") << 2012 << "15/07/2013   11:00";
    }
    void datePicker()
    {
        QFETCH(int, year);
        QFETCH(QString, text);
        // The picker below captures nothing, so it reaches these values through static variables.
        // They outlive one data row, which is why chosenYear gets its value by assignment on each
        // run and not by an initialiser.
        static int chosenYear;
        static QDateTime seen;
        static int seenOffset;
        chosenYear = year;
        ShowDateTimePicker = [] {
            // Saved before CalendarDate is overwritten: on entry it holds the date the form hands
            // to the picker, on return the user's choice.
            seen = MainModule::CalendarDate;
            seenOffset = MainModule::CalendarOffset;
            MainModule::CalendarDate = QDateTime(QDate(chosenYear, 1, 2), QTime(3, 4));
        };
        AddRows(1, {"Ann,,,,,,1507131100"});
        Show(0);
        // Press and release are both sent, as in a real click, and the picker has returned by the
        // time the checks below run.
        QVERIFY(Window()->TFExpiryMEUsers_MouseDown(ExpiryField(), 0, 0));
        Window()->TFExpiryMEUsers_MouseUp(ExpiryField(), 0, 0);
        // The picker must open on the time the field already holds, here the stored 1507131100.
        QCOMPARE(seen, QDateTime(QDate(2013, 7, 15), QTime(11, 0)));
        QCOMPARE(seenOffset, 32767);
        QVERIFY(!MainModule::CalendarSunrise && !MainModule::CalendarSunset);
        QCOMPARE(ExpiryField()->text(), text);
        QCOMPARE(MainModule::RowEditPending, year > 2012);
    }

    void dateFieldPointer()
    {
        // Only the start is stored, so the expiry field is disabled and must not show the hand
        // when the pointer enters it.
        AddRows(1, {"Ann,,,,1507131100"});
        Show(0);
        Window()->TFStartMEUsers_MouseEnter(StartField());
        QCOMPARE(StartField()->cursor().shape(), Qt::PointingHandCursor);
        Window()->TFStartMEUsers_MouseExit(StartField());
        QVERIFY(StartField()->cursor().shape() != Qt::PointingHandCursor);
        Window()->TFExpiryMEUsers_MouseEnter(ExpiryField());
        QVERIFY(ExpiryField()->cursor().shape() != Qt::PointingHandCursor);
        QMenu menu;
        // The handler returns true although it adds no entry to the menu.
        QVERIFY(Window()->TFStartMEUsers_ConstructContextualMenu(StartField(), &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
    }

    void numberMenu()
    {
        AddRows(1, {"Ann,##1"});
        Show(0);
        {
            QMenu menu;
            QVERIFY(Window()->TFMEUsersEditNumber_ConstructContextualMenu(Number(), &menu, 0, 0));
            // With nothing selected and an empty clipboard, the menu consists of the five number
            // tokens alone.
            QCOMPARE(Tags(menu), QStringList({"##0", "##1", "##2", "##3", "##4"}));
            // The token equal to the field's text carries the check mark.
            QCOMPARE(Checked(menu), QStringList({"##1"}));
            QCOMPARE(menu.actions().at(3)->text(), K::KShortCutPhone03(MainModule::Language));
            // The action at index 3 has the tag ##3. Choosing it replaces the whole text and
            // counts as an edit.
            Window()->TFMEUsersEditNumber_ContextualMenuAction(Number(), menu.actions().at(3));
            QCOMPARE(Number()->text(), QString("##3"));
            QVERIFY(MainModule::RowEditPending);
        }
        QGuiApplication::clipboard()->setText("99");
        Number()->selectAll();
        {
            QMenu menu;
            Window()->TFMEUsersEditNumber_ConstructContextualMenu(Number(), &menu, 0, 0);
            // The selection adds Cut and Copy, the clipboard text adds Paste, and a separator sets
            // them off from the tokens.
            QCOMPARE(Tags(menu), QStringList({"Cut", "Copy", "Paste", "-", "##0", "##1", "##2", "##3", "##4"}));
        }
        // The Twitter menu's captions are looked up with no language.
        {
            QMenu menu;
            Window()->TFMEUsersTwitter_ConstructContextualMenu(Twitter(), &menu, 0, 0);
            QCOMPARE(Tags(menu), QStringList({"Paste"}));
            QCOMPARE(menu.actions().at(0)->text(), K::KPopupMenuPaste(QString()));
        }
        // An empty name disables the number, and the handler then returns false for its menu.
        Name()->clear();
        QMenu none;
        QVERIFY(!Window()->TFMEUsersEditNumber_ConstructContextualMenu(Number(), &none, 0, 0));
    }

    // The edit menu's actions: paste at the caret, cut of the selection; the
    // text goes in unfiltered.
    void editActions()
    {
        AddRows(1, {"Ann,,,,,,,,b@host.com"});
        Show(0);
        // The comma is a key the e-mail field refuses when typed, so it shows whether pasting goes
        // through the key filter.
        QGuiApplication::clipboard()->setText("a,");
        Email()->setCursorPosition(0);
        QMenu menu;
        QVERIFY(Window()->TFMEUsersEmail_ConstructContextualMenu(Email(), &menu, 0, 0));
        QCOMPARE(Tags(menu), QStringList({"Paste"}));
        QVERIFY(Window()->TFMEUsersEmail_ContextualMenuAction(Email(), menu.actions().at(0)));
        QCOMPARE(Email()->text(), QString("a,b@host.com"));
        // The caret ends up behind the two pasted characters.
        QCOMPARE(Email()->cursorPosition(), 2);
        // Selects "a,", the text just pasted. As something is now selected, Cut becomes the first
        // entry of the new menu.
        Email()->setSelection(0, 2);
        QMenu cut;
        Window()->TFMEUsersEmail_ConstructContextualMenu(Email(), &cut, 0, 0);
        Window()->TFMEUsersEmail_ContextualMenuAction(Email(), cut.actions().at(0));
        QCOMPARE(Email()->text(), QString("b@host.com"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("a,"));
    }

    void leavingFields_data()
    {
        // On leaving, a field drops characters it cannot hold and then checks what is left. The
        // kept column is the text after the clean-up, and a beep means that the check refused
        // something.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("beeps");
        // Blanks and the hyphen go without a beep, while the leading plus stays.
        QTest::newRow("number with blanks") << "number" << "+39 02-1234" << "+39021234" << 0;
        // The hash behind the digits is removed with a beep; the one right after the star may
        // stay.
        QTest::newRow("number with a late hash") << "number" << "*#12#" << "*#12" << 1;
        // A token from the number's menu passes as it is, although it begins with two hashes.
        QTest::newRow("number token") << "number" << "##3" << "##3" << 0;
        QTest::newRow("e-mail with a line break") << "email" << "a.b@ho\nst.com" << "a.b@host.com" << 0;
        // The trailing blank is not removed: the address stays as typed and is refused with a
        // beep.
        QTest::newRow("e-mail ending in a blank") << "email" << "a.b@host.com " << "a.b@host.com " << 1;
        QTest::newRow("e-mail of one letter") << "email" << "a@host.com" << "a@host.com" << 0;
        QTest::newRow("e-mail without a top-level domain") << "email" << "a@host" << "a@host" << 1;
        QTest::newRow("empty e-mail") << "email" << "" << "" << 0;
        QTest::newRow("twitter with a tab") << "twitter" << "my\ttw" << "mytw" << 0;
        QTest::newRow("name with a tab") << "name" << "An\tn" << "Ann" << 0;
    }
    void leavingFields()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, beeps);
        AddRows(1, {"Ann"});
        Show(0);
        QLineEdit *edit = field == "number" ? Number() : field == "email" ? Email() : field == "twitter" ? Twitter()
                                                                                                          : Name();
        edit->setText(typed);
        edit->setFocus(Qt::OtherFocusReason);
        // Reset after the text and focus changes, so that the count covers the LostFocus handler
        // alone.
        platform::ResetBeepCount();
        if (field == "number")
            Window()->TFMEUsersEditNumber_LostFocus(edit);
        else if (field == "email")
            Window()->TFMEUsersEmail_LostFocus(edit);
        else if (field == "twitter")
            Window()->TFMEUsersTwitter_LostFocus(edit);
        else
            Window()->TFMEUsersEditName_LostFocus(edit);
        QCOMPARE(edit->text(), kept);
        QCOMPARE(platform::BeepCount(), beeps);
        // After a beep the remaining text is selected as a whole, ready to be typed over.
        if (beeps)
            QCOMPARE(edit->selectedText(), kept);
    }

    void keyFilters()
    {
        AddRows(1, {"Ann"});
        Show(0);
        Number()->setText("1");
        Number()->setCursorPosition(1);
        // A handler that returns true has refused the key. The plus is refused here because the
        // caret stands behind a digit.
        QVERIFY(Window()->TFMEUsersEditNumber_KeyDown(Number(), "+"));
        QVERIFY(!Window()->TFMEUsersEditNumber_KeyDown(Number(), "5"));
        QVERIFY(Window()->TFMEUsersEditNumber_KeyDown(Number(), "a"));
        // Over a selection the key replaces it: "+" over the whole number.
        Number()->setText("12");
        Number()->selectAll();
        QVERIFY(!Window()->TFMEUsersEditNumber_KeyDown(Number(), "+"));
        QVERIFY(Window()->TFMEUsersEditName_KeyDown(Name(), ","));
        QVERIFY(!Window()->TFMEUsersEditName_KeyDown(Name(), QString(QChar(0xE9))));
        // The same accented letter passes in the name and Twitter fields but not in the e-mail
        // address.
        QVERIFY(Window()->TFMEUsersEmail_KeyDown(Email(), QString(QChar(0xE9))));
        QVERIFY(!Window()->TFMEUsersTwitter_KeyDown(Twitter(), QString(QChar(0xE9))));
    }

    // The first failing field is refused: selected, focused, with a beep.
    void validate_data()
    {
        QTest::addColumn<QStringList>("fields"); // name, number, e-mail, Twitter
        QTest::addColumn<QString>("refused");
        // The fields are checked in the order name, number, e-mail, Twitter, and the refused
        // column holds the object name of the first that fails.
        QTest::newRow("all good") << QStringList({"Ann", "+3902", "a.b@host.com", "tw"}) << "";
        // Only the name is required; the other three may be empty.
        QTest::newRow("empty optional fields") << QStringList({"Ann", "", "", ""}) << "";
        QTest::newRow("empty name") << QStringList({"", "", "", ""}) << "TFMEUsersEditName";
        // Name, number and e-mail are all bad here, and the name is the one reported.
        QTest::newRow("comma in the name first") << QStringList({"A,n", "1#", "x", ""}) << "TFMEUsersEditName";
        QTest::newRow("quote in the name") << QStringList({"A\"n", "", "", ""}) << "TFMEUsersEditName";
        // The e-mail "x" would fail too, but the number comes before it.
        QTest::newRow("bad number") << QStringList({"Ann", "1#", "x", ""}) << "TFMEUsersEditNumber";
        QTest::newRow("bad e-mail") << QStringList({"Ann", "12", "a@b.c", ""}) << "TFMEUsersEmail";
        QTest::newRow("pasted comma in Twitter") << QStringList({"Ann", "", "", "a,b"}) << "TFMEUsersTwitter";
    }
    void validate()
    {
        QFETCH(QStringList, fields);
        QFETCH(QString, refused);
        AddRows(1, {"Ann"});
        Show(0);
        // These go in while the name is still Ann and the inputs are enabled. The name follows
        // last, as an empty one disables them.
        Number()->setText(fields.at(1));
        Email()->setText(fields.at(2));
        Twitter()->setText(fields.at(3));
        Name()->setText(fields.at(0));
        platform::ResetBeepCount();
        QCOMPARE(ValidateEditMEUsers(), refused.isEmpty());
        // One beep at most, even when several fields are bad, because the check stops at the
        // first.
        QCOMPARE(platform::BeepCount(), refused.isEmpty() ? 0 : 1);
        if (!refused.isEmpty()) {
            QWidget *focused = QApplication::focusWidget();
            QVERIFY(focused);
            QCOMPARE(focused->objectName(), refused);
        }
    }

    // A record the list lacks shows nothing and leaves the form unedited.
    void showOutsideTheList()
    {
        AddRows(1, {"Ann"});
        Show(0);
        MainModule::RowEditPending = true;
        // Set directly instead of through Show, so the list's own selection stays on the first row
        // while the form is asked for a row that does not exist.
        SelectedRow = 5;
        ShowMEUsersRecord();
        QCOMPARE(Name()->text(), QString("Ann"));
        // The pending mark is dropped even though no record was loaded.
        QVERIFY(!MainModule::RowEditPending);
    }
};

QTEST_MAIN(TestMEUsersForm)
#include "tst_form.moc"
