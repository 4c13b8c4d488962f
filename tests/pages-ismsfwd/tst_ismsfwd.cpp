// The Interactive SMS and Forwarding pages: the key filters, the forms
// through their widgets, and the record transfers in File, Remote and Local
// mode (Local against the simulated device, in-process).
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/common/KeyFilters.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/common/RecordExchange.h"
#include "corvane/pages/common/TextFieldMenu.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "tests/device/DeviceFixture.h"
#include "tests/support/FakeRelay.h"
#include "tests/support/WhenReady.h"

#include "platform/ImageCanvas.h"
#include "platform/Network.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QHostAddress>
#include <QRadioButton>
#include <QTcpSocket>
#include <QtTest>

using platform::MessageBox;

namespace {

// The last command line the device received, or "" when none.
QString LastCommand(const devsim::DeviceSimulator &device)
{
    const QStringList received = device.receivedCommands();
    // The empty case is caught first because last() must not be called on an empty list.
    return received.isEmpty() ? QString() : received.last();
}

WindowMain *W() { return WindowMainInstance(); }
platform::ListBox *Sms() { return W()->InteractiveSmsListbox(); }
platform::ListBox *Fwd() { return W()->ForwardingListbox(); }

const QColor Red(0xFF, 0x00, 0x00);

// IDs are the letter and the row number from 1, padded to three digits: row 0 with 'M' gives M001,
// row 9 with 'F' gives F010. The ID is the one cell given, so the record counts as free.
void AddRows(platform::ListBox *list, QChar letter, int count)
{
    for (int row = 0; row < count; ++row)
        list->AddRow({letter + QStringLiteral("%1").arg(row + 1, 3, 10, QLatin1Char('0'))});
}

// File mode of an Orvel configuration with the nine texts and ten rules.
void FreshPages()
{
    // The three modules hold static state that outlives a test, so they are reset before the
    // values below are set.
    MainModule::resetForTests();
    ModuleInteractiveSms::resetForTests();
    ModuleForwarding::resetForTests();
    MainModule::AppTitle = QStringLiteral("Corvane");
    MainModule::ConnectionMode = 1;
    MainModule::DeviceModel = QStringLiteral("Orvel");
    Sms()->DeleteAllRows();
    Fwd()->DeleteAllRows();
    AddRows(Sms(), 'M', 9);
    AddRows(Fwd(), 'F', 10);
    testsupport::ResetScriptedDialogs();
    platform::ResetBeepCount();
    // Takes back the network answer that the relay test forces to 1.
    platform::SetNetworkAnswerForTests(-1);
}

// Sets both selections because they serve different calls: ShowForwardingRecord() shows the row in
// SelectedRow, while DeleteForwardingRecord() works on the row selected in the list.
void ShowRule(int row)
{
    ModuleForwarding::SelectedRow = row;
    Fwd()->SetListIndex(row);
    ModuleForwarding::ShowForwardingRecord();
}

// Fresh pages in Local mode on the simulated device.
void LocalMode(const DeviceFixture &fixture)
{
    // Comes first because FreshPages() sets File mode, which would overwrite the Local mode set
    // below.
    FreshPages();
    MainModule::CurrentComPort = fixture.device->portPath();
    // The port is known both by its path and by its position in the list of ports. The page read
    // fails when no port exists at this index, so the two must name the same port.
    MainModule::CurrentSerialIndex = int(platform::SerialPortNames().indexOf(fixture.device->portPath()));
    MainModule::ConnectionMode = 2;
    fixture.device->setProgressDelay(0);
}

// Reduces a menu to the data of its items, with "-" for a separator, so that its content and order
// can be compared in one step.
QStringList MenuTags(QMenu &menu)
{
    QStringList tags;
    for (QAction *item : menu.actions())
        tags << (item->isSeparator() ? QStringLiteral("-") : item->data().toString());
    return tags;
}

// Finds a menu item by its data rather than its caption. Returns nullptr when the menu has no such
// item.
QAction *Item(QMenu &menu, const QString &tag)
{
    for (QAction *item : menu.actions()) {
        if (item->data().toString() == tag)
            return item;
    }
    return nullptr;
}

QList<QLineEdit *> Keywords()
{
    QList<QLineEdit *> fields;
    for (int i = 0; i < 5; ++i)
        fields << W()->TFForwardingEditKeyword(i);
    return fields;
}

} // namespace

// The tests share one main window, whose widgets and lists keep their content from test to test.
// init() therefore resets the static state and refills both lists, and cleanup() also puts both
// panes back on empty records. Most tests fill a row or a field, call the module function and
// compare rows, marks, selection and beeps; the transfer tests also check the command sent.
class TestIsmsFwd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        // Set before the window is first used, so that the icons checked in layout() can be found.
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        W()->PagePanelGroups()->show();
        W()->show();
        W()->activateWindow();
        // Without an active window no widget has the keyboard focus, and the tests that type or
        // move the focus would fail.
        QVERIFY(QTest::qWaitForWindowActive(W()));
    }

    void init() { FreshPages(); }

    // A failed test may leave a field holding a text that refuses the focus
    // to go (its refusal beeps and takes the focus back in the next test),
    // or the SMS text hidden by a record without one: both panes show their
    // first empty records again, and what that sets off runs here.
    void cleanup()
    {
        // The rows are rebuilt first, so the records shown next are empty and carry no tags that
        // hide fields.
        FreshPages();
        ShowRule(0);
        ModuleInteractiveSms::SelectedRow = 0;
        ModuleInteractiveSms::ShowInteractiveSmsRecord();
        // Focus changes that were queued by the widgets run now instead of in the middle of the
        // next test.
        testsupport::RunPendingEvents();
    }

    // Key filters, by character code: refused or let through.
    void keyFilters_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("refused");
        // Codes of the editing and clipboard keys, such as 8 for Backspace and 22 for Ctrl-V. Both
        // filters must let them through, or the fields could not be edited.
        for (int code : {1, 3, 4, 8, 9, 22, 24, 28, 29, 127}) {
            QTest::addRow("sms editing %d", code) << "sms" << code << false;
            QTest::addRow("keyword editing %d", code) << "keyword" << code << false;
        }
        QTest::newRow("sms quote") << "sms" << 34 << true;
        // The SMS text accepts commas and blanks but refuses the quote and the tilde. A keyword
        // refuses blanks, commas and quotes and accepts the tilde.
        QTest::newRow("sms comma") << "sms" << 44 << false;
        QTest::newRow("sms blank") << "sms" << 32 << false;
        QTest::newRow("sms < and }") << "sms" << 125 << false;
        QTest::newRow("sms tilde") << "sms" << 126 << true;
        QTest::newRow("sms return") << "sms" << 13 << true;
        QTest::newRow("sms escape") << "sms" << 27 << true;
        QTest::newRow("sms e acute") << "sms" << 0xE9 << false;
        QTest::newRow("keyword blank") << "keyword" << 32 << true;
        QTest::newRow("keyword comma") << "keyword" << 44 << true;
        QTest::newRow("keyword quote") << "keyword" << 34 << true;
        QTest::newRow("keyword tilde") << "keyword" << 126 << false;
        QTest::newRow("keyword return") << "keyword" << 13 << true;
        // A character beyond Latin-1 passes: the filter refuses particular characters, not high
        // codes.
        QTest::newRow("keyword high") << "keyword" << 0x20AC << false;
    }
    void keyFilters()
    {
        QFETCH(QString, field);
        QFETCH(int, code);
        QFETCH(bool, refused);
        const bool result =
            field == "sms" ? KeyFilters::RefuseSmsTextKey(code) : KeyFilters::RefuseKeywordKey(code);
        QCOMPARE(result, refused);
    }

    // The sender's filter judges the text the key would leave.
    void senderKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("refused");
        // The key would turn 3 into 30, and the filter refuses that result, not the zero as such.
        QTest::newRow("0 after 3") << "3" << 1 << 0 << "0" << true;
        QTest::newRow("digit after +3") << "+3" << 2 << 0 << "9" << false;
        // Nothing but the star itself may end a text that has one, so a digit after it is refused.
        QTest::newRow("after a star") << "123*" << 4 << 0 << "4" << true;
        QTest::newRow("+ inside") << "12" << 1 << 0 << "+" << true;
        // The same key as in the row above is accepted, because inserted at position 0 the plus
        // comes first.
        QTest::newRow("+ first") << "12" << 0 << 0 << "+" << false;
        QTest::newRow("# after digit") << "1" << 1 << 0 << "#" << true;
        QTest::newRow("# after #") << "#" << 1 << 0 << "#" << false;
        // The text already has 20 characters, the field's limit.
        QTest::newRow("21st character") << "12345678901234567890" << 20 << 0 << "1" << true;
        // Three characters from position 1 are replaced, so the text judged is 37 and not 37456 or
        // 34567.
        QTest::newRow("replaces the selection") << "3456" << 1 << 3 << "7" << false;
        QTest::newRow("letter") << "" << 0 << 0 << "a" << true;
        QTest::newRow("quote") << "" << 0 << 0 << "\"" << true;
        // A control key passes whatever the text is, so a mistake can still be deleted.
        QTest::newRow("backspace") << "0" << 1 << 0 << QString(QChar(8)) << false;
    }
    void senderKeys()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, key);
        QFETCH(bool, refused);
        QCOMPARE(KeyFilters::RefuseSenderKey(text, start, length, key.at(0)), refused);
    }

    // Typing through the widgets: the routes reach the filters.
    void typingIsFiltered()
    {
        ShowRule(0);
        // Page 8 is Forwarding and page 7 Interactive SMS. The page must be in front for its
        // fields to take keys.
        W()->PagePanelGroups()->SetValue(8);
        QLineEdit *recipient = W()->TFFarwardingEditRecipient();
        QTest::keyClicks(recipient, "+39");
        // The sender is disabled while the recipient is empty and would ignore the typing below,
        // so the recipient is typed first.
        QVERIFY(W()->TFForwardingEditSender()->isEnabled());
        QLineEdit *sender = W()->TFForwardingEditSender();
        // 3 is taken and a refused; 0 would give 30, and + is not first, so both are refused; * is
        // taken, and 5 may not follow the star. What remains is 3*.
        QTest::keyClicks(sender, "3a0+*5");
        QCOMPARE(sender->text(), QString("3*"));
        // A key typed over the selection replaces it.
        sender->selectAll();
        // The star is judged against the text left after the selection is removed, so it is
        // accepted as the first character.
        QTest::keyClick(sender, Qt::Key_Asterisk);
        QCOMPARE(sender->text(), QString("*"));
        // The comma, the blank and both quotes are refused one by one and the letters around them
        // stay.
        QTest::keyClicks(W()->TFForwardingEditKeyword(0), "on, \"off\"");
        QCOMPARE(W()->TFForwardingEditKeyword(0)->text(), QString("onoff"));
        W()->PagePanelGroups()->SetValue(7);
        // Here just the quotes and the tilde are dropped; the comma and blanks are allowed in an
        // SMS text.
        QTest::keyClicks(W()->TFInteractiveSmsEditSmsText(), "Hi \"you\", ~ok");
        QCOMPARE(W()->TFInteractiveSmsEditSmsText()->text(), QString("Hi you, ok"));
        // A refused key is dropped silently. Beeps are left to the checks made on leaving a field
        // and on confirming the form.
        QCOMPARE(platform::BeepCount(), 0);
    }

    // A text the model lacks is hidden with its label; a change mark hides
    // nothing, and the list keeps its selection.
    void showInteractiveSmsRecord()
    {
        QLineEdit *text = W()->TFInteractiveSmsEditSmsText();
        QLabel *caption = W()->LblInteractiveSmsEditSmsText();
        Sms()->SetCell(0, 1, "Hello");
        // A colour in the tag of column 0 is a change mark, while the text "z" in a field's tag
        // says that the model lacks that field. The two must not be confused.
        Sms()->SetCellTag(0, 0, Red);
        Sms()->SetCellTag(1, 1, "z");
        // Differs from SelectedRow on purpose, to show that the pane follows SelectedRow and does
        // not move the list's selection.
        Sms()->SetListIndex(4);
        ModuleInteractiveSms::SelectedRow = 1;
        ModuleInteractiveSms::ShowInteractiveSmsRecord();
        // The tag "z" on the text cell of row 1 hides both the field and its caption.
        QVERIFY(text->isHidden() && caption->isHidden());
        QCOMPARE(W()->LblInteractiveSmsIndex()->text(), QString("M002"));
        ModuleInteractiveSms::SelectedRow = 0;
        ModuleInteractiveSms::ShowInteractiveSmsRecord();
        QVERIFY(!text->isHidden() && !caption->isHidden());
        QCOMPARE(text->text(), QString("Hello"));
        QCOMPARE(Sms()->ListIndex(), 4);
        // Filling the pane changes the field's text, but that must not count as an edit by the
        // user.
        QVERIFY(!MainModule::RowEditPending);
    }

    // The shown rule fills the pane; the recipient, set last, decides what
    // is enabled; nothing counts as edited afterwards.
    void showForwardingRecord()
    {
        // Columns 1 to 3 are the recipient, the sender and the operator, and columns 4 to 8 are
        // keywords 0 to 4. Column 6 is therefore keyword 2.
        Fwd()->SetCell(3, 2, "+3912");
        // A lower-case operator is accepted: "o" checks the OR button.
        Fwd()->SetCell(3, 3, "o");
        Fwd()->SetCell(3, 6, "alarm");
        Fwd()->SetCellTag(3, 3, "z");
        // The tag hides a field in either case. Column 5 is keyword 1, so that field goes together
        // with its label.
        Fwd()->SetCellTag(3, 5, "Z");
        ShowRule(3);
        QCOMPARE(W()->LblForwardingIndex()->text(), QString("F004"));
        QCOMPARE(W()->TFForwardingEditSender()->text(), QString("+3912"));
        // The buttons are hidden by the tag on column 3, but the stored operator is still loaded
        // into them.
        QVERIFY(W()->RBForwardingEditOpOR()->isChecked());
        QVERIFY(W()->RBForwardingEditOpAND()->isHidden() && W()->RBForwardingEditOpOR()->isHidden());
        QVERIFY(W()->TFForwardingEditKeyword(1)->isHidden() && W()->LblForwardingEditKeyword(1)->isHidden());
        QVERIFY(!W()->TFForwardingEditKeyword(0)->isHidden());
        QCOMPARE(W()->TFForwardingEditKeyword(2)->text(), QString("alarm"));
        // An empty recipient: filled but disabled.
        QVERIFY(!W()->TFForwardingEditSender()->isEnabled());
        QVERIFY(!W()->RBForwardingEditOpOR()->isEnabled());
        QVERIFY(!MainModule::RowEditPending);

        // A change made after the rule was shown counts as an edit, and a recipient that is no
        // longer empty enables the rest of the form.
        W()->TFFarwardingEditRecipient()->setText("a");
        QVERIFY(W()->TFForwardingEditSender()->isEnabled());
        QVERIFY(MainModule::RowEditPending);
        // Emptying the recipient disables the other fields but keeps their text, as the check on
        // the sender below shows.
        W()->TFFarwardingEditRecipient()->clear();
        for (QLineEdit *keyword : Keywords())
            QVERIFY(!keyword->isEnabled());
        QCOMPARE(W()->TFForwardingEditSender()->text(), QString("+3912"));

        Fwd()->SetCell(4, 3, "A");
        ShowRule(4);
        QVERIFY(W()->RBForwardingEditOpAND()->isChecked());
        QVERIFY(!W()->RBForwardingEditOpAND()->isHidden());
    }

    void validateForwarding_data()
    {
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("sender");
        QTest::addColumn<QString>("keyword2");
        QTest::addColumn<QString>("failing"); // "" passes
        // A token such as ##3 is accepted in place of a number, for the recipient here and for the
        // sender in the last row.
        QTest::newRow("token") << "##3" << "" << "" << "";
        // Two leading zeros pass, while a single one followed by another digit, as in 0393, fails.
        QTest::newRow("two zeros") << "0039333" << "" << "" << "";
        QTest::newRow("plus then zero") << "+0393" << "" << "" << "";
        // 24 characters long, yet it passes: the limit that stops the 21-digit number below does
        // not apply to an e-mail address.
        QTest::newRow("e-mail") << "someone.long@example.com" << "" << "" << "";
        QTest::newRow("zero and digit") << "0393" << "" << "" << "recipient";
        QTest::newRow("second zero") << "30" << "" << "" << "recipient";
        QTest::newRow("long number") << "123456789012345678901" << "" << "" << "recipient";
        // The sender and the keyword are both bad. The check goes through the form in order and
        // reports the sender, the first one it meets.
        QTest::newRow("bad sender first") << "+39" << "03" << "a b" << "sender";
        QTest::newRow("keyword comma") << "+39" << "+39" << "a,b" << "keyword";
        QTest::newRow("keyword quote") << "+39" << "" << "a\"" << "keyword";
        QTest::newRow("keyword blank") << "+39" << "" << "a b" << "keyword";
        QTest::newRow("sender token") << "+39" << "##3" << "" << "";
    }
    void validateForwarding()
    {
        QFETCH(QString, recipient);
        QFETCH(QString, sender);
        QFETCH(QString, keyword2);
        QFETCH(QString, failing);
        ShowRule(0);
        // setText() goes round the key filters, so texts that could not be typed reach the form
        // check. The recipient is set first because the other fields depend on it.
        W()->TFFarwardingEditRecipient()->setText(recipient);
        W()->TFForwardingEditSender()->setText(sender);
        W()->TFForwardingEditKeyword(2)->setText(keyword2);
        const bool passes = ModuleForwarding::ValidateEditForwarding();
        QCOMPARE(passes, failing.isEmpty());
        // One beep even when two fields fail, because the check ends at the first.
        QCOMPARE(platform::BeepCount(), passes ? 0 : 1);
        if (!passes) {
            QLineEdit *expected = failing == "recipient" ? W()->TFFarwardingEditRecipient()
                                  : failing == "sender"  ? W()->TFForwardingEditSender()
                                                         : W()->TFForwardingEditKeyword(2);
            QCOMPARE(QApplication::focusWidget(), expected);
            // The failing field gets the focus with its whole text selected, so typing replaces
            // it.
            QCOMPARE(expected->selectedText(), expected->text());
        }
    }

    // A field hidden for the model is skipped; an empty form passes.
    void validateSkipsHiddenFields()
    {
        ShowRule(0);
        QVERIFY(ModuleForwarding::ValidateEditForwarding());
        // Column 6 is keyword 2, which this tag hides. The text "a b" put into it below would fail
        // if the field were shown.
        Fwd()->SetCellTag(0, 6, "z");
        ShowRule(0);
        W()->TFForwardingEditKeyword(2)->setText("a b");
        QVERIFY(ModuleForwarding::ValidateEditForwarding());
        QCOMPARE(platform::BeepCount(), 0);
    }

    // Leaving a field cleans it; a field that still fails holds the focus.
    void leavingFields()
    {
        W()->PagePanelGroups()->SetValue(8);
        ShowRule(0);
        QLineEdit *recipient = W()->TFFarwardingEditRecipient();
        QLineEdit *sender = W()->TFForwardingEditSender();
        // The tab is a control character and is removed when the recipient loses the focus, which
        // leaves +39333.
        recipient->setText("+39\t333");
        recipient->setFocus();
        sender->setFocus();
        QCOMPARE(recipient->text(), QString("+39333"));
        QCOMPARE(QApplication::focusWidget(), sender);
        // An e-mail address is a recipient too.
        recipient->setText("someone.long@example.com");
        recipient->setFocus();
        sender->setFocus();
        QCOMPARE(recipient->text(), QString("someone.long@example.com"));
        QCOMPARE(QApplication::focusWidget(), sender);
        // Leaving the sender drops the blank, the hyphen and the letter: "+3 9-1a" becomes "+391".
        // The cleaned text passes, so there is no beep.
        sender->setText("+3 9-1a");
        W()->TFForwardingEditKeyword(0)->setFocus();
        QCOMPARE(sender->text(), QString("+391"));
        QCOMPARE(platform::BeepCount(), 0);

        QLineEdit *keyword = W()->TFForwardingEditKeyword(0);
        // A blank in a keyword is not cleaned away. The field fails instead, beeps and takes the
        // focus back.
        keyword->setText("a b");
        W()->TFForwardingEditKeyword(1)->setFocus();
        QCOMPARE(platform::BeepCount(), 1);
        // The focus comes back through the event loop and not within setFocus(), so the check has
        // to wait for it.
        QTRY_COMPARE(QApplication::focusWidget(), keyword);
        keyword->setText("a,b");
        W()->TFForwardingEditKeyword(1)->setFocus();
        QCOMPARE(platform::BeepCount(), 1); // the comma is the form check's
        keyword->setFocus();
        keyword->setText("a\"b");
        W()->TFForwardingEditKeyword(1)->setFocus();
        // The count runs through the whole test: one beep for the blank, none for the comma, and a
        // second for this quote.
        QCOMPARE(platform::BeepCount(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), keyword);

        // Two failing fields do not hand the focus back and forth.
        keyword->clear();
        // Both fields now hold a zero followed by a digit, which fails. Leaving the recipient
        // beeps and brings the focus back, and that in turn makes the sender lose it. This second
        // loss must not start a refusal of its own, so the count ends at 3 and the recipient keeps
        // the focus.
        recipient->setText("0123");
        sender->setText("0123");
        recipient->setFocus();
        sender->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), recipient);
        // Runs what is still queued, so that a late change of focus would show up in the next
        // check.
        testsupport::RunPendingEvents();
        QCOMPARE(QApplication::focusWidget(), recipient);
        QCOMPARE(platform::BeepCount(), 3);
        // Emptied so that neither field refuses to let the focus go when the page changes below.
        recipient->clear();
        sender->clear();

        W()->PagePanelGroups()->SetValue(7);
        QLineEdit *text = W()->TFInteractiveSmsEditSmsText();
        // The carriage return is removed on leaving, but the blank at the end stays: the text is
        // not trimmed.
        text->setText("Line\rbreak ");
        text->setFocus();
        Sms()->setFocus();
        QCOMPARE(text->text(), QString("Linebreak "));
    }

    void validateInteractiveSms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        // An SMS text is required, whereas an empty forwarding form passes its check.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("quote") << "say \"hi\"" << false;
        // Blanks alone are a valid text, because the check does not trim before it tests for an
        // empty field.
        QTest::newRow("blanks") << "   " << true;
        QTest::newRow("comma") << "a, b" << true;
    }
    void validateInteractiveSms()
    {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        W()->TFInteractiveSmsEditSmsText()->setText(text);
        QCOMPARE(ModuleInteractiveSms::ValidateEditInteractiveSms(), passes);
        QCOMPARE(platform::BeepCount(), passes ? 0 : 1);
    }

    // The phone fields' menus: clipboard items, separator, tokens, mark.
    void phoneMenu()
    {
        ShowRule(0);
        QLineEdit *recipient = W()->TFFarwardingEditRecipient();
        QLineEdit *sender = W()->TFForwardingEditSender();
        // An empty clipboard keeps Paste out of the menu, so that the first menus do not depend on
        // what was copied earlier.
        QGuiApplication::clipboard()->clear();
        {
            QMenu menu;
            // The sender is disabled because rule 0 has no recipient. A disabled phone field
            // offers no menu, and nothing is added to it.
            QVERIFY(!W()->TFForwardingEditSender_ConstructContextualMenu(sender, &menu, 0, 0));
            QVERIFY(menu.actions().isEmpty());
        }
        const QStringList tokens{"##0", "##1", "##2", "##3", "##4", "##5"};
        {
            QMenu menu;
            QVERIFY(W()->TFFarwardingEditRecipient_ConstructContextualMenu(recipient, &menu, 0, 0));
            // With nothing selected and nothing to paste there are no clipboard items, and the
            // separator that would follow them is left out too.
            QCOMPARE(MenuTags(menu), tokens);
            QCOMPARE(Item(menu, "##4")->text(), QString("Device  (Self-Sending)"));
            // A token from the menu: the rest of the form comes alive.
            W()->TFFarwardingEditRecipient_ContextualMenuAction(recipient, Item(menu, "##3"));
        }
        QCOMPARE(recipient->text(), QString("##3"));
        QVERIFY(sender->isEnabled());
        QVERIFY(MainModule::RowEditPending);
        QGuiApplication::clipboard()->setText("+39");
        // A selection brings Cut and Copy, and the clipboard text set above brings Paste.
        recipient->setSelection(0, 1);
        {
            QMenu menu;
            QVERIFY(W()->TFFarwardingEditRecipient_ConstructContextualMenu(recipient, &menu, 0, 0));
            QCOMPARE(MenuTags(menu), QStringList({"Cut", "Copy", "Paste", "-"}) + tokens);
            // The mark stands at the one item whose tag equals the field's whole text.
            for (QAction *item : menu.actions())
                QCOMPARE(item->isChecked(), item->data().toString() == "##3");
            // A token takes the whole text, whatever was selected.
            W()->TFFarwardingEditRecipient_ContextualMenuAction(recipient, Item(menu, "##5"));
        }
        QCOMPARE(recipient->text(), QString("##5"));
        // The blank at the end is enough to lose the mark: the text is compared as it stands,
        // without trimming.
        recipient->setText("##5 ");
        {
            QMenu menu;
            W()->TFFarwardingEditRecipient_ConstructContextualMenu(recipient, &menu, 0, 0);
            for (QAction *item : menu.actions())
                QVERIFY(!item->isChecked());
        }
        // Cut of the whole text disables the rest again.
        recipient->selectAll();
        QMenu menu;
        W()->TFFarwardingEditRecipient_ConstructContextualMenu(recipient, &menu, 0, 0);
        W()->TFFarwardingEditRecipient_ContextualMenuAction(recipient, Item(menu, "Cut"));
        QVERIFY(recipient->text().isEmpty());
        // The blank was cut along with the token, so the clipboard holds the field's exact text.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("##5 "));
        QVERIFY(!sender->isEnabled());
    }

    // Paste and the plain menus of the SMS text and the keywords.
    void plainMenus()
    {
        ShowRule(0);
        QLineEdit *text = W()->TFInteractiveSmsEditSmsText();
        QGuiApplication::clipboard()->clear();
        text->setText("ab");
        text->deselect();
        {
            QMenu menu;
            // An enabled field without selection or clipboard text still reports true, but its
            // menu is empty.
            QVERIFY(W()->TFInteractiveSmsEditSmsText_ConstructContextualMenu(text, &menu, 0, 0));
            QVERIFY(menu.actions().isEmpty());
        }
        QGuiApplication::clipboard()->setText("XYZ");
        // The cursor stands between a and b. The paste gives aXYZb and leaves the cursor after the
        // three new characters, at 1 + 3 = 4.
        text->setCursorPosition(1);
        QMenu menu;
        W()->TFInteractiveSmsEditSmsText_ConstructContextualMenu(text, &menu, 0, 0);
        QCOMPARE(MenuTags(menu), QStringList{"Paste"});
        QVERIFY(W()->TFInteractiveSmsEditSmsText_ContextualMenuAction(text, Item(menu, "Paste")));
        QCOMPARE(text->text(), QString("aXYZb"));
        QCOMPARE(text->cursorPosition(), 4);
        QCOMPARE(QApplication::focusWidget(), text);
        text->setEnabled(false);
        QMenu none;
        // Unlike a keyword, the SMS text offers no menu while it is disabled.
        QVERIFY(!W()->TFInteractiveSmsEditSmsText_ConstructContextualMenu(text, &none, 0, 0));
        // The widget is shared with the tests that follow, so it is enabled again.
        text->setEnabled(true);

        // A disabled keyword still offers its menu; its change marks nothing.
        QLineEdit *keyword = W()->TFForwardingEditKeyword(4);
        // The rule shown has no recipient, so its keywords are disabled. Pasting still changes the
        // field's text, but the row does not count as edited.
        QVERIFY(!keyword->isEnabled());
        MainModule::RowEditPending = false;
        QMenu keywordMenu;
        QVERIFY(W()->TFForwardingEditKeyword_ConstructContextualMenu(keyword, &keywordMenu, 0, 0));
        QCOMPARE(MenuTags(keywordMenu), QStringList{"Paste"});
        W()->TFForwardingEditKeyword_ContextualMenuAction(keyword, Item(keywordMenu, "Paste"));
        QCOMPARE(keyword->text(), QString("XYZ"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // The form as laid out: captions in the language, samples emptied,
    // limits, enabled states, places.
    void layout()
    {
        QCOMPARE(W()->LblGroupForwardingPrompt1()->text(), QString("FORWARDING"));
        QCOMPARE(W()->RBForwardingEditOpAND()->text(), ModuleDynamicConstant::KForwardingOpAND(QString()));
        QCOMPARE(W()->RBForwardingEditOpOR()->text(), QString("AT LEAST ONE KEYWORD"));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(W()->LblForwardingEditKeyword(i)->text(), QString("KEYWORD"));
            QCOMPARE(W()->TFForwardingEditKeyword(i)->maxLength(), 15);
            // The keyword fields stand 28 pixels apart from 214 down, so the fifth is at 214 + 28
            // * 4 = 326.
            QCOMPARE(W()->TFForwardingEditKeyword(i)->mapTo(W()->centralWidget(), QPoint()).y(), 214 + 28 * i);
        }
        QCOMPARE(W()->TFFarwardingEditRecipient()->maxLength(), 55);
        // The same limit as in the sender's key filter, which refuses the 21st character.
        QCOMPARE(W()->TFForwardingEditSender()->maxLength(), 20);
        QCOMPARE(W()->TFInteractiveSmsEditSmsText()->maxLength(), 50);
        QVERIFY(W()->LblInteractiveSmsDescription()->text().contains(
            "\n  (remaining tickets included at the end of SMS)."));
        // Checked first because two missing icons would also compare as equal.
        QVERIFY(IconForwarding());
        QCOMPARE(W()->CanvasFarwardingIcon()->Backdrop(), IconForwarding());
        QCOMPARE(W()->TFInteractiveSmsEditSmsText()->mapTo(W()->centralWidget(), QPoint()), QPoint(330, 158));
    }

    // File mode: confirm, clone, delete and delete-all change the rows only.
    void fileModeRecords()
    {
        // Rules F003 and F006 are both marked, so the page's mark must stay red until the second
        // one is cleared too.
        Fwd()->SetCellTag(2, 0, Red);
        Fwd()->SetCellTag(5, 0, Red);
        W()->RectangleGroups(8)->SetFillColor(Red);
        ShowRule(2);
        W()->TFFarwardingEditRecipient()->setText("+39,1");
        W()->TFForwardingEditKeyword(4)->setText("k5");
        MessageBox::setNextAnswer(MessageBox::Yes);
        // The argument false writes the pane into the selected rule, and true clones it into the
        // first free one.
        ModuleForwarding::WriteForwardingRecord(false);
        // The comma in the recipient is escaped, the sender and keywords 0 to 3 are empty, and k5
        // is the last field. A rule that had no operator is stored with A.
        QCOMPARE(ModuleForwarding::ForwardingRecordLineOfRow(2), QString("F003,+39\\2C1,,A,,,,,k5"));
        QVERIFY(!RecordExchange::IsChangeMark(Fwd()->CellTag(2, 0)));
        QCOMPARE(W()->RectangleGroups(8)->FillColor(), Red); // F006 still marked
        QVERIFY(MainModule::ConfigurationModified && !MainModule::RowEditPending);

        // The clone goes to the first free rule and shows it; the free
        // rule's own mark stays.
        Fwd()->SetCellTag(0, 0, Red);
        W()->RBForwardingEditOpOR()->setChecked(true);
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::WriteForwardingRecord(true);
        // Rule F001 is the first without a recipient. It receives the pane with the operator just
        // switched to OR.
        QCOMPARE(Fwd()->Cell(0, 3), QString("O"));
        QVERIFY(RecordExchange::IsChangeMark(Fwd()->CellTag(0, 0)));
        // Removed by hand, so that the mark of F006 is the last one left when that rule is
        // deleted.
        Fwd()->SetCellTag(0, 0, QString());
        QCOMPARE(ModuleForwarding::SelectedRow, 0);
        QCOMPARE(Fwd()->ListIndex(), 0);
        QCOMPARE(W()->LblForwardingIndex()->text(), QString("F001"));

        // No changes nothing; Yes empties the selected rule.
        Fwd()->SetListIndex(5);
        MessageBox::setNextAnswer(MessageBox::No);
        ModuleForwarding::DeleteForwardingRecord();
        // The answer was No, so the mark of the rule is still there.
        QVERIFY(RecordExchange::IsChangeMark(Fwd()->CellTag(5, 0)));
        MessageBox::setNextAnswer(MessageBox::Yes);
        Fwd()->SetCell(5, 1, "x@y.com");
        ModuleForwarding::DeleteForwardingRecord();
        QVERIFY(Fwd()->Cell(5, 1).isEmpty());
        QCOMPARE(W()->RectangleGroups(8)->FillColor(), W()->palette().color(QPalette::Window));
        // Deleting empties the operator as well, so no A is left in the line.
        QCOMPARE(ModuleForwarding::ForwardingRecordLineOfRow(5), QString("F006,,,,,,,,"));

        // A text cloned goes to the first free record, which keeps its mark;
        // the shown record keeps its text.
        Sms()->SetCell(0, 1, "Hello");
        // With texts in M001 and M002, the first free record is M003.
        Sms()->SetCell(1, 1, "Bye");
        Sms()->SetCellTag(2, 0, Red);
        ModuleInteractiveSms::SelectedRow = 1;
        Sms()->SetListIndex(1);
        ModuleInteractiveSms::ShowInteractiveSmsRecord();
        W()->TFInteractiveSmsEditSmsText()->setText("Bye, \"all\"");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleInteractiveSms::WriteInteractiveSmsRecord(true);
        // The comma and both quotes are escaped in the line, while the blank after the comma
        // stays.
        QCOMPARE(ModuleInteractiveSms::InteractiveSmsRecordLineOfRow(2), QString("M003,Bye\\2C \\22all\\22"));
        QCOMPARE(Sms()->Cell(1, 1), QString("Bye"));
        QCOMPARE(ModuleInteractiveSms::SelectedRow, 2);
        QCOMPARE(Sms()->ListIndex(), 2);
        QCOMPARE(W()->LblInteractiveSmsIndex()->text(), QString("M003"));
        QVERIFY(RecordExchange::IsChangeMark(Sms()->CellTag(2, 0)));
        QVERIFY(MainModule::ConfigurationModified && !MainModule::RowEditPending);

        // Delete all: every field empty, row 0 selected and shown.
        Sms()->SetCell(3, 1, "Hello");
        Sms()->SetCellTag(3, 0, Red);
        W()->RectangleGroups(7)->SetFillColor(Red);
        ModuleInteractiveSms::SelectedRow = 3;
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleInteractiveSms::DeleteAllInteractiveSms();
        QVERIFY(Sms()->Cell(3, 1).isEmpty());
        // The record keeps its ID: the rows stay and just their fields are emptied.
        QCOMPARE(Sms()->Cell(3, 0), QString("M004"));
        QCOMPARE(ModuleInteractiveSms::SelectedRow, 0);
        QCOMPARE(W()->RectangleGroups(7)->FillColor(), W()->palette().color(QPalette::Window));
        QCOMPARE(W()->LblInteractiveSmsIndex()->text(), QString("M001"));
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        QCOMPARE(ModuleInteractiveSms::InteractiveSmsRecordLineOfRow(3), QString("M004,"));
    }

    // Remote mode below firmware 5 sends nothing and still takes the record.
    void remoteBelowFirmware5()
    {
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = QStringLiteral("4.99");
        ModuleInteractiveSms::SelectedRow = 1;
        W()->TFInteractiveSmsEditSmsText()->setText("Welcome");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleInteractiveSms::WriteInteractiveSmsRecord(false);
        QCOMPARE(Sms()->Cell(1, 1), QString("Welcome"));
        // No second text appears, so a missing connection to the relay is not reported as an
        // error.
        QVERIFY(MessageBox::shownTexts().size() == 1); // the question alone
    }

    // Remote mode from firmware 5 on: the relay gets every record with its
    // fields escaped as the serial writes escape them, so a comma or a
    // double quote in a text cannot split the record on the device.
    void relayWritesAndDeletions()
    {
        testsupport::FakeRelay relay;
        QTcpSocket *link = W()->TCPSocketV500();
        link->connectToHost(QHostAddress::LocalHost, relay.port(0));
        // The connection completes in the event loop. The writes below need the link to be open,
        // so the test waits for it.
        QTRY_VERIFY(link->state() == QAbstractSocket::ConnectedState);
        platform::SetNetworkAnswerForTests(1);
        MainModule::ConnectionMode = 3;
        MainModule::FirmwareVersion = QStringLiteral("5");

        ModuleInteractiveSms::SelectedRow = 0;
        W()->TFInteractiveSmsEditSmsText()->setText("Hi, \"there\"");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleInteractiveSms::WriteInteractiveSmsRecord(false);
        // The relay gets the command without the "at#" that the serial port needs; the escaping of
        // the fields is the same.
        QCOMPARE(relay.commands.value(0), QByteArray("write=\"M001,Hi\\2C \\22there\\22\""));
        // The row takes the text as typed, not the escaped form that was sent.
        QCOMPARE(Sms()->Cell(0, 1), QString("Hi, \"there\""));

        ShowRule(2);
        W()->TFFarwardingEditRecipient()->setText("+39");
        W()->TFForwardingEditKeyword(0)->setText("on,\"now\"");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::WriteForwardingRecord(false);
        // The empty sender and the four empty keywords are sent as well, so each field keeps its
        // place in the record.
        QCOMPARE(relay.commands.value(1), QByteArray("write=\"F003,+39,,A,on\\2C\\22now\\22,,,,\""));
        QCOMPARE(Fwd()->Cell(2, 4), QString("on,\"now\""));
        QVERIFY(MainModule::ConfigurationModified);

        // A rule the relay refuses stays as it was.
        relay.setFault(testsupport::FakeRelay::Fault::CommandOther);
        W()->TFForwardingEditKeyword(0)->setText("off");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::WriteForwardingRecord(false);
        // The command did reach the relay. The row is changed only after a good answer, so it
        // still holds the earlier keyword.
        QCOMPARE(relay.commands.value(2), QByteArray("write=\"F003,+39,,A,off,,,,\""));
        QCOMPARE(MessageBox::lastShownText(), QString("Remote Error"));
        QCOMPARE(Fwd()->Cell(2, 4), QString("on,\"now\""));
        // Lifted again so that the deletions below are accepted.
        relay.setFault(testsupport::FakeRelay::Fault::None);

        // Deleting one rule sends its bare ID, deleting all the page letter.
        Fwd()->SetListIndex(2);
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::DeleteForwardingRecord();
        QCOMPARE(relay.commands.value(3), QByteArray("write=\"F003\""));
        QVERIFY(Fwd()->Cell(2, 4).isEmpty());
        // Gives F005 a recipient, so that finding it empty later proves the deletion reached the
        // row.
        Fwd()->SetCell(4, 1, "+39");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::DeleteAllForwarding();
        QCOMPARE(relay.commands.value(4), QByteArray("write=\"F\""));
        QVERIFY(Fwd()->Cell(4, 1).isEmpty());
        // Three writes and two deletions. Deleting the page took one command, not one for each
        // rule.
        QCOMPARE(relay.commands.size(), 5);
        link->abort();
        platform::SetNetworkAnswerForTests(-1);
    }

    // Local mode against the simulated device.
    void localWrites()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        // Follows setUp() because it needs the path of the simulated device's port.
        LocalMode(fixture);
        ModuleInteractiveSms::SelectedRow = 0;
        W()->TFInteractiveSmsEditSmsText()->setText("Hi, all");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleInteractiveSms::WriteInteractiveSmsRecord(false);
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"M001,Hi\\2C all\""));
        QCOMPARE(Sms()->Cell(0, 1), QString("Hi, all"));
        QVERIFY(MainModule::ConfigurationModified);

        // An answer without the echo is a refusal: the row stays.
        MainModule::ConfigurationModified = false;
        // Replaces one answer to a write with a bare OK. Without the echo of the record, OK does
        // not count as success, and the answer is shown to the user in quotes.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Reply, "at#write", 1, "OK\r\n"));
        W()->TFInteractiveSmsEditSmsText()->setText("Other");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleInteractiveSms::WriteInteractiveSmsRecord(false);
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'OK'"));
        QCOMPARE(Sms()->Cell(0, 1), QString("Hi, all"));
        QVERIFY(!MainModule::ConfigurationModified);

        // An error line is shown in quotes; the rule stays as it was.
        ShowRule(2);
        W()->TFFarwardingEditRecipient()->setText("+39");
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#write", 1, "ERROR"));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::WriteForwardingRecord(false);
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'ERROR'"));
        QVERIFY(Fwd()->Cell(2, 1).isEmpty());

        // The fault was for one write, and the pane still holds the recipient, so confirming the
        // same form again now succeeds.
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::WriteForwardingRecord(false);
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"F003,+39,,A,,,,,\""));
        QCOMPARE(Fwd()->Cell(2, 1), QString("+39"));

        // Deleting one rule sends its bare ID.
        Fwd()->SetListIndex(2);
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::DeleteForwardingRecord();
        // Deleting uses the bare ID in Local mode as well, the same form the relay is sent.
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"F003\""));
        QVERIFY(Fwd()->Cell(2, 1).isEmpty());
        fixture.tearDown();
    }

    void localPageRead()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        fixture.device->setProgressDelay(0);
        devsim::Configuration &config = fixture.device->configuration();
        config.clearPage('F');
        // Both records stop before their last fields, which the read must accept. The escaped
        // comma has to come back as "a,b" in column 4.
        config.setRecord("F001,+391,,O,a\\2Cb");
        config.setRecord("F003,x@y.com");
        // Marks the row that will receive F003. A mark left from before the read must not stay on
        // a freshly read record.
        Fwd()->SetCellTag(1, 0, Red);
        ModuleForwarding::SelectedRow = 7;
        ModuleForwarding::ReadForwardingPage();
        QCOMPARE(LastCommand(*fixture.device), QString("at#read=\"F\""));
        // The ten rows are replaced by the two the device sent. F002 is not on the device, so F003
        // moves up to row 1.
        QCOMPARE(Fwd()->RowCount(), 2);
        QCOMPARE(Fwd()->Cell(0, 4), QString("a,b"));
        QCOMPARE(Fwd()->Cell(1, 0), QString("F003"));
        QVERIFY(!RecordExchange::IsChangeMark(Fwd()->CellTag(1, 0)));
        // The record on show (row 7) is not among those the device sent: the
        // page is shown again from its first record.
        QCOMPARE(ModuleForwarding::SelectedRow, 0);
        QCOMPARE(Fwd()->ListIndex(), 0);
        // The rows now match the device, so a read does not count as a change.
        QVERIFY(!MainModule::ConfigurationModified);
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        QVERIFY(W()->ProgressBarGroups()->isHidden());

        // An empty page keeps the rows; a device error changes nothing.
        config.clearPage('M');
        // The answer has no records, so the nine rows stay instead of being cleared.
        ModuleInteractiveSms::ReadInteractiveSmsPage();
        QCOMPARE(Sms()->RowCount(), 9);
        QCOMPARE(ModuleInteractiveSms::SelectedRow, 0);
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::ErrorLine, "at#read", 1, "ERROR: 7"));
        ModuleForwarding::ReadForwardingPage();
        // The device's error line is shown as it came, and the two rows from the earlier read
        // stay.
        QCOMPARE(MessageBox::lastShownText(), QString("ERROR!\n'ERROR: 7'"));
        QCOMPARE(Fwd()->RowCount(), 2);

        // No port at the chosen index: nothing is sent.
        fixture.device->clearReceived();
        // No port is expected at this index. The received commands were cleared just before, so an
        // empty list proves that the read gave up before sending anything.
        MainModule::CurrentSerialIndex = 99;
        ModuleForwarding::ReadForwardingPage();
        QCOMPARE(MessageBox::lastShownText(), QString("We can't open the port"));
        QVERIFY(fixture.device->receivedCommands().isEmpty());
        fixture.tearDown();
    }

    void localDeleteAll()
    {
        DeviceFixture fixture;
        QVERIFY(fixture.setUp());
        LocalMode(fixture);
        fixture.device->setProgressDelay(0);
        Fwd()->SetCell(4, 1, "+39");
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::DeleteAllForwarding();
        QCOMPARE(MessageBox::shownTexts().first(), QString("This may take some time.\nAre You Sure?"));
        // The page letter alone deletes all the rules on the device in one command.
        QCOMPARE(LastCommand(*fixture.device), QString("at#write=\"F\""));
        QVERIFY(Fwd()->Cell(4, 1).isEmpty());
        // The progress bar is scaled to the number of rules, although a single command is sent.
        QCOMPARE(W()->ProgressBarGroups()->maximum(), Fwd()->RowCount());

        // A time-out leaves the rows and ends the busy state.
        Fwd()->SetCell(4, 1, "+39");
        // The device leaves this one write unanswered, so the deletion runs into its time-out.
        fixture.device->addFault(DeviceFixture::fault(devsim::Fault::Silence, "at#write", 1));
        MessageBox::setNextAnswer(MessageBox::Yes);
        ModuleForwarding::DeleteAllForwarding();
        // The rows are emptied only once the device has confirmed, so after a time-out the
        // recipient is still there.
        QCOMPARE(Fwd()->Cell(4, 1), QString("+39"));
        QCOMPARE(MessageBox::lastShownText(), QString("TIMEOUT"));
        // The page was disabled for the transfer and must be usable again after a failure too.
        QVERIFY(W()->PagePanelGroups()->isEnabled());
        fixture.tearDown();
    }
};

QTEST_MAIN(TestIsmsFwd)
#include "tst_ismsfwd.moc"
