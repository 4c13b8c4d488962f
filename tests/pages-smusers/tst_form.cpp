// The SM users form through its widgets: showing a record, the marks, the
// captions and layout, the name and number fields with their filters,
// clean-up, shortcut menus and the form check.
#include "tests/pages-smusers/SMUsersFixture.h"
#include "tests/support/FormProbes.h"

#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QtTest>

using namespace smuserstest;
using namespace ModuleSMUsers;
namespace K = ModuleDynamicConstant;

namespace {

using testsupport::Tags;
using testsupport::Checked;
using testsupport::ItemOf;
using testsupport::NextTabStop;

// The next control in the tab order that takes the focus by Tab, leaving
// out the list's own viewport.
const QStringList Tokens = {"##0", "##1", "##2", "##3", "##4"};

} // namespace

class TestSMUsersForm : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { OpenWindow(); }
    void init()
    {
        Reset();
        QGuiApplication::clipboard()->clear();
    }

    void layoutAndCaptions()
    {
        WindowMain *w = Window();
        QCOMPARE(Name()->maxLength(), 14);
        QCOMPARE(Number()->maxLength(), 20);
        QCOMPARE(w->LblSMUsersEditName()->text(), K::KTooltipEditName(MainModule::Language));
        QCOMPARE(w->LblSMUsersEditNumber()->text(), K::KTooltipEditPhoneNumber(MainModule::Language));
        QCOMPARE(w->LblGroupSMUserPrompt1()->text(), K::KTooltipSMUsers(MainModule::Language));
        QVERIFY(!w->LblSMUsersDescription()->text().contains(QChar(13)));
        QVERIFY(w->LblSMUsersDescription()->text().startsWith("Enter the NAME"));
        // Design places are in window coordinates; the page area starts at (10, 75).
        QCOMPARE(Name()->geometry(), QRect(415, 55, 350, 22));
        QCOMPARE(Number()->geometry(), QRect(415, 83, 350, 22));
        // The index label keeps its distance from the page's right edge
        // (689 on the 774 wide page of the design), whatever the window's width.
        QLabel *index = w->LblSMUserIndex();
        QCOMPARE(index->parentWidget()->width() - index->x(), 774 - 689);
        QCOMPARE(index->geometry().topLeft().y(), 4);
        QCOMPARE(index->size(), QSize(76, 37));
        QCOMPARE(NextTabStop(List()), static_cast<QWidget *>(Name()));
        QCOMPARE(NextTabStop(Name()), static_cast<QWidget *>(Number()));
        // The open handlers emptied the fillers; the number waits for a name.
        QVERIFY(!Number()->isEnabled());
    }

    void showRecord()
    {
        AddRows(3, {"Anna,12345", ",777", "Bo,##3"});
        List()->SetCellTag(1, 2, QStringLiteral("z"));
        Show(0);
        QCOMPARE(Window()->LblSMUserIndex()->text(), QString("S001"));
        QCOMPARE(Name()->text(), QString("Anna"));
        QCOMPARE(Number()->text(), QString("12345"));
        QVERIFY(Number()->isEnabled());
        QVERIFY(!MainModule::RowEditPending);

        // Not applicable: hidden with its label, still filled; an empty name
        // leaves the number disabled.
        Show(1);
        QVERIFY(Number()->isHidden() && Window()->LblSMUsersEditNumber()->isHidden());
        QCOMPARE(Number()->text(), QString("777"));
        QVERIFY(!Number()->isEnabled());
        QVERIFY(!MainModule::RowEditPending);

        Show(2);
        QVERIFY(!Number()->isHidden());
        QCOMPARE(Number()->text(), QString("##3"));

        // With no rows the form stays as it is.
        List()->DeleteAllRows();
        ShowSMUsersRecord();
        QCOMPARE(Name()->text(), QString("Bo"));
    }

    void recordLines()
    {
        List()->AddRow({"S001", "Anna", ""});
        List()->AddRow({"S002", "Smith, Jr", ""});
        List()->AddRow({"S003", "say \"hi\"", "+1"});
        QCOMPARE(SMUsersRecordLineOfRow(0), QString("S001,Anna,"));
        QCOMPARE(SMUsersRecordLineOfRow(1), QString("S002,Smith\\2C Jr,"));
        QCOMPARE(SMUsersRecordLineOfRow(2), QString("S003,say \\22hi\\22,+1"));
        List()->AddRow({"S004"});
        QCOMPARE(SMUsersRecordLineOfRow(3), QString("S004,,"));
    }

    void firstEmptyRow()
    {
        QCOMPARE(FirstEmptySMUsersRow(), -1);
        AddRows(999);
        QCOMPARE(FirstEmptySMUsersRow(), 0);
        List()->SetCell(0, 1, "Anna");
        QCOMPARE(FirstEmptySMUsersRow(), 1);
        // Only the name counts; a number alone leaves the row empty.
        List()->SetCell(1, 2, "123");
        QCOMPARE(FirstEmptySMUsersRow(), 1);
        // A row the model lacks cannot take a record.
        List()->SetRowTag(1, QStringLiteral("z"));
        QCOMPARE(FirstEmptySMUsersRow(), 2);
    }

    void changeMarks()
    {
        const QColor windowColour = Window()->palette().color(QPalette::Window);
        RectangleShape *bar = Window()->RectangleGroups(0);
        AddRows(4);
        List()->SetCellTag(1, 0, QColor(0xFF, 0, 0));
        List()->SetCellTag(3, 0, QColor(0xFF, 0, 0));
        bar->SetFillColor(QColor(0xFF, 0, 0));
        ClearSMUsersRowMark(0); // not marked: the others keep the bar red
        QCOMPARE(bar->FillColor(), QColor(0xFF, 0, 0));
        ClearSMUsersRowMark(1);
        QCOMPARE(bar->FillColor(), QColor(0xFF, 0, 0));
        QVERIFY(!IsChangeMark(List()->CellTag(1, 0)));
        ClearSMUsersRowMark(3);
        QCOMPARE(bar->FillColor(), windowColour);

        List()->SetCellTag(2, 0, QColor(0xFF, 0, 0));
        bar->SetFillColor(QColor(0xFF, 0, 0));
        ClearSMUsersChangeMarks();
        QVERIFY(!IsChangeMark(List()->CellTag(2, 0)));
        QCOMPARE(bar->FillColor(), windowColour);
        // On an empty page only the bar changes.
        List()->DeleteAllRows();
        bar->SetFillColor(QColor(0xFF, 0, 0));
        ClearSMUsersChangeMarks();
        QCOMPARE(bar->FillColor(), windowColour);
    }

    void nameTyping()
    {
        AddRows(1);
        Show(0);
        Name()->setFocus();
        QTest::keyClicks(Name(), "A\",~b}");
        QTest::keyClick(Name(), Qt::Key_Return);
        QTest::keyClick(Name(), Qt::Key_Up);
        QCOMPARE(Name()->text(), QString("Ab}"));
        QVERIFY(Number()->isEnabled());
        QVERIFY(MainModule::RowEditPending);

        Number()->setText("55");
        QTest::keyClick(Name(), Qt::Key_End);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(Name(), Qt::Key_Backspace);
        QVERIFY(Name()->text().isEmpty());
        QVERIFY(!Number()->isEnabled());
        QCOMPARE(Number()->text(), QString("55"));
    }

    void nameLeavesControlCharacters()
    {
        Name()->setText(QString("a\tb") + QChar(10) + "c");
        Window()->TFSMUsersEditName_LostFocus(Name());
        QCOMPARE(Name()->text(), QString("abc"));
    }

    void numberTyping()
    {
        Name()->setText("Anna");
        Number()->setFocus();
        QTest::keyClicks(Number(), "+4a4 *5");
        QCOMPARE(Number()->text(), QString("+44*"));
        QTest::keyClick(Number(), Qt::Key_Left);
        QTest::keyClick(Number(), Qt::Key_5);
        QCOMPARE(Number()->text(), QString("+445*"));
        // A key typed over the selection is judged by the text it leaves.
        Number()->selectAll();
        QTest::keyClick(Number(), Qt::Key_Plus);
        QCOMPARE(Number()->text(), QString("+"));
    }

    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("numberHidden");
        QTest::addColumn<int>("refused"); // 0 passes, 1 the name, 2 the number
        QTest::newRow("good") << "Anna" << "+3912" << false << 0;
        QTest::newRow("spaces only") << "   " << "" << false << 0;
        QTest::newRow("quote") << "a\"b" << "" << false << 1;
        QTest::newRow("comma") << "a,b" << "" << false << 1;
        QTest::newRow("empty name") << "" << "" << false << 1;
        QTest::newRow("two stars") << "Anna" << "**1" << false << 2;
        QTest::newRow("hidden number not checked") << "Anna" << "**1" << true << 0;
    }
    void validate()
    {
        QFETCH(QString, name);
        QFETCH(QString, number);
        QFETCH(bool, numberHidden);
        QFETCH(int, refused);
        List()->setFocus();
        Name()->setText(name);
        Number()->setText(number);
        Number()->setHidden(numberHidden);
        QCOMPARE(ValidateEditSMUsers(), refused == 0);
        QCOMPARE(platform::BeepCount(), refused == 0 ? 0 : 1);
        if (refused) {
            QLineEdit *field = refused == 1 ? Name() : Number();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(field));
            QCOMPARE(field->selectedText(), field->text());
        }
        Number()->show();
    }

    void numberLeaving()
    {
        Name()->setText("Anna");
        Number()->setText("abc 12");
        List()->setFocus();
        Window()->TFSMUsersEditNumber_LostFocus(Number());
        QCOMPARE(Number()->text(), QString("12"));
        QCOMPARE(platform::BeepCount(), 0);

        // Through the focus itself: "+*" stays, beeps, is selected and keeps the focus.
        Number()->setFocus();
        Number()->setText("+*");
        List()->setFocus();
        QApplication::processEvents();
        QCOMPARE(Number()->text(), QString("+*"));
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Number()));
        QCOMPARE(Number()->selectedText(), QString("+*"));
    }

    void numberMenu()
    {
        Name()->setText("Anna");
        Number()->setText("123");
        {
            QMenu menu;
            QVERIFY(Window()->TFSMUsersEditNumber_ConstructContextualMenu(Number(), &menu, 0, 0));
            QCOMPARE(Tags(menu), Tokens);
            QVERIFY(Checked(menu).isEmpty());
            QCOMPARE(ItemOf(menu, "##4")->text(), K::KShortCutPhone04(MainModule::Language));
        }
        QGuiApplication::clipboard()->setText("99");
        Number()->setSelection(0, 2);
        {
            QMenu menu;
            QVERIFY(Window()->TFSMUsersEditNumber_ConstructContextualMenu(Number(), &menu, 0, 0));
            QCOMPARE(Tags(menu), QStringList({"Cut", "Copy", "Paste", "-"}) + Tokens);
            // Choosing a special recipient replaces the whole text.
            List()->setFocus();
            MainModule::RowEditPending = false;
            QVERIFY(Window()->TFSMUsersEditNumber_ContextualMenuAction(Number(), ItemOf(menu, "##3")));
        }
        QCOMPARE(Number()->text(), QString("##3"));
        QVERIFY(MainModule::RowEditPending);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Number()));
        {
            QMenu menu;
            Number()->deselect();
            Window()->TFSMUsersEditNumber_ConstructContextualMenu(Number(), &menu, 0, 0);
            QCOMPARE(Checked(menu), QStringList({"##3"}));
        }
        // A disabled field offers no menu, and its changes leave the edit mark.
        Name()->clear();
        MainModule::RowEditPending = false;
        QMenu menu;
        QVERIFY(!Window()->TFSMUsersEditNumber_ConstructContextualMenu(Number(), &menu, 0, 0));
        QVERIFY(menu.isEmpty());
        Number()->setText("1");
        QVERIFY(!MainModule::RowEditPending);
    }

    void clipboardItems()
    {
        // Paste without a selection goes in at the caret, unfiltered; the
        // filter on leaving cleans it.
        Name()->setText("Anna");
        Number()->clear();
        QGuiApplication::clipboard()->setText("abc 12");
        QMenu paste;
        Window()->TFSMUsersEditNumber_ConstructContextualMenu(Number(), &paste, 0, 0);
        Window()->TFSMUsersEditNumber_ContextualMenuAction(Number(), ItemOf(paste, "Paste"));
        QCOMPARE(Number()->text(), QString("abc 12"));
        List()->setFocus();
        QApplication::processEvents();
        QCOMPARE(Number()->text(), QString("12"));
        QCOMPARE(platform::BeepCount(), 0);

        // The name's menu: nothing to offer is still a menu; paste replaces
        // the selection and leaves the caret behind it; cut takes the
        // selection away.
        QGuiApplication::clipboard()->clear();
        Name()->deselect();
        QMenu none;
        QVERIFY(Window()->TFSMUsersEditName_ConstructContextualMenu(Name(), &none, 0, 0));
        QVERIFY(none.isEmpty());
        Name()->setText("Anna Bo");
        Name()->setSelection(5, 2);
        QGuiApplication::clipboard()->setText("Li, \"x\"");
        QMenu menu;
        Window()->TFSMUsersEditName_ConstructContextualMenu(Name(), &menu, 0, 0);
        QCOMPARE(Tags(menu), QStringList({"Cut", "Copy", "Paste"}));
        Window()->TFSMUsersEditName_ContextualMenuAction(Name(), ItemOf(menu, "Paste"));
        QCOMPARE(Name()->text(), QString("Anna Li, \"x\""));
        QCOMPARE(Name()->cursorPosition(), 12);
        // What the keys keep out, a paste brings in; the check catches it.
        QVERIFY(!ValidateEditSMUsers());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(Name()));

        Name()->setText("Anna Bo");
        Name()->setSelection(0, 5);
        Window()->TFSMUsersEditName_ContextualMenuAction(Name(), ItemOf(menu, "Cut"));
        QCOMPARE(Name()->text(), QString("Bo"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Anna "));
    }

    void pasteAtTheLimit()
    {
        // The name takes 14 characters: a paste at the caret keeps the text
        // behind it and takes only what still fits, with a beep for the rest.
        Name()->setText("Anna Bo");
        Name()->setCursorPosition(4);
        QGuiApplication::clipboard()->setText("-Maria-Lu");
        QMenu menu;
        Window()->TFSMUsersEditName_ConstructContextualMenu(Name(), &menu, 0, 0);
        Window()->TFSMUsersEditName_ContextualMenuAction(Name(), ItemOf(menu, "Paste"));
        QCOMPARE(Name()->text(), QString("Anna-Maria- Bo"));
        QCOMPARE(Name()->cursorPosition(), 11);
        QCOMPARE(platform::BeepCount(), 1);

        // A full field takes nothing and keeps its text.
        Window()->TFSMUsersEditName_ContextualMenuAction(Name(), ItemOf(menu, "Paste"));
        QCOMPARE(Name()->text(), QString("Anna-Maria- Bo"));
        QCOMPARE(platform::BeepCount(), 2);
    }
};

QTEST_MAIN(TestSMUsersForm)
#include "tst_form.moc"
