// The Recipients form through its widgets: the layout and captions, showing
// a record, the name that enables the form, the event list, the destination
// fields with their filters, clean-up, menus and cycle buttons, the form's
// checks, and the record lines and change marks of the rows.
#include "tests/pages-recipients/RecipientsFixture.h"
#include "tests/support/FormProbes.h"

#include "corvane/pages/recipients/RecipientsRules.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

using namespace recipientstest;
using namespace ModuleRecipients;
namespace K = ModuleDynamicConstant;

namespace {

using testsupport::Tags;
using testsupport::Checked;
using testsupport::ItemOf;
using testsupport::NextTabStop;

const QColor Red(0xFF, 0, 0);

// Reads the event numbers from the item data, because a position is not a number: on Fenna event
// 92 stands at index 23. An item without data would read as 0.
QList<int> EventTags()
{
    QList<int> tags;
    for (int row = 0; row < Events()->count(); ++row)
        tags << Events()->itemData(row).toInt();
    return tags;
}

// Calls the handlers directly instead of sending mouse events. The release follows only when the
// press handler returns true, so a refused press changes nothing. Only the first call field's
// button and the SMS button are handled; any other canvas is ignored.
void ClickCycle(platform::ImageCanvas *cycle)
{
    WindowMain *w = Window();
    if (cycle == w->CanvasRecipientEditPhone1()) {
        if (w->CanvasRecipientEditPhone1_MouseDown(cycle, 1, 1))
            w->CanvasRecipientEditPhone1_MouseUp(cycle, 1, 1);
    } else if (cycle == w->CanvasRecipientEditSMS()) {
        if (w->CanvasRecipientEditSMS_MouseDown(cycle, 1, 1))
            w->CanvasRecipientEditSMS_MouseUp(cycle, 1, 1);
    }
}

// A named recipient with event 0 and the given destinations.
void ShowNamed(const QString &phone1 = {}, const QString &sms = {})
{
    // The fields fill columns 1 to 9 in the order name, event, call, alternate call, SMS, extended
    // SMS, e-mail, SMS text and include flag. The other two rows stay empty.
    AddRows(3, {"Anna|00|" + phone1 + "||" + sms + "||||0"});
    Show(0);
}

} // namespace

// Each slot is one test, and a slot ending in _data supplies the rows for the slot of the same
// name. Qt Test runs initTestCase once and init before every test and every data row, so no case
// depends on the one before it. Most tests set a handler off through a widget or call it directly,
// then compare texts, pictures, enabled states and the RowEditPending flag.
class TestRecipientsForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OpenWindow(); }
    void init()
    {
        Reset();
        // The clipboard outlives a test, and text left in it would add a Paste item to the menus
        // checked later.
        QGuiApplication::clipboard()->clear();
    }

    void layoutAndCaptions()
    {
        WindowMain *w = Window();
        QCOMPARE(Name()->maxLength(), 30);
        QCOMPARE(Email()->maxLength(), 50);
        QCOMPARE(SmsText()->maxLength(), 55);
        for (QLineEdit *destination : {Phone1(), Phone2(), Sms(), XSms()}) {
            // QLineEdit allows 32767 characters by default, so a value above 1000 shows that the
            // form sets no short limit on the destinations.
            QVERIFY(destination->maxLength() > 1000);
            QVERIFY(destination->text().isEmpty());
        }
        QCOMPARE(w->LblGroupRecipientPrompt1()->text(), QString("RECIPIENTS"));
        QCOMPARE(w->LblRecipientsEditName()->text(), QString("NAME"));
        QCOMPARE(w->LblRecipientsEvents()->text(), QString("EVENT"));
        QCOMPARE(w->LblRecipientsEditPhone2()->text(), QString("ALTERNATE CALL"));
        QCOMPARE(w->LblRecipientsEditXSms()->text(), QString("EXTENDED SMS"));
        QCOMPARE(Include()->toolTip(), K::KTooltipEditRecipientSmsTextInclude(MainModule::Language));
        QVERIFY(!w->LblRecipientsDescription()->text().contains(QChar(13)));
        QVERIFY(w->LblRecipientsDescription()->text().startsWith("Enter the NAME"));
        // The cycle buttons stand level with their fields.
        QCOMPARE(w->CanvasRecipientEditPhone1()->y(), Phone1()->y());
        QCOMPARE(w->CanvasRecipientEditXSMS()->y(), XSms()->y());
        QCOMPARE(w->CanvasRecipientEditSMS()->size(), QSize(22, 22));
        QCOMPARE(w->LblRecipientIndex()->text(), QString("R001"));
        // The form starts without a name: only the name can be edited.
        QVERIFY(Name()->isEnabled());
        QVERIFY(!Events()->isEnabled() && !Phone1()->isEnabled() && !Email()->isEnabled());
        QVERIFY(!Include()->isEnabled() && !Include()->isChecked());
        // Other tests compare button pictures with these two, which proves something only if both
        // exist and differ.
        QVERIFY(R_edit_O() && R_edit_N() && R_edit_O() != R_edit_N());
        QCOMPARE(w->CanvasRecipientEditSMS()->Backdrop(), R_edit_N());
    }

    void tabOrder()
    {
        // The name is empty after the reset, so these fields are disabled here. The walk has to
        // report them all the same, with no cycle button in between.
        QWidget *expected[] = {Events(), Phone1(), Phone2(), Sms(), XSms(), Email(), SmsText()};
        QWidget *at = Name();
        for (QWidget *next : expected) {
            at = NextTabStop(at);
            QCOMPARE(at, next);
        }
    }

    void showsTokensAndPictures()
    {
        AddRows(2, {"Anna|05|##3|##4|##0|##4|a@bc.de|Door|1"});
        // Set beforehand so that the last check on this row proves that showing a record clears
        // the flag.
        MainModule::RowEditPending = true;
        Show(0);
        WindowMain *w = Window();
        QCOMPARE(w->LblRecipientIndex()->text(), QString("R001"));
        QCOMPARE(Name()->text(), QString("Anna"));
        QCOMPARE(Events()->currentData().toInt(), 5);
        QCOMPARE(Phone1()->text(), K::KTooltipEditRecipientLastSMS(MainModule::Language));
        QCOMPARE(w->CanvasRecipientEditPhone1()->Backdrop(), R_lastsms_O());
        // Token ##4 stands for Self-Sending, which a call field does not translate. The alternate
        // call therefore keeps the raw token and the plain edit picture, while the extended SMS
        // field shows the text for the same token.
        QCOMPARE(Phone2()->text(), QString("##4"));
        QCOMPARE(w->CanvasRecipientEditPhone2()->Backdrop(), R_edit_O());
        // "##0" shows on every model.
        QCOMPARE(Sms()->text(), QString("Twitter"));
        QCOMPARE(w->CanvasRecipientEditSMS()->Backdrop(), R_lastweet_O());
        QCOMPARE(XSms()->text(), QString("Self-Sending"));
        QCOMPARE(w->CanvasRecipientEditXSMS()->Backdrop(), R_self_O());
        QCOMPARE(Email()->text(), QString("a@bc.de"));
        QCOMPARE(SmsText()->text(), QString("Door"));
        QVERIFY(Include()->isChecked() && Include()->isEnabled());
        QVERIFY(!MainModule::RowEditPending);

        // A number replaces whatever picture the button had.
        List()->SetCell(1, 1, "Bo");
        // Column 5 is the SMS cell. The name just set matters too: without one the button would
        // get the disabled picture R_edit_N.
        List()->SetCell(1, 5, "0123");
        Show(1);
        QCOMPARE(Sms()->text(), QString("0123"));
        QCOMPARE(w->CanvasRecipientEditSMS()->Backdrop(), R_edit_O());
        QVERIFY(!Include()->isChecked());
    }

    // The number of events depends on model and firmware: Orvel lists 54 at firmware 5 and 47 at
    // firmware 4, Fenna 28. The expected index is the position in that filtered list, and -1 means
    // that the stored event is not in it, so nothing is selected.
    void showsEvents_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("rows");
        QTest::newRow("empty cell: the first event") << "Orvel" << "5" << "" << 0 << 54;
        QTest::newRow("event 05") << "Orvel" << "5" << "05" << 5 << 54;
        QTest::newRow("92 below 4.05") << "Orvel" << "4" << "92" << -1 << 47;
        QTest::newRow("92 from 4.05") << "Fenna" << "4.05" << "92" << 23 << 28;
        QTest::newRow("an event the model lacks") << "Fenna" << "5" << "01" << -1 << 28;
    }
    void showsEvents()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(QString, cell);
        QFETCH(int, index);
        QFETCH(int, rows);
        MainModule::DeviceModel = model;
        MainModule::FirmwareVersion = firmware;
        AddRows(1, {"Anna|" + cell});
        Show(0);
        Show(0); // a second fill gives the same rows, not twice as many
        QCOMPARE(Events()->count(), rows);
        QCOMPARE(Events()->currentIndex(), index);
        QVERIFY(!EventTags().contains(-1));
        QCOMPARE(Events()->itemText(0), QString("Power Supply Failure"));
    }

    // A tagged column of -1 tags nothing, so those rows test the firmware alone. The include box
    // appears from firmware 4 on: 4 and 4.00 show it and 3.99 does not. An empty firmware text
    // counts as new enough.
    void hiddenFields_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("taggedColumn");
        QTest::addColumn<bool>("includeShown");
        QTest::newRow("firmware 4") << "4" << -1 << true;
        QTest::newRow("firmware 4.00") << "4.00" << -1 << true;
        QTest::newRow("firmware 3.99") << "3.99" << -1 << false;
        QTest::newRow("no firmware text") << "" << -1 << true;
        QTest::newRow("include not applicable") << "5" << 9 << false;
        QTest::newRow("SMS not applicable") << "5" << 5 << true;
        QTest::newRow("event not applicable") << "5" << 2 << true;
        QTest::newRow("e-mail not applicable") << "5" << 7 << true;
        QTest::newRow("SMS text not applicable") << "5" << 8 << true;
    }
    void hiddenFields()
    {
        QFETCH(QString, firmware);
        QFETCH(int, taggedColumn);
        QFETCH(bool, includeShown);
        MainModule::FirmwareVersion = "5";
        AddRows(2, {"Anna|00||||||Door|1"});
        Show(0); // the event list holds the rows of firmware 5
        MainModule::FirmwareVersion = firmware;
        // The tag "z" on a cell marks that field as not applicable to the record, and the next
        // Show has to hide its controls.
        if (taggedColumn > 0)
            List()->SetCellTag(0, taggedColumn, QStringLiteral("z"));
        Show(0);
        WindowMain *w = Window();
        QCOMPARE(pages_shown(Include()), includeShown);
        QVERIFY(Include()->isChecked()); // its state is set hidden or not
        const bool smsShown = taggedColumn != 5;
        QCOMPARE(pages_shown(Sms()), smsShown);
        QCOMPARE(pages_shown(w->LblRecipientsEditSms()), smsShown);
        QCOMPARE(pages_shown(w->CanvasRecipientEditSMS()), smsShown);
        const bool eventShown = taggedColumn != 2;
        QCOMPARE(pages_shown(Events()), eventShown);
        QCOMPARE(pages_shown(w->LblRecipientsEvents()), eventShown);
        QCOMPARE(pages_shown(Email()), taggedColumn != 7);
        QCOMPARE(pages_shown(w->LblRecipientsEditEmail()), taggedColumn != 7);
        QCOMPARE(pages_shown(SmsText()), taggedColumn != 8);
        QCOMPARE(pages_shown(w->LblRecipientsEditSmsText()), taggedColumn != 8);
        // A hidden event list keeps its rows and still takes the record's
        // event.
        QCOMPARE(Events()->currentIndex(), 0);
        // Only the hidden list has a known count. A visible one is filled for the current firmware
        // and may hold fewer rows, 47 at firmware 4 for example.
        if (!eventShown)
            QCOMPARE(Events()->count(), 54);
    }

    // Losing the name empties the four destinations and disables the rest of the form, but the
    // event, e-mail, SMS text and include state stay. A new name enables the fields again without
    // bringing the old destinations back.
    void nameEnablesTheForm()
    {
        AddRows(1, {"Anna|05|123|##1|##3|456|a@bc.de|Door|1"});
        Show(0);
        const int event = Events()->currentIndex();
        Name()->setText(QString());
        for (QLineEdit *destination : {Phone1(), Phone2(), Sms(), XSms()}) {
            QVERIFY(destination->text().isEmpty());
            QVERIFY(!destination->isEnabled());
        }
        QCOMPARE(Window()->CanvasRecipientEditSMS()->Backdrop(), R_edit_N());
        QVERIFY(!Window()->CanvasRecipientEditSMS()->isEnabled());
        QCOMPARE(Email()->text(), QString("a@bc.de"));
        QCOMPARE(SmsText()->text(), QString("Door"));
        QVERIFY(Include()->isChecked() && !Include()->isEnabled());
        QCOMPARE(Events()->currentIndex(), event);
        QVERIFY(!Events()->isEnabled() && !Email()->isEnabled() && !SmsText()->isEnabled());
        // Emptying the name counts as an edit of the record, even though it was done by setText
        // and not by typing.
        QVERIFY(MainModule::RowEditPending);

        Name()->setText("B");
        QVERIFY(Phone1()->isEnabled() && Phone1()->text().isEmpty());
        QVERIFY(Events()->isEnabled() && Email()->isEnabled() && Include()->isEnabled());
        QCOMPARE(Window()->CanvasRecipientEditPhone2()->Backdrop(), R_edit_O());

        // Without a text the report option stays disabled.
        SmsText()->setText(QString());
        QVERIFY(!Include()->isEnabled());
        // A name change enables the other fields again, but the include box also needs an SMS text
        // and must stay disabled here.
        Name()->setText("Bo");
        QVERIFY(!Include()->isEnabled());
        SmsText()->setText("x");
        QVERIFY(Include()->isEnabled());
    }

    void nameKeys()
    {
        ShowNamed();
        Name()->clear();
        // The key filter drops the double quote, the comma and the tilde and lets the closing
        // brace through, so six typed characters leave "Ab}". Return adds nothing.
        QTest::keyClicks(Name(), "A\",~b}");
        QTest::keyClick(Name(), Qt::Key_Return);
        QCOMPARE(Name()->text(), QString("Ab}"));
        // setText passes by the key filter, so the tab and the carriage return get into the field,
        // and the clean-up on leaving has to remove them.
        Name()->setText(QStringLiteral("a\tb\r"));
        Window()->TFRecipientsEditName_LostFocus(Name());
        QCOMPARE(Name()->text(), QString("ab"));
    }

    void eventChangeMarks()
    {
        ShowNamed();
        QVERIFY(!MainModule::RowEditPending);
        // With no previous text recorded, a new selection does not count as an edit. Once the
        // focus handler has run, the same kind of change sets RowEditPending. This keeps a
        // selection made by the program apart from one made by the user.
        MainModule::PreviousComboText.clear();
        Events()->setCurrentIndex(3);
        QVERIFY(!MainModule::RowEditPending);
        Window()->ComboRecipientsEvents_GotFocus(Events());
        Events()->setCurrentIndex(4);
        QVERIFY(MainModule::RowEditPending);
    }

    void callCycle()
    {
        ShowNamed("0123");
        platform::ImageCanvas *cycle = Window()->CanvasRecipientEditPhone1();
        // The first click replaces the number with the first of these texts, and the fifth click,
        // after "Com Port", empties the field. Self-Sending and Twitter are absent because a call
        // field does not offer them.
        const QStringList texts = {"Last Voice Call", "Last Data Call", "Last SMS Sender", "Com Port"};
        for (const QString &text : texts) {
            ClickCycle(cycle);
            QCOMPARE(Phone1()->text(), text);
        }
        QCOMPARE(cycle->Backdrop(), R_console_O());
        QVERIFY(MainModule::RowEditPending);
        ClickCycle(cycle);
        QVERIFY(Phone1()->text().isEmpty());
        QCOMPARE(cycle->Backdrop(), R_edit_O());
    }

    // The click count includes the last click, which empties the field. Orvel passes six texts and
    // needs 7 clicks. The other rows, among them the one without a model, lack Twitter and need 6.
    void smsCycle_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Orvel") << "Orvel" << 7;
        QTest::newRow("Fenna") << "Fenna" << 6;
        QTest::newRow("no model") << "" << 6;
    }
    void smsCycle()
    {
        QFETCH(QString, model);
        QFETCH(int, clicks);
        MainModule::DeviceModel = model;
        ShowNamed({}, "0123");
        const QStringList texts = {"Last Voice Call", "Last Data Call", "Last SMS Sender", "Com Port", "Self-Sending",
                                   "Twitter"};
        platform::ImageCanvas *cycle = Window()->CanvasRecipientEditSMS();
        // Click n shows text n - 1 of the list. With 6 clicks the loop ends at "Self-Sending", so
        // Twitter is never expected on those models.
        for (int click = 1; click < clicks; ++click) {
            ClickCycle(cycle);
            QCOMPARE(Sms()->text(), texts.at(click - 1));
        }
        ClickCycle(cycle);
        QVERIFY(Sms()->text().isEmpty());
        QCOMPARE(cycle->Backdrop(), R_edit_O());
    }

    void storedTweetOnAnotherModel()
    {
        MainModule::DeviceModel = "Quenda";
        // A stored ##0 keeps its picture even on a model other than Orvel, and one click from it
        // empties the field instead of starting the cycle again.
        ShowNamed({}, "##0");
        QCOMPARE(Window()->CanvasRecipientEditSMS()->Backdrop(), R_lastweet_O());
        ClickCycle(Window()->CanvasRecipientEditSMS());
        QVERIFY(Sms()->text().isEmpty());
        QCOMPARE(Window()->CanvasRecipientEditSMS()->Backdrop(), R_edit_O());
    }

    void disabledCycleDoesNothing()
    {
        // The row has no name, which is what disables the cycle button.
        AddRows(1);
        Show(0);
        platform::ImageCanvas *cycle = Window()->CanvasRecipientEditSMS();
        QVERIFY(!cycle->isEnabled());
        // A disabled button refuses the press by returning false, so no release would follow.
        // Entering it with the mouse must also leave the plain arrow cursor, since nothing there
        // can be clicked.
        QVERIFY(!Window()->CanvasRecipientEditSMS_MouseDown(cycle, 1, 1));
        Window()->CanvasRecipientEditSMS_MouseEnter(cycle);
        QCOMPARE(cycle->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(Sms()->text().isEmpty());
    }

    void destinationTyping()
    {
        ShowNamed();
        // After a single leading 0 the 6 is refused, but a second 0 is accepted, and after 00 the
        // 3 is accepted as well. Typing 0603 therefore leaves 003.
        QTest::keyClicks(Phone1(), "0603");
        QCOMPARE(Phone1()->text(), QString("003"));
        // Letters, hyphens, blanks and Return are not dial characters, so the number stays as it
        // was.
        QTest::keyClicks(Phone1(), "a- ");
        QTest::keyClick(Phone1(), Qt::Key_Return);
        QCOMPARE(Phone1()->text(), QString("003"));

        // Over a special recipient a dial character starts a new number;
        // other keys change nothing.
        ClickCycle(Window()->CanvasRecipientEditPhone1());
        QCOMPARE(Phone1()->text(), QString("Last Voice Call"));
        QTest::keyClicks(Phone1(), "x");
        QCOMPARE(Phone1()->text(), QString("Last Voice Call"));
        QTest::keyClicks(Phone1(), "7");
        QCOMPARE(Phone1()->text(), QString("7"));
        // Starting a number by hand also has to take the special recipient's picture off the
        // button.
        QCOMPARE(Window()->CanvasRecipientEditPhone1()->Backdrop(), R_edit_O());
    }

    void destinationPress()
    {
        ShowNamed({}, "##5");
        QCOMPARE(Sms()->text(), QString("Com Port"));
        // Pressing in a field that shows a special recipient empties it and resets the button
        // picture, ready for a number. A plain number, as in the second half, is left alone by the
        // same press.
        QVERIFY(!Window()->TFRecipientsEditSms_MouseDown(Sms(), 1, 1));
        QVERIFY(Sms()->text().isEmpty());
        QCOMPARE(Window()->CanvasRecipientEditSMS()->Backdrop(), R_edit_O());
        Sms()->setText("12");
        Window()->TFRecipientsEditSms_MouseDown(Sms(), 1, 1);
        QCOMPARE(Sms()->text(), QString("12"));
    }

    // On leaving, a field either keeps its text, has it cleaned or emptied without a sound, or
    // refuses it. Refusal means one beep with the text kept and selected, so that it can be
    // retyped.
    void destinationLeaving_data()
    {
        QTest::addColumn<bool>("smsField");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::addColumn<bool>("refused");
        QTest::newRow("display text kept") << false << "Last Voice Call" << "Last Voice Call" << false;
        // Self-Sending and Twitter do not belong in a call field, so there they are emptied
        // without a beep. The next row shows Self-Sending kept in an SMS field.
        QTest::newRow("Self-Sending in a call field") << false << "Self-Sending" << "" << false;
        QTest::newRow("Self-Sending in an SMS field") << true << "Self-Sending" << "Self-Sending" << false;
        QTest::newRow("Twitter in a call field") << false << "Twitter" << "" << false;
        QTest::newRow("blanks and hyphens") << false << "+39 333-12 34" << "+393331234" << false;
        QTest::newRow("0 then another digit") << true << "0512" << "0512" << true;
        // One letter short, the text no longer matches a special recipient and is not a number
        // either, so nothing of it is kept.
        QTest::newRow("shortened display text") << true << "Com Por" << "" << false;
        // A token typed as such passes unchanged and is not turned into its display text.
        QTest::newRow("bare token") << false << "##3" << "##3" << false;
        QTest::newRow("empty") << false << "" << "" << false;
    }
    void destinationLeaving()
    {
        QFETCH(bool, smsField);
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        QFETCH(bool, refused);
        ShowNamed();
        QLineEdit *field = smsField ? Sms() : Phone1();
        // setText brings in texts the key filter would stop. The leaving handlers are then called
        // directly, so the test does not depend on where the focus is.
        field->setText(text);
        if (smsField)
            Window()->TFRecipientsEditSms_LostFocus(field);
        else
            Window()->TFRecipientsEditPhone1_LostFocus(field);
        QCOMPARE(field->text(), cleaned);
        QCOMPARE(platform::BeepCount(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(field->selectedText(), cleaned);
    }

    // Leaving the e-mail field never changes its text; a bad address only beeps. An empty field is
    // accepted.
    void emailLeaving_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("address") << "ab@cd.example.com" << false;
        QTest::newRow("no dot after @") << "ab@example" << true;
        QTest::newRow("one character before @") << "a@bc.de" << false;
        QTest::newRow("five letters at the end") << "ab@cd.abcde" << false;
        QTest::newRow("comma") << "a,b@cd.de" << true;
        // A leading exclamation mark lifts the address check, so this text passes although it has
        // a comma and no @ sign.
        QTest::newRow("exempt") << "!anything, really" << false;
    }
    void emailLeaving()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        ShowNamed();
        Email()->setText(text);
        Window()->TFRecipientsEditEmail_LostFocus(Email());
        QCOMPARE(Email()->text(), text);
        QCOMPARE(platform::BeepCount(), refused ? 1 : 0);
    }

    void emailAndTextKeys()
    {
        ShowNamed();
        // The e-mail field drops both the comma and the double quote as they are typed. The SMS
        // text drops only the double quote and keeps the comma.
        QTest::keyClicks(Email(), "a,\"b");
        QCOMPARE(Email()->text(), QString("ab"));
        QTest::keyClicks(SmsText(), "a,\"b");
        QCOMPARE(SmsText()->text(), QString("a,b"));
        // The typing above may already have set the flag, so it is cleared to see the effect of
        // the include box alone.
        MainModule::RowEditPending = false;
        Include()->setChecked(true);
        QVERIFY(MainModule::RowEditPending);
        // Without a text the box is disabled but keeps its tick, so the choice is still there when
        // a text is entered again.
        SmsText()->clear();
        QVERIFY(!Include()->isEnabled() && Include()->isChecked());
        MainModule::RowEditPending = false;
        // A change of the box while it is disabled does not count as an edit, so the flag stays
        // false.
        Include()->setChecked(false);
        QVERIFY(!MainModule::RowEditPending);
    }

    void menus_data()
    {
        QTest::addColumn<bool>("smsField");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QStringList>("checked");
        // The menu tags are the tokens themselves. ##0 is offered in the SMS fields only, so the
        // call fields get the list from its second entry on.
        const QStringList six = {"##0", "##1", "##2", "##3", "##4", "##5"};
        const QStringList five = six.mid(1);
        QTest::newRow("empty SMS field") << true << "" << false << "" << six << QStringList();
        QTest::newRow("empty call field") << false << "" << false << "" << five << QStringList();
        // Cut and Copy need a selection and Paste needs text on the clipboard. The separator
        // appears only when at least one of these three stands above the tokens.
        QTest::newRow("selection and clipboard")
            << true << "12" << true << "9" << QStringList({"Cut", "Copy", "Paste", "-"}) + six << QStringList();
        QTest::newRow("clipboard only") << false << "12" << false << "9" << QStringList({"Paste", "-"}) + five
                                        << QStringList();
        QTest::newRow("selection only") << false << "12" << true << "" << QStringList({"Cut", "Copy", "-"}) + five
                                        << QStringList();
        // An item is ticked only when the field holds its bare token. The display text for the
        // same recipient, in the next row, ticks nothing.
        QTest::newRow("bare token") << true << "##3" << false << "" << six << QStringList({"##3"});
        QTest::newRow("display text") << true << "Last SMS Sender" << false << "" << six << QStringList();
        // A call field's menu has no item for ##0, so this text leaves nothing ticked.
        QTest::newRow("##0 in a call field") << false << "##0" << false << "" << five << QStringList();
    }
    void menus()
    {
        QFETCH(bool, smsField);
        QFETCH(QString, text);
        QFETCH(bool, selection);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, tags);
        QFETCH(QStringList, checked);
        ShowNamed();
        QLineEdit *field = smsField ? Sms() : Phone1();
        field->setText(text);
        if (selection)
            field->selectAll();
        if (!clipboard.isEmpty())
            QGuiApplication::clipboard()->setText(clipboard);
        QMenu menu;
        // The menu is built into a local QMenu and never opened, so its items can be read without
        // a blocking popup.
        const bool shown = smsField ? Window()->TFRecipientsEditSms_ConstructContextualMenu(field, &menu, 0, 0)
                                    : Window()->TFRecipientsEditPhone1_ConstructContextualMenu(field, &menu, 0, 0);
        QVERIFY(shown);
        QCOMPARE(Tags(menu), tags);
        QCOMPARE(Checked(menu), checked);
    }

    void menuChoices()
    {
        ShowNamed("0123");
        // Selects "12" inside "0123". The menu choice must replace the whole text and not only
        // this selection.
        Phone1()->setSelection(1, 2);
        QMenu menu;
        QVERIFY(Window()->TFRecipientsEditPhone1_ConstructContextualMenu(Phone1(), &menu, 0, 0));
        MainModule::RowEditPending = false;
        QVERIFY(Window()->TFRecipientsEditPhone1_ContextualMenuAction(Phone1(), ItemOf(menu, "##5")));
        // The choice puts the bare token into the field and not its display text "Com Port".
        QCOMPARE(Phone1()->text(), QString("##5"));
        QVERIFY(MainModule::RowEditPending);
        // The button keeps its picture.
        QCOMPARE(Window()->CanvasRecipientEditPhone1()->Backdrop(), R_edit_O());

        // Paste at the caret, after the second character.
        Name()->setText("Anna");
        Name()->setCursorPosition(2);
        QGuiApplication::clipboard()->setText("xy");
        QMenu plain;
        QVERIFY(Window()->TFRecipientsEditName_ConstructContextualMenu(Name(), &plain, 0, 0));
        // Nothing is selected, so there is no Cut or Copy. The name field offers no special
        // recipients either, so Paste stands alone without a separator.
        QCOMPARE(Tags(plain), QStringList({"Paste"}));
        Window()->TFRecipientsEditName_ContextualMenuAction(Name(), ItemOf(plain, "Paste"));
        // Pasting "xy" after "An" gives "Anxyna", and the caret moves from 2 to 4, behind the
        // pasted text.
        QCOMPARE(Name()->text(), QString("Anxyna"));
        QCOMPARE(Name()->cursorPosition(), 4);

        // A disabled field gets no menu.
        Name()->clear();
        QMenu none;
        QVERIFY(!Window()->TFRecipientsEditSms_ConstructContextualMenu(Sms(), &none, 0, 0));
        QVERIFY(!Window()->TFRecipientsEditEmail_ConstructContextualMenu(Email(), &none, 0, 0));
    }

    // The full check and the write check by what the form holds; the name
    // of the field the full check refuses, empty when it passes.
    void checks_data()
    {
        QTest::addColumn<QString>("record");
        QTest::addColumn<int>("hiddenColumn");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<bool>("writable");
        QTest::newRow("all valid") << "Anna|00|00123||Self-Sending|||Door, main|1" << -1 << "" << true;
        // The two checks answer different questions. The write check passes this record because it
        // has a name, an event and a destination, while the full check refuses the comma. The same
        // character is allowed in the SMS text of the row above.
        QTest::newRow("comma in the name") << "An, na|00|0123|||||" << -1 << "name" << true;
        // With no call, SMS or e-mail there is nowhere to send to, so the record is not writable
        // although no field holds a bad value.
        QTest::newRow("name and event only") << "Anna|00||||||" << -1 << "" << false;
        QTest::newRow("exempt e-mail only") << "Anna|00|||||!x|" << -1 << "" << true;
        QTest::newRow("voice call and bad e-mail") << "Anna|00|##1||||ab@cd|" << -1 << "email" << true;
        QTest::newRow("Self-Sending in a call field") << "Anna|00|Self-Sending||||" << -1 << "phone1" << true;
        QTest::newRow("Twitter in the extended SMS") << "Anna|00||||Twitter||" << -1 << "" << true;
        QTest::newRow("bare token") << "Anna|00|##1||||" << -1 << "" << true;
        QTest::newRow("double quote in the text") << "Anna|00|1|||||a\"b" << -1 << "smstext" << true;
        // Both fields are bad, and the call field is the one reported because it is checked before
        // the e-mail. A plus sign is refused after a digit.
        QTest::newRow("bad call and bad e-mail") << "Anna|00|1+||||ab@cd|" << -1 << "phone1" << true;
        // A hidden field is left out of the full check, so "1+" does no harm here. The alternate
        // call "2" passes as well.
        QTest::newRow("hidden bad call") << "Anna|00|1+|2|||" << 3 << "" << true;
        // With the event hidden the record cannot be written, even though its call number is valid
        // and the full check passes.
        QTest::newRow("hidden event") << "Anna|00|1||||" << 2 << "" << false;
        // Hiding does not excuse the name: an empty one is refused by the full check even when its
        // column is tagged.
        QTest::newRow("hidden empty name") << "|00|1||||" << 1 << "name" << true;
    }
    void checks()
    {
        QFETCH(QString, record);
        QFETCH(int, hiddenColumn);
        QFETCH(QString, refused);
        QFETCH(bool, writable);
        AddRows(1, {record});
        if (hiddenColumn > 0)
            List()->SetCellTag(0, hiddenColumn, QStringLiteral("z"));
        Show(0);
        // Texts the record display turns into tokens stand in the fields as
        // their display texts; put the literal texts back.
        const QStringList cells = record.split('|');
        // These cells come from the record text, which has no ID, so each index is one lower than
        // the list column: the first call field is column 3 but index 2.
        Phone1()->setText(cells.value(2));
        XSms()->setText(cells.value(5));
        Sms()->setText(cells.value(4));
        // The write check runs first because it must make no sound. The beep count is still 0
        // before the full check, which beeps once when it refuses.
        QCOMPARE(ValidateEditRecipientWrite(), writable);
        QCOMPARE(platform::BeepCount(), 0);
        QCOMPARE(ValidateEditRecipients(), refused.isEmpty());
        QCOMPARE(platform::BeepCount(), refused.isEmpty() ? 0 : 1);
        const QHash<QString, QWidget *> fields = {{"name", Name()},
                                                  {"phone1", Phone1()},
                                                  {"email", Email()},
                                                  {"smstext", SmsText()}};
        if (!refused.isEmpty()) {
            auto *line = qobject_cast<QLineEdit *>(fields.value(refused));
            QCOMPARE(line->selectedText(), line->text());
            // The focus can be compared only while the window is active. OpenWindow merely warns
            // when activation fails, so on such a platform this check is skipped.
            if (QApplication::activeWindow() && line->isVisible())
                QCOMPARE(QApplication::focusWidget(), line);
        }
    }

    void recordLines()
    {
        AddRows(6, {"Office, night|05|##1||+39\"1||||1"});
        // Commas and double quotes inside a cell are written as \2C and \22, so that a comma in
        // the line can only be a separator. In "+39\221" the last 1 is the digit that followed the
        // quote.
        QCOMPARE(RecipientsRecordLineOfRow(0), QString("R001,Office\\2C night,05,##1,,+39\\221,,,,1"));
        // An empty include cell adds no field, so the line ends with the empty SMS text.
        QCOMPARE(RecipientsRecordLineOfRow(4), QString("R005,,,,,,,,"));
        List()->SetCell(2, 8, "a\\2Cb");
        // A cell that already holds \2C is written as it stands and its backslash is not escaped
        // again.
        QCOMPARE(RecipientsRecordLineOfRow(2), QString("R003,,,,,,,,a\\2Cb"));
        MainModule::FirmwareVersion = "3.50";
        // At firmware 3.50 the line ends with the e-mail field. SMS text and include flag are left
        // out, even for row 0, whose flag is 1.
        QCOMPARE(RecipientsRecordLineOfRow(4), QString("R005,,,,,,,"));
        QCOMPARE(RecipientsRecordLineOfRow(0), QString("R001,Office\\2C night,05,##1,,+39\\221,,"));
    }

    void firstEmptyRow()
    {
        // An empty list has no free row, which is reported as -1, the same as a list without any
        // empty name.
        QCOMPARE(FirstEmptyRecipientsRow(), -1);
        AddRows(3, {"A", "", "C"});
        QCOMPARE(FirstEmptyRecipientsRow(), 1);
        // A record the model lacks cannot take a clone.
        List()->SetRowTag(1, QStringLiteral("z"));
        QCOMPARE(FirstEmptyRecipientsRow(), -1);
        AddRows(1);
        // The appended row gets index 3. It is the first free one because row 1, though still
        // empty, remains tagged.
        QCOMPARE(FirstEmptyRecipientsRow(), 3);
        List()->SetCell(1, 1, "B");
        List()->SetCell(3, 1, "D");
        QCOMPARE(FirstEmptyRecipientsRow(), -1);
    }

    // A selected row the list does not hold shows nothing and writes
    // nothing.
    void rowOutsideTheList()
    {
        AddRows(2, {"Anna|00|1"});
        Show(0);
        // The list holds rows 0 and 1 only, so 5 is out of range. The form must keep Anna from the
        // earlier Show, and the write must end without a message or a change to the configuration.
        SelectedRow = 5;
        ShowRecipientsRecord();
        QCOMPARE(Name()->text(), QString("Anna"));
        WriteRecipientsRecord(false);
        QVERIFY(Shown().isEmpty());
        QVERIFY(!MainModule::ConfigurationModified);
    }

    void changeMarks()
    {
        const QColor window = Window()->palette().color(QPalette::Window);
        AddRows(3);
        // Rows 0 and 2 are marked. Clearing row 0 must leave the group rectangle red because row 2
        // is still marked, and only clearing the last mark gives it the window colour again.
        List()->SetCellTag(0, 0, Red);
        List()->SetCellTag(2, 0, Red);
        Window()->RectangleGroups(2)->SetFillColor(Red);
        ClearRecipientsRowMark(0);
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), Red);
        ClearRecipientsRowMark(2);
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), window);
        QVERIFY(List()->CellTag(2, 0).toString().isEmpty());

        List()->DeleteAllRows();
        Window()->RectangleGroups(2)->SetFillColor(Red);
        // With no rows left there is no mark to clear, yet the group rectangle must still return
        // to the window colour.
        ClearRecipientsChangeMarks();
        QCOMPARE(Window()->RectangleGroups(2)->FillColor(), window);
    }

    void playMessageChangesNothing()
    {
        ShowNamed("1");
        // Set on purpose, so that the test would notice if playing the message cleared a pending
        // edit.
        MainModule::RowEditPending = true;
        const QStringList before = Cells(0);
        PlayRecipientsMessage();
        QCOMPARE(Cells(0), before);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!MainModule::ConfigurationModified);
    }

private:
    // isHidden tells whether the control itself was hidden. isVisible would also be false when a
    // parent is not shown, which would mix the form's own choice with the state of the window.
    static bool pages_shown(const QWidget *control) { return !control->isHidden(); }
};

// Creates the QApplication that the widgets need and runs the slots. The moc include below is
// required because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestRecipientsForm)
#include "tst_form.moc"
