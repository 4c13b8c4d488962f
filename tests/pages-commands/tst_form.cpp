// The Commands edit pane through its widgets: the pane as it opens, showing
// a record, the name's enabling rule, the key rules, the clean-up on leaving
// a field, the clipboard menus, the presets, the pane check and the help
// button.
#include "tests/pages-commands/CommandsFixture.h"
#include "tests/support/FormProbes.h"

#include "corvane/pages/commands/CommandsEditor.h"
#include "corvane/pages/common/EditToolbar.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QMenu>
#include <QUrl>
#include <QtTest>

using namespace commandstest;
using namespace ModuleCommands;
namespace K = ModuleDynamicConstant;

namespace {

using testsupport::DropText;
using testsupport::ItemOf;

// Reads each item's data, not its visible caption, because the data is what the tests use to tell
// Cut, Copy and Paste apart. An empty menu gives an empty list.
QStringList Tags(const QMenu &menu)
{
    QStringList tags;
    for (const QAction *item : menu.actions())
        tags << item->data().toString();
    return tags;
}

// The widgets that are enabled only while the name field holds text. The popup additionally needs
// at least one preset, so a test that expects the whole list enabled has to call SetPresets first.
QList<QWidget *> Dependents() { return {Keyword(), Dtmf(), Trace(), Presets(), AtText()}; }

// The addresses the system's browser was asked to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this slot by its name through the meta-object system, so the name
    // must match the "open" string given in initTestCase.
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, with init before each test and
// before each row of a _data slot. The tests share one window, so whatever a test hides, disables
// or types lasts until the next init. A test that needs rows adds its own, through showNamed or
// AddRows.
class TestCommandsForm : public QObject {
    Q_OBJECT
    UrlCatcher urls;

    // The pane with a named command shown, every field enabled.
    void showNamed(const QStringList &fields = {"PUMP", "P", "1", "PUMP ON", "out1=1"})
    {
        // The record goes into C001, and C002 and C003 stay blank. Passing an empty name leaves
        // the dependent fields disabled, and the popup stays disabled unless SetPresets was called
        // before.
        AddRows(3, {fields});
        Show(0);
    }

private slots:
    void initTestCase()
    {
        OpenWindow();
        // Both schemes are caught, so a page opened by the help button lands in urls instead of
        // starting a browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &urls, "open");
    }
    void cleanupTestCase()
    {
        // The handlers point to urls, a member of this object, so they are removed before the
        // object goes away.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    void init()
    {
        // The clipboard is cleared as well because its content decides whether the menus offer
        // Paste, and the network answer because it decides whether the help button opens a page.
        Reset();
        urls.opened.clear();
        QGuiApplication::clipboard()->clear();
        platform::SetNetworkAnswerForTests(0);
    }

    // Right after the window opened (no record shown yet).
    void paneAsOpened()
    {
        // Has to stay the first test: it checks the state before any record was shown, and every
        // Show changes the index label and the enabled fields.
        WindowMain *w = Window();
        QCOMPARE(w->LblCommandsEditID()->text(), QString("DESCRIPTION"));
        QCOMPARE(w->LblCommandsEditSms()->text(), QString("SHORTCUT WORD"));
        QCOMPARE(w->LblCommandsEditDtmf()->text(), QString("KEYBOARD COMMAND (DTMF)"));
        QCOMPARE(w->LblCommandsEditATCommand()->text(), QString("COMMANDS"));
        QCOMPARE(w->LblCommandsEditTrace()->text(), QString("TEXT"));
        QCOMPARE(w->LblGroupCommandsPrompt1()->text(), QString("COMMAND SHORTCUTS"));
        QCOMPARE(w->LblCommandsIndex()->text(), QString("C001"));
        const QString description = w->LblCommandsDescription()->text();
        // The text may break its lines with line feeds only. Empty parts are skipped in the split,
        // so blank lines between the six paragraphs would not count.
        QVERIFY(!description.contains(QChar(13)));
        QCOMPARE(description.split(QChar(10), Qt::SkipEmptyParts).size(), 6);
        QVERIFY(description.startsWith("Anyone can control this unit"));
        // pasteIntoAFullField builds its texts around the name's 20 characters, so a change of
        // this limit has to be made there too.
        QCOMPARE(Name()->maxLength(), 20);
        QCOMPARE(Keyword()->maxLength(), 50);
        QCOMPARE(Dtmf()->maxLength(), 1);
        QCOMPARE(Trace()->maxLength(), 25);
        QVERIFY(Name()->isEnabled());
        QVERIFY(w->CanvasCommandsHelp()->isEnabled());
        QCOMPARE(w->CanvasCommandsHelp()->Backdrop(), R_help_N());
        QCOMPARE(w->CanvasCommandsIcon()->Backdrop(), IconCommands());
        for (QWidget *control : Dependents())
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QVERIFY(Name()->text().isEmpty() && AtText()->toPlainText().isEmpty());
    }

    void tabOrder()
    {
        // A name and a preset are given so that every field in the order is enabled.
        showNamed();
        SetPresets({{"STATUS", "status"}});
        Name()->setText("PUMP2");
        // The AT text comes before the trace field here, although the record stores the trace
        // first.
        const QList<QWidget *> order = {Name(), Keyword(), Dtmf(), Presets(), AtText(), Trace()};
        for (int i = 0; i + 1 < order.size(); ++i) {
            QWidget *next = order.at(i)->nextInFocusChain();
            // The focus chain also holds labels and the inner widgets of the popup and the text
            // area. Widgets that do not take focus by Tab and children of the current field are
            // passed over, which leaves the stop the user would reach.
            while (!(next->focusPolicy() & Qt::TabFocus) || next->parentWidget() == order.at(i))
                next = next->nextInFocusChain();
            QCOMPARE(next, order.at(i + 1));
        }
    }

    void showRecord()
    {
        // The last two presets differ only in case, so a search that ignores case matches both and
        // the lower index, 1, must win.
        SetPresets({{"STATUS", "status"}, {"OUT 1 ON", "out1=1,"}, {"AGAIN", "OUT1=1,"}});
        AddRows(4, {{}, {"OUT 1 ON REQUEST", "S1", "1", "OUT 1 ON TRACE", "out1=1,"}});
        // Set beforehand, so that the check below proves that showing a record clears it.
        MainModule::RowEditPending = true;
        Show(1);
        QCOMPARE(Window()->LblCommandsIndex()->text(), QString("C002"));
        QCOMPARE(Name()->text(), QString("OUT 1 ON REQUEST"));
        QCOMPARE(Keyword()->text(), QString("S1"));
        QCOMPARE(Dtmf()->text(), QString("1"));
        QCOMPARE(Trace()->text(), QString("OUT 1 ON TRACE"));
        QCOMPARE(AtText()->toPlainText(), QString("out1=1,"));
        QCOMPARE(Presets()->currentIndex(), 1); // the first of two equal presets
        for (QWidget *control : Dependents())
            QVERIFY(control->isEnabled());
        QVERIFY(!MainModule::RowEditPending);

        // An AT text no preset has: the first preset, the record's own text.
        List()->SetCell(2, 1, "X");
        List()->SetCell(2, 5, "gps");
        Show(2);
        QCOMPARE(Presets()->currentIndex(), 0);
        QCOMPARE(AtText()->toPlainText(), QString("gps"));
        // A preset is found without regard to case.
        List()->SetCell(2, 5, "Out1=1,");
        Show(2);
        QCOMPARE(Presets()->currentIndex(), 1);
        QCOMPARE(AtText()->toPlainText(), QString("Out1=1,"));

        // An empty name leaves the rest disabled, their texts shown.
        List()->SetCell(3, 2, "KW");
        // Row 3 has no name, since AddRows got two records for four rows. Filling the pane changes
        // texts, yet the row must not count as edited afterwards.
        Show(3);
        QCOMPARE(Keyword()->text(), QString("KW"));
        for (QWidget *control : Dependents())
            QVERIFY(!control->isEnabled());
        QVERIFY(!MainModule::RowEditPending);
    }

    void showWithoutPresets()
    {
        showNamed();
        // init leaves the popup without entries, so it has no current index and stays disabled
        // despite the name, while the AT text is still shown and can be edited.
        QCOMPARE(Presets()->currentIndex(), -1);
        QVERIFY(!Presets()->isEnabled());
        QVERIFY(AtText()->isEnabled());
        QCOMPARE(AtText()->toPlainText(), QString("out1=1"));
    }

    // Fields that do not apply to the model hide with their labels.
    void showHidesFieldsTheModelLacks()
    {
        SetPresets({{"STATUS", "status"}});
        AddRows(1, {{"A", "B", "1", "T", "status"}});
        // A cell tag of z, in either case, hides the field of that column with its label: column 3
        // the key, column 5 the AT text together with its popup.
        List()->SetCellTag(0, 3, QStringLiteral("z"));
        List()->SetCellTag(0, 5, QStringLiteral("Z"));
        Show(0);
        // isHidden reads the widget's own state, so the result does not depend on whether the
        // window or the page is showing.
        QVERIFY(Window()->LblCommandsEditDtmf()->isHidden());
        QVERIFY(Dtmf()->isHidden());
        for (QWidget *control : {static_cast<QWidget *>(Window()->LblCommandsEditATCommand()),
                                 static_cast<QWidget *>(Presets()), static_cast<QWidget *>(AtText())})
            QVERIFY(control->isHidden());
        QVERIFY(!Window()->CanvasCommandsHelp()->isHidden());
        QVERIFY(!Keyword()->isHidden() && !Trace()->isHidden() && !Name()->isHidden());
        // The next record shows them again.
        List()->AddRow({"C002", "N", "", "", "", ""});
        Show(1);
        QVERIFY(!Dtmf()->isHidden() && !AtText()->isHidden() && !Presets()->isHidden());
    }

    void nameEnablesTheRest()
    {
        SetPresets({{"STATUS", "status"}});
        showNamed();
        // Emptying the name only disables the other fields. Their texts stay, so typing a name
        // again brings the record back as it was.
        Name()->clear();
        for (QWidget *control : Dependents())
            QVERIFY(!control->isEnabled());
        QCOMPARE(Keyword()->text(), QString("P"));
        QCOMPARE(AtText()->toPlainText(), QString("out1=1"));
        QVERIFY(MainModule::RowEditPending); // emptying the name is an edit too
        Name()->setFocus();
        QTest::keyClicks(Name(), "Q");
        for (QWidget *control : Dependents())
            QVERIFY(control->isEnabled());

        // A popup without presets is not enabled by a name.
        SetPresets({});
        // The name is emptied and typed again so that the enabling rule runs anew, this time with
        // an empty popup.
        Name()->clear();
        QTest::keyClicks(Name(), "R");
        QVERIFY(!Presets()->isEnabled());
        QVERIFY(Keyword()->isEnabled() && AtText()->isEnabled());
    }

    void editMarks()
    {
        showNamed();
        for (QWidget *control : Dependents()) {
            // Cleared for each field, or the mark left by the first one would let the others pass.
            MainModule::RowEditPending = false;
            // The key field takes one character, so appending 9 to its 1 would be cut back to 1
            // and change nothing; its text is replaced instead. The popup is skipped here, as its
            // edit mark depends on labels and is tested in presets.
            if (auto *field = qobject_cast<QLineEdit *>(control))
                field->setText(field == Dtmf() ? "9" : field->text() + "9");
            else if (auto *area = qobject_cast<QPlainTextEdit *>(control))
                area->setPlainText("x");
            else
                continue;
            QVERIFY2(MainModule::RowEditPending, qPrintable(control->objectName()));
        }
        // A disabled field's change is no edit.
        Name()->clear();
        // Cleared after the name was emptied, because that is itself an edit and would hide the
        // result of the next two lines.
        MainModule::RowEditPending = false;
        Keyword()->setText("other");
        AtText()->setPlainText("other");
        QVERIFY(!MainModule::RowEditPending);
    }

    void typing()
    {
        // With an empty name the other fields start disabled and would get no keys, hence the
        // setEnabled in the loop.
        showNamed({"", "", "", "", ""});
        for (QLineEdit *field : {Name(), Keyword(), Trace()}) {
            field->setEnabled(true);
            field->clear();
            field->setFocus();
            // Of the eight characters the line fields drop the double quote, the comma and the
            // tilde, which leaves Ab<>}. Return adds nothing.
            QTest::keyClicks(field, "A\",b<>~}");
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(field->text(), QString("Ab<>}"));
        }
        AtText()->clear();
        AtText()->setFocus();
        // The AT text follows other rules than the line fields: quote and comma are part of
        // commands and pass, while both angle brackets and the tilde are refused. The name typed
        // in the loop above has enabled the field.
        QTest::keyClicks(AtText(), "a\",<>~}");
        QTest::keyClick(AtText(), Qt::Key_Return);
        QTest::keyClick(AtText(), Qt::Key_Escape);
        QCOMPARE(AtText()->toPlainText(), QString("a\",}"));
        // Backspace and the arrows pass.
        QTest::keyClick(AtText(), Qt::Key_Left);
        // The caret went one place left, to just before the closing brace, so Backspace removes
        // the comma.
        QTest::keyClick(AtText(), Qt::Key_Backspace);
        QCOMPARE(AtText()->toPlainText(), QString("a\"}"));
        // The key field takes one digit and nothing else.
        Dtmf()->clear();
        Dtmf()->setFocus();
        QTest::keyClicks(Dtmf(), "*#a");
        QVERIFY(Dtmf()->text().isEmpty());
        // The 4 fills the single place, and the 7 is refused rather than replacing it.
        QTest::keyClicks(Dtmf(), "47");
        QCOMPARE(Dtmf()->text(), QString("4"));
    }

    void atTextLimit()
    {
        showNamed();
        // Text set by code is cut to the limit as well: 120 characters become 100.
        AtText()->setPlainText(QString(120, QLatin1Char('a')));
        QCOMPARE(AtText()->toPlainText().size(), 100);
        AtText()->setPlainText(QString(98, QLatin1Char('b')));
        AtText()->setFocus();
        AtText()->moveCursor(QTextCursor::End);
        // 98 characters leave two places, so c and d go in and e and f are refused.
        QTest::keyClicks(AtText(), "cdef");
        QCOMPARE(AtText()->toPlainText(), QString(98, QLatin1Char('b')) + "cd");
    }

    // The AT text is one line of commands: keypad Enter is refused as Return
    // is, and a line break that would come in by pasting is refused with a
    // beep rather than joined to its neighbours on leaving.
    void atTextTakesNoLineBreak()
    {
        WindowMain *w = Window();
        showNamed({"PUMP", "", "", "", "ab"});
        AtText()->setFocus();
        // Focus can arrive after setFocus returns, so the test waits for it before sending keys.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(AtText()));
        AtText()->moveCursor(QTextCursor::End);
        // The keypad's Enter is a key code of its own, Key_Enter, so a filter for Key_Return alone
        // would let it through.
        QTest::keyClick(AtText(), Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(AtText(), Qt::Key_Return);
        QCOMPARE(AtText()->toPlainText(), QString("ab"));

        QMenu menu;
        menu.addAction("Paste")->setData("Paste");
        // Covers a line feed, a carriage return with line feed, and a lone carriage return at the
        // very end, where no second line follows. Each is refused as a whole, not cut at the
        // break.
        for (const QString &lines : {QString("AT1\nAT2"), QString("AT1\r\nAT2"), QString("AT1\r")}) {
            QGuiApplication::clipboard()->setText(lines);
            // Read anew in each pass because the count keeps growing. The menu and the shortcut
            // each beep once, which makes two per pass.
            const int beeps = platform::BeepCount();
            QVERIFY(w->TextAreaCommandsEditATCommand_ContextualMenuAction(AtText(), ItemOf(menu, "Paste")));
            QTest::keyClick(AtText(), Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(AtText()->toPlainText(), QString("ab"));
            QCOMPARE(platform::BeepCount(), beeps + 2);
        }
        // One line pastes by either way.
        QGuiApplication::clipboard()->setText("AT1");
        AtText()->moveCursor(QTextCursor::End);
        QTest::keyClick(AtText(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(w->TextAreaCommandsEditATCommand_ContextualMenuAction(AtText(), ItemOf(menu, "Paste")));
        QCOMPARE(AtText()->toPlainText(), QString("abAT1AT1"));
    }

    // A paste goes in at the caret as typing would: the text behind the caret
    // stays, and what the limit does not take is refused with a beep.
    void pasteIntoAFullField()
    {
        WindowMain *w = Window();
        showNamed({"PUMP", "", "", "", ""});
        QMenu menu;
        menu.addAction("Paste")->setData("Paste");
        const QString full = QStringLiteral("ABCDEFGHIJKLMNOPQRST"); // the name's 20
        Name()->setText(full);
        // The caret stands after AB, so a paste that overwrote text or pushed the end out would
        // show in the comparison below.
        Name()->setCursorPosition(2);
        QGuiApplication::clipboard()->setText("xy");
        int beeps = platform::BeepCount();
        QVERIFY(w->TFCommandsEditID_ContextualMenuAction(Name(), ItemOf(menu, "Paste")));
        QCOMPARE(Name()->text(), full);
        QCOMPARE(platform::BeepCount(), beeps + 1);

        // One place left: the first pasted character goes in at the caret.
        Name()->setText(full.left(19));
        // The 19 letters A to S leave one place. The x goes in after AB, the caret moves from 2 to
        // 3, and the y that found no room causes the beep.
        Name()->setCursorPosition(2);
        beeps = platform::BeepCount();
        QVERIFY(w->TFCommandsEditID_ContextualMenuAction(Name(), ItemOf(menu, "Paste")));
        QCOMPARE(Name()->text(), QString("ABxCDEFGHIJKLMNOPQRS"));
        QCOMPARE(Name()->cursorPosition(), 3);
        QCOMPARE(platform::BeepCount(), beeps + 1);

        // A selection makes room: exactly the limit, no beep.
        Name()->setText(full);
        // The selected CD is removed before the room is counted: 20 less 2 plus 2 is exactly 20,
        // so both characters fit.
        Name()->setSelection(2, 2);
        beeps = platform::BeepCount();
        QVERIFY(w->TFCommandsEditID_ContextualMenuAction(Name(), ItemOf(menu, "Paste")));
        QCOMPARE(Name()->text(), QString("ABxyEFGHIJKLMNOPQRST"));
        QCOMPARE(Name()->cursorPosition(), 4);
        QCOMPARE(platform::BeepCount(), beeps);

        // The paste shortcut into the full field: nothing, and a beep.
        Name()->setText(full);
        Name()->setCursorPosition(2);
        beeps = platform::BeepCount();
        // The shortcut takes another path than the menu handler, and both have to keep the same
        // limit and beep.
        QTest::keyClick(Name(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Name()->text(), full);
        QCOMPARE(platform::BeepCount(), beeps + 1);

        // The AT text at its limit takes no paste by either way.
        const QString fullAt(CommandsEditor::AtTextLimit, QLatin1Char('A'));
        AtText()->setPlainText(fullAt);
        AtText()->moveCursor(QTextCursor::End);
        // The clipboard still holds xy. The menu and the shortcut are refused one after the other,
        // hence two beeps.
        beeps = platform::BeepCount();
        QVERIFY(w->TextAreaCommandsEditATCommand_ContextualMenuAction(AtText(), ItemOf(menu, "Paste")));
        QTest::keyClick(AtText(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(AtText()->toPlainText(), fullAt);
        QCOMPARE(platform::BeepCount(), beeps + 2);

        // Text dropped on them goes in as a paste of it: none into the full
        // field or the full AT text, what the limit leaves room for at the
        // place it is dropped, and no line break into the AT text.
        Name()->setText(full);
        // The beep checks from here on count from this one value: two for the refused drops, a
        // third for the drop that fits in part, a fourth for the line break, and none for the last
        // drop, which fits.
        beeps = platform::BeepCount();
        QVERIFY(DropText(Name(), "xy"));
        QCOMPARE(Name()->text(), full);
        QVERIFY(DropText(AtText(), "xy"));
        QCOMPARE(AtText()->toPlainText(), fullAt);
        QCOMPARE(platform::BeepCount(), beeps + 2);
        Name()->setText(full.left(19));
        QVERIFY(DropText(Name(), "xy"));
        QCOMPARE(Name()->text().size(), 20);
        // The place of the drop is left open, so only the characters are checked. The rest of the
        // name is in capitals, so a small x can come only from the drop.
        QVERIFY(Name()->text().contains('x') && !Name()->text().contains('y'));
        QCOMPARE(platform::BeepCount(), beeps + 3);
        AtText()->setPlainText("AT");
        // The whole drop is refused, including the part before the line break, so AT stays as it
        // was.
        QVERIFY(DropText(AtText(), "+X\r\nAT+Y"));
        QCOMPARE(AtText()->toPlainText(), QString("AT"));
        QCOMPARE(platform::BeepCount(), beeps + 4);
        QVERIFY(DropText(AtText(), "+X"));
        QCOMPARE(AtText()->toPlainText(), QString("AT+X"));
        QCOMPARE(platform::BeepCount(), beeps + 4);
    }

    // Leaving a field cleans its text; leaving the key field keeps digits.
    void cleanUpOnLeaving_data()
    {
        // The number is an index into the controls array of the test: 0 name, 1 shortcut word, 2
        // key, 3 trace, 4 AT text.
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("name") << 0 << "A\tB\r" << "AB";
        QTest::newRow("keyword tab") << 1 << "S\t1" << "S1";
        QTest::newRow("trace") << 3 << "T\x01X" << "TX";
        // The breaks are removed without a space in their place, so the two commands run together.
        QTest::newRow("AT lines") << 4 << "out1=1\nout2=0\r\n" << "out1=1out2=0";
        QTest::newRow("key digit") << 2 << "7" << "7";
        QTest::newRow("key star") << 2 << "*" << "";
        // The clean-up of the key field takes out a star but lets a minus sign stand.
        QTest::newRow("key minus") << 2 << "-" << "-";
    }
    void cleanUpOnLeaving()
    {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        showNamed();
        QWidget *controls[] = {Name(), Keyword(), Dtmf(), Trace(), AtText()};
        // The text is set by code, which does not pass the key filter, so characters that cannot
        // be typed still get into the field.
        QWidget *control = controls[field];
        if (auto *line = qobject_cast<QLineEdit *>(control))
            line->setText(text);
        else
            AtText()->setPlainText(text);
        control->setFocus();
        // The field must really have the focus first; without that no focus is lost and the
        // clean-up never runs.
        QTRY_COMPARE(QApplication::focusWidget(), control);
        (control == Name() ? static_cast<QWidget *>(Trace()) : static_cast<QWidget *>(Name()))->setFocus();
        // Moving the focus away triggers the clean-up. The name field, enabled for any record, is
        // where the focus goes, except when it is the one being left; then the trace field takes
        // it.
        QTRY_VERIFY(QApplication::focusWidget() != control);
        const QString now = qobject_cast<QLineEdit *>(control) ? qobject_cast<QLineEdit *>(control)->text()
                                                               : AtText()->toPlainText();
        QCOMPARE(now, cleaned);
    }

    void menuItems_data()
    {
        // Cut and Copy depend on the selection alone and Paste on the clipboard alone, so the four
        // rows cover each combination.
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("selection") << true << "" << QStringList{"Cut", "Copy"};
        QTest::newRow("both") << true << "xy" << QStringList{"Cut", "Copy", "Paste"};
        QTest::newRow("clipboard") << false << "xy" << QStringList{"Paste"};
        QTest::newRow("nothing") << false << "" << QStringList{};
    }
    void menuItems()
    {
        QFETCH(bool, selection);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, items);
        // The default record has text in every field, so selectAll has something to select in
        // each.
        showNamed();
        if (clipboard.isEmpty())
            QGuiApplication::clipboard()->clear();
        else
            QGuiApplication::clipboard()->setText(clipboard);
        WindowMain *w = Window();
        for (QLineEdit *field : {Name(), Keyword(), Dtmf(), Trace()}) {
            if (selection)
                field->selectAll();
            else
                field->deselect();
            QMenu menu;
            bool handled = false;
            if (field == Name())
                handled = w->TFCommandsEditID_ConstructContextualMenu(field, &menu, 0, 0);
            else if (field == Keyword())
                handled = w->TFCommandsEditSms_ConstructContextualMenu(field, &menu, 0, 0);
            else if (field == Dtmf())
                handled = w->TFCommandsEditDtmf_ConstructContextualMenu(field, &menu, 0, 0);
            else
                handled = w->TFCommandsEditTrace_ConstructContextualMenu(field, &menu, 0, 0);
            // The handler reports true even when it added no item, as in the row "nothing". False
            // is the answer for a disabled field, see menuOfDisabledFields.
            QVERIFY(handled);
            QCOMPARE(Tags(menu), items);
        }
        // Moving the cursor without keeping the anchor drops a selection, which is how the text
        // area is deselected.
        if (selection)
            AtText()->selectAll();
        else
            AtText()->moveCursor(QTextCursor::End);
        QMenu menu;
        QVERIFY(w->TextAreaCommandsEditATCommand_ConstructContextualMenu(AtText(), &menu, 0, 0));
        QCOMPARE(Tags(menu), items);
    }

    void menuOfDisabledFields()
    {
        showNamed({"", "KW", "", "", "x"});
        // With text on the clipboard an enabled field would offer Paste, so the empty menu below
        // is due to the fields being disabled.
        QGuiApplication::clipboard()->setText("xy");
        QMenu menu;
        QVERIFY(!Window()->TFCommandsEditSms_ConstructContextualMenu(Keyword(), &menu, 0, 0));
        QVERIFY(!Window()->TextAreaCommandsEditATCommand_ConstructContextualMenu(AtText(), &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
        QVERIFY(Window()->TFCommandsEditID_ConstructContextualMenu(Name(), &menu, 0, 0));
    }

    void cutCopyPaste()
    {
        WindowMain *w = Window();
        showNamed({"PUMP2", "", "", "", "abcdef"});
        QMenu menu;
        menu.addAction("Cut")->setData("Cut");
        menu.addAction("Copy")->setData("Copy");
        menu.addAction("Paste")->setData("Paste");

        // Selects the 2 of PUMP2. Copy must leave RowEditPending false; Cut changes the text and
        // so sets it.
        Name()->setSelection(4, 1);
        QVERIFY(w->TFCommandsEditID_ContextualMenuAction(Name(), ItemOf(menu, "Copy")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("2"));
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(w->TFCommandsEditID_ContextualMenuAction(Name(), ItemOf(menu, "Cut")));
        QCOMPARE(Name()->text(), QString("PUMP"));
        QVERIFY(MainModule::RowEditPending);

        // Paste at the caret, then with a selection, in the text area.
        QGuiApplication::clipboard()->setText("XY");
        QTextCursor caret = AtText()->textCursor();
        caret.setPosition(3);
        AtText()->setTextCursor(caret);
        // The focus is put elsewhere first, so that the wait below proves that the paste itself
        // moves it to the text area.
        Name()->setFocus();
        QVERIFY(w->TextAreaCommandsEditATCommand_ContextualMenuAction(AtText(), ItemOf(menu, "Paste")));
        QCOMPARE(AtText()->toPlainText(), QString("abcXYdef"));
        // Two characters pasted at position 3 leave the caret at 5, behind the pasted text.
        QCOMPARE(AtText()->textCursor().position(), 5);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(AtText()));
        QTextCursor select = AtText()->textCursor();
        select.setPosition(0);
        // KeepAnchor extends the selection from 0 to 3, which selects abc.
        select.setPosition(3, QTextCursor::KeepAnchor);
        AtText()->setTextCursor(select);
        QVERIFY(w->TextAreaCommandsEditATCommand_ContextualMenuAction(AtText(), ItemOf(menu, "Cut")));
        QCOMPARE(AtText()->toPlainText(), QString("XYdef"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("abc"));

        // A pasted comma reaches the keyword field; the check refuses it.
        QGuiApplication::clipboard()->setText("a,\"b");
        // Typing refuses the comma and the quote, but a paste does not pass that key filter, so
        // ValidateEditCommands has to catch them before the record is used.
        Keyword()->setCursorPosition(0);
        QVERIFY(w->TFCommandsEditSms_ContextualMenuAction(Keyword(), ItemOf(menu, "Paste")));
        QCOMPARE(Keyword()->text(), QString("a,\"b"));
        QVERIFY(!ValidateEditCommands());

        // An emptied clipboard pastes nothing and leaves the focus.
        QGuiApplication::clipboard()->clear();
        Name()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Name()));
        // The handler still returns true with nothing to paste; only the text and the focus stay
        // as they are.
        QVERIFY(w->TFCommandsEditTrace_ContextualMenuAction(Trace(), ItemOf(menu, "Paste")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Name()));
    }

    void presets()
    {
        // The first and the last preset have the same AT text apart from case, and the third has
        // neither label nor AT text.
        SetPresets({{"STATUS", "status"}, {"OUT 1 ON REQUEST", "out1=1,"}, {"", ""}, {"AGAIN", "STATUS"}});
        showNamed({"A", "", "", "", "status"});
        QCOMPARE(Presets()->currentIndex(), 0);
        MainModule::RowEditPending = false;
        MainModule::PreviousComboText.clear();
        Presets()->setCurrentIndex(1);
        QCOMPARE(AtText()->toPlainText(), QString("out1=1,"));
        QVERIFY(MainModule::RowEditPending); // through the AT field's change

        // The same AT text apart from case leaves the field; the change of
        // label after the popup took the focus is an edit.
        AtText()->setPlainText("Status");
        MainModule::RowEditPending = false;
        // PreviousComboText stands for the label the popup had when it got the focus. It differs
        // from AGAIN, so the pick counts as an edit although the AT text is not rewritten.
        MainModule::PreviousComboText = QStringLiteral("OUT 1 ON REQUEST");
        Presets()->setCurrentIndex(3);
        QCOMPARE(AtText()->toPlainText(), QString("Status"));
        QVERIFY(MainModule::RowEditPending);
        MainModule::RowEditPending = false;
        // With no remembered label the change from AGAIN to STATUS is not compared, and since the
        // AT text is equal apart from case, nothing marks the row.
        MainModule::PreviousComboText.clear();
        Presets()->setCurrentIndex(0);
        QCOMPARE(AtText()->toPlainText(), QString("Status"));
        QVERIFY(!MainModule::RowEditPending);

        // A preset without AT text empties the field.
        Presets()->setCurrentIndex(2);
        QVERIFY(AtText()->toPlainText().isEmpty());

        // Focus remembers the label.
        Window()->ComboCommandCommandAT_GotFocus(Presets());
        // Index 2 is still current and its label is empty, so an empty text is remembered.
        QCOMPARE(MainModule::PreviousComboText, QString(""));
        Presets()->setCurrentIndex(1);
        Window()->ComboCommandCommandAT_GotFocus(Presets());
        QCOMPARE(MainModule::PreviousComboText, QString("OUT 1 ON REQUEST"));

        // A disabled popup changes nothing.
        Name()->clear();
        AtText()->setPlainText("mine");
        MainModule::RowEditPending = false;
        // The remembered X differs from every label and the AT text differs from the preset's, so
        // an enabled popup would both rewrite the field and mark the row.
        MainModule::PreviousComboText = QStringLiteral("X");
        Presets()->setCurrentIndex(0);
        QCOMPARE(AtText()->toPlainText(), QString("mine"));
        QVERIFY(!MainModule::RowEditPending);
    }

    // The check, field by field in record order.
    void validation_data()
    {
        // The fields are in record order, and so is the index of the refused one: 0 name, 1
        // shortcut word, 2 key, 3 trace, 4 AT text.
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<int>("refused"); // -1 none, else the field
        // The AT text may hold commas and double quotes, unlike the name, the shortcut word and
        // the trace text.
        QTest::newRow("good") << QStringList{"PUMP", "P1", "3", "PUMP ON", "out1=1,\"x\""} << -1;
        // A single space counts as a name; only a wholly empty one is refused, see
        // validationPassesOver.
        QTest::newRow("blank name") << QStringList{" ", "", "", "", ""} << -1;
        QTest::newRow("comma name before quote word")
            << QStringList{"A,B", "X\"", "", "", ""} << 0;
        QTest::newRow("quote name") << QStringList{"A\"", "", "", "", ""} << 0;
        QTest::newRow("comma keyword") << QStringList{"A", "S,1", "", "", ""} << 1;
        QTest::newRow("star key") << QStringList{"A", "", "*", "", ""} << 2;
        QTest::newRow("hash key") << QStringList{"A", "", "#", "", ""} << 2;
        QTest::newRow("lowest key") << QStringList{"A", "", "0", "", ""} << -1;
        QTest::newRow("highest key") << QStringList{"A", "", "9", "", ""} << -1;
        QTest::newRow("comma trace") << QStringList{"A", "", "", "T,", ""} << 3;
        QTest::newRow("less") << QStringList{"A", "", "", "", "out1=<t>"} << 4;
        // A closing angle bracket without an opening one is enough for a refusal.
        QTest::newRow("greater") << QStringList{"A", "", "", "", "out1=1,t>"} << 4;
        QTest::newRow("line feed") << QStringList{"A", "", "", "", "a\nb"} << 4;
        QTest::newRow("carriage return") << QStringList{"A", "", "", "", "a\rb"} << 4;
    }
    void validation()
    {
        QFETCH(QStringList, fields);
        QFETCH(int, refused);
        showNamed(fields);
        Dtmf()->setText(fields.at(2)); // past the field's own mask
        AtText()->setPlainText(fields.at(4));
        // Set before the check to show that neither outcome clears it; the check only judges the
        // texts.
        MainModule::RowEditPending = true;
        const int beeps = platform::BeepCount();
        QCOMPARE(ValidateEditCommands(), refused < 0);
        QVERIFY(MainModule::RowEditPending);
        if (refused < 0) {
            QCOMPARE(platform::BeepCount(), beeps);
            return;
        }
        // A refusal beeps once, however many fields are wrong, then focuses the first bad field
        // and selects its whole text so that typing replaces it.
        QCOMPARE(platform::BeepCount(), beeps + 1);
        QWidget *controls[] = {Name(), Keyword(), Dtmf(), Trace(), AtText()};
        QTRY_COMPARE(QApplication::focusWidget(), controls[refused]);
        // For the AT text only the lengths are compared, because a text cursor returns line breaks
        // as paragraph separators, which would not equal the line feeds of toPlainText.
        if (auto *line = qobject_cast<QLineEdit *>(controls[refused]))
            QCOMPARE(line->selectedText(), line->text());
        else
            QCOMPARE(AtText()->textCursor().selectedText().size(), AtText()->toPlainText().size());
    }

    void validationPassesOver()
    {
        // An empty name in a visible field is refused.
        showNamed({"", "", "", "", ""});
        QVERIFY(!ValidateEditCommands());
        // A hidden field is not looked at, and a disabled key field neither.
        List()->SetCell(0, 1, "A");
        Show(0);
        // Each of the three texts would be refused in a visible, enabled field. The hidden fields
        // and the disabled key are passed over, which leaves the valid name and trace.
        Keyword()->setText("a,b");
        Dtmf()->setText("*");
        AtText()->setPlainText("<x>");
        Keyword()->hide();
        AtText()->hide();
        Dtmf()->setEnabled(false);
        QVERIFY(ValidateEditCommands());
        // The empty name refused at the start of this test is accepted once its field is hidden.
        Name()->setText("");
        Name()->hide();
        Trace()->hide();
        Dtmf()->hide();
        QVERIFY(ValidateEditCommands());
    }

    // The confirm button: nothing without a name; a parameter still to be
    // filled in is pointed out and nothing is asked.
    void confirmButton()
    {
        int confirmIndex = -1;
        // The button is looked up by its role, so the test does not depend on its place in the
        // toolbar. If no index has the role, the check below stops the test before the canvas is
        // fetched.
        for (int i = 0; i < 8 && confirmIndex < 0; ++i) {
            if (pages::RoleOfIndex(i, true) == pages::EditRole::Confirm)
                confirmIndex = i;
        }
        QVERIFY(confirmIndex >= 0);
        platform::ImageCanvas *confirm = Window()->CanvasEditCommands(confirmIndex);
        showNamed({"", "", "", "", ""});
        Window()->CanvasEditCommands_MouseUp(confirm, 1, 1);
        QVERIFY(Shown().isEmpty());

        // The cells are changed directly and shown again, which gives the pane a name and an AT
        // text with a parameter in angle brackets.
        List()->SetCell(0, 1, "A");
        List()->SetCell(0, 5, "out1=<time>");
        Show(0);
        Window()->CanvasEditCommands_MouseUp(confirm, 1, 1);
        // Exactly one message, and not the confirmation question, so the check stopped the write
        // before anything was asked and the cell keeps its text.
        QCOMPARE(Shown().size(), 1);
        QVERIFY(!Shown().at(0).contains(K::KAreYouSure("EN")));
        QCOMPARE(List()->Cell(0, 5), QString("out1=<time>"));
    }

    void helpButton()
    {
        WindowMain *w = Window();
        platform::ImageCanvas *help = w->CanvasCommandsHelp();
        // Returns whether the press is accepted: true while the button is enabled, false below
        // once it is disabled.
        QVERIFY(w->CanvasCommandsHelp_MouseDown(help, 0, 0));
        w->CanvasCommandsHelp_MouseEnter(help);
        QCOMPARE(help->Backdrop(), R_help_O());
        QCOMPARE(help->cursor().shape(), Qt::PointingHandCursor);
        w->CanvasCommandsHelp_MouseExit(help);
        QCOMPARE(help->Backdrop(), R_help_N());
        QCOMPARE(help->cursor().shape(), Qt::ArrowCursor);

        help->setEnabled(false);
        QVERIFY(!w->CanvasCommandsHelp_MouseDown(help, 0, 0));
        w->CanvasCommandsHelp_MouseEnter(help);
        QCOMPARE(help->Backdrop(), R_help_N());
        // The hover picture is set by hand, since entering a disabled button does not show it.
        // Leaving has to bring the normal picture back even then, or a button disabled under the
        // mouse would stay lit.
        help->SetBackdrop(R_help_O());
        w->CanvasCommandsHelp_MouseExit(help);
        QCOMPARE(help->Backdrop(), R_help_N());
        help->setEnabled(true);

        // Without a network nothing opens; with one the model's page does,
        // wherever the press ends.
        platform::SetNetworkAnswerForTests(0);
        w->CanvasCommandsHelp_MouseUp(help, -50, 900);
        QVERIFY(urls.opened.isEmpty());
        platform::SetNetworkAnswerForTests(1);
        // A model other than the one Reset sets, so the address must follow DeviceModel when the
        // button is released.
        MainModule::DeviceModel = QStringLiteral("Fenna");
        w->CanvasCommandsHelp_MouseUp(help, -50, 900);
        platform::SetNetworkAnswerForTests(0);
        QCOMPARE(urls.opened.size(), 1);
        // Only the word IT leads to the Italian page; any other language gets the English one. The
        // end of the address is compared, with the model in small letters, so the host is not
        // fixed here.
        const QString word = K::KLanguage(QString());
        QVERIFY(urls.opened.at(0).toString().endsWith(word == "IT" ? "fenna/it/Comandi.html"
                                                                   : "fenna/en/Commands1.html"));
    }
};

// Creates the QApplication and runs the slots. The moc file is included after it because the
// Q_OBJECT classes are defined in this source file and not in a header.
QTEST_MAIN(TestCommandsForm)
#include "tst_form.moc"
