// The name search, the busy state of the bottom line and the questions and
// clean-ups around transfers.
#include "tests/groups/GroupsFixture.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/FrameControls.h"
#include "corvane/shell/GroupSearch.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/TransferBusy.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

using groupstest::Enter;
using groupstest::GroupsFixture;
using groupstest::Leave;
using platform::MessageBox;

namespace {

const QColor Red(0xFF, 0x00, 0x00);

platform::ListBox *NamedList(const QStringList &names)
{
    platform::ListBox *list = WindowMainInstance()->SMUsersListbox();
    list->DeleteAllRows();
    for (int row = 0; row < names.size(); ++row)
        list->AddRow({QStringLiteral("S%1").arg(row + 1, 3, 10, QLatin1Char('0')), names.at(row)});
    return list;
}

// Types text into the open search field and presses Return.
void Search(WindowMain *window, const QString &text)
{
    window->CanvasGroupSearch_MouseDown(window->CanvasGroupSearch(), 0, 0);
    window->GroupTFSearch()->setText(text);
    QTest::keyClick(window->GroupTFSearch(), Qt::Key_Return);
}

} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    // The search starts after the current row and wraps round to it; rows of
    // absent records are never found.
    void findRowContaining_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("absent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("found");
        const QStringList names = {"Anna", "Bruno", "Carla", "Dario", "Elena", "Franco", "Gino", "Carlo", "Ivo"};
        QTest::newRow("after the current row") << names << 2 << -1 << "carl" << 7;
        QTest::newRow("wraps round") << names << 7 << -1 << "carl" << 2;
        QTest::newRow("no current row: from the first") << names << -1 << -1 << "a" << 0;
        QTest::newRow("last row current: from the first") << names << 8 << -1 << "o" << 1;
        QTest::newRow("only the current row matches") << names << 4 << -1 << "elena" << 4;
        QTest::newRow("capitals in the name") << names << 0 << -1 << "FRAN" << 5;
        QTest::newRow("only in a record ID") << names << 0 << -1 << "S00" << -1;
        QTest::newRow("no match") << names << 3 << -1 << "xyz" << -1;
        QTest::newRow("an absent row is skipped") << names << 2 << 7 << "carl" << 2;
        QTest::newRow("only an absent row matches") << names << 0 << 6 << "gino" << -1;
        QTest::newRow("empty list") << QStringList() << -1 << -1 << "a" << -1;
    }
    void findRowContaining()
    {
        QFETCH(QStringList, names);
        QFETCH(int, current);
        QFETCH(int, absent);
        QFETCH(QString, text);
        QFETCH(int, found);
        GroupsFixture fixture;
        platform::ListBox *list = NamedList(names);
        if (absent >= 0)
            list->SetRowTag(absent, QStringLiteral("z"));
        list->SetListIndex(current);
        QCOMPARE(FindRowContaining(list, text), found);
    }

    // Return in the search field searches for its text: the field closes,
    // the row found is shown; the next search goes on from there, and the
    // key of code 202 repeats it with the field closed.
    void searchWalksThroughTheMatches()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(0);
        Search(window, QStringLiteral("an"));
        QCOMPARE(window->GroupTFSearch()->placeholderText(), QStringLiteral("an"));
        QVERIFY(window->GroupTFSearch()->isHidden());
        QVERIFY(!window->LabelMainPrompt()->isHidden());
        QCOMPARE(window->SMUsersListbox()->ListIndex(), 4);
        QCOMPARE(pages::SelectedRowOf(0), 4);
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S005"));
        QCOMPARE(window->focusWidget(), window->SMUsersListbox());

        window->Event_KeyDown(QString(QChar(202)));
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S001"));

        // The field shows its text again when it is opened again.
        window->CanvasGroupSearch_MouseDown(window->CanvasGroupSearch(), 0, 0);
        QVERIFY(!window->GroupTFSearch()->isHidden());
        QVERIFY(window->LabelMainPrompt()->isHidden());
        QCOMPARE(window->GroupTFSearch()->text(), QStringLiteral("an"));
        window->CanvasGroupSearch_MouseDown(window->CanvasGroupSearch(), 0, 0);
        QVERIFY(window->GroupTFSearch()->isHidden());
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S001"));

        // In the open field the key of code 202 searches as Return does.
        window->CanvasGroupSearch_MouseDown(window->CanvasGroupSearch(), 0, 0);
        window->GroupTFSearch()->setText(QStringLiteral("carl"));
        QVERIFY(!window->GroupTFSearch_KeyDown(window->GroupTFSearch(), QString(QChar(202))));
        QCOMPARE(window->GroupTFSearch()->placeholderText(), QStringLiteral("carl"));
        QVERIFY(window->GroupTFSearch()->isHidden());
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S004"));
    }

    // Before a found row replaces the record on show, a pending edit is asked
    // about; No keeps the record and the edit.
    void searchAsksAboutAPendingEdit_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(MessageBox::No);
        QTest::newRow("Yes") << int(MessageBox::Yes);
    }
    void searchAsksAboutAPendingEdit()
    {
        QFETCH(int, answer);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(9);
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        Search(window, QStringLiteral("even"));
        QCOMPARE(MessageBox::shownTexts(), QStringList{"Do you want to leave without saving?"});
        const bool yes = answer == MessageBox::Yes;
        QCOMPARE(window->LblScheduleIndex()->text(), yes ? QStringLiteral("T002") : QStringLiteral("T001"));
        QCOMPARE(pages::SelectedRowOf(9), yes ? 1 : 0);
        QCOMPARE(MainModule::RowEditPending, !yes);
        QVERIFY(window->GroupTFSearch()->isHidden());
    }

    // Nothing found: the record on show stays and nothing is asked.
    void searchWithoutMatch()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(2);
        MainModule::RowEditPending = true;
        Search(window, QStringLiteral("nobody"));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(pages::SelectedRowOf(2), 0);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(window->GroupTFSearch()->isHidden());
    }

    // The pages without names have no search: the magnifier does not open
    // the field and a search request changes nothing.
    void noSearchOnOtherPages()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        fixture.clickPageButton(3);
        QVERIFY(window->CanvasGroupSearch()->isHidden());
        QVERIFY(!window->CanvasGroupSearch_MouseDown(window->CanvasGroupSearch(), 0, 0));
        QVERIFY(window->GroupTFSearch()->isHidden());
        window->GroupTFSearch()->setPlaceholderText(QStringLiteral("Y00"));
        FindInCurrentPage();
        QCOMPARE(window->LblSystemIndex()->text(), QStringLiteral("Y001"));
    }

    // The magnifier's prompt; leaving it empties the prompt line.
    void magnifierPrompt()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        MainModule::DefaultPromptText = QStringLiteral("rest");
        Enter(window->CanvasGroupSearch());
        QCOMPARE(window->LabelMainPrompt()->text(), QStringLiteral("Search Name..."));
        QCOMPARE(window->CanvasGroupSearch()->Backdrop(), Search_O());
        Leave(window->CanvasGroupSearch());
        QCOMPARE(window->LabelMainPrompt()->text(), QString());
        QCOMPARE(window->CanvasGroupSearch()->Backdrop(), Search_N());
    }

    // Busy, the progress bar stands in for the bottom line; after it the
    // magnifier comes back only on a page with a search in an expanded
    // window, and an open search stays closed. Calls are not counted.
    void busyState_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("expanded");
        QTest::addColumn<bool>("magnifier");
        QTest::newRow("System") << 3 << true << false;
        QTest::newRow("Schedule") << 9 << true << true;
        QTest::newRow("collapsed window") << 0 << false << false;
    }
    void busyState()
    {
        QFETCH(int, page);
        QFETCH(bool, expanded);
        QFETCH(bool, magnifier);
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        if (expanded)
            fixture.clickPageButton(page);
        else
            window->PagePanelGroups()->SetValue(page);
        window->GroupTFSearch()->show();

        SetTransferBusy(true);
        SetTransferBusy(true);
        QVERIFY(!window->ProgressBarGroups()->isHidden());
        QVERIFY(window->LabelMainPrompt()->isHidden());
        QVERIFY(window->LabelMainDeviceType()->isHidden());
        QVERIFY(window->CanvasGroupSearch()->isHidden());
        QVERIFY(window->GroupTFSearch()->isHidden());

        SetTransferBusy(false);
        QVERIFY(window->ProgressBarGroups()->isHidden());
        QVERIFY(!window->LabelMainPrompt()->isHidden());
        QVERIFY(!window->LabelMainDeviceType()->isHidden());
        QCOMPARE(!window->CanvasGroupSearch()->isHidden(), magnifier);
        QVERIFY(window->GroupTFSearch()->isHidden());
    }

    // The question before unapplied edits go.
    void confirmDiscardChanges()
    {
        GroupsFixture fixture;
        QVERIFY(ConfirmDiscardChanges());
        QCOMPARE(platform::BeepCount(), 0);
        QVERIFY(MessageBox::shownTexts().isEmpty());

        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        QVERIFY(!ConfirmDiscardChanges());
        QVERIFY(MainModule::RowEditPending);
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(ConfirmDiscardChanges());
        QVERIFY(!MainModule::RowEditPending);
        QVERIFY(ConfirmDiscardChanges());
        QCOMPARE(MessageBox::shownTexts().size(), 2);
        QCOMPARE(platform::BeepCount(), 2);
    }

    // Every page's marks and mark bar are cleared, an empty page's bar too.
    void clearAllChangeMarks()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        fixture.loadSample();
        window->ForwardingListbox()->DeleteAllRows();
        for (int page = 0; page < 10; ++page) {
            platform::ListBox *list = pages::PageListOf(page);
            for (int row = 0; row < list->RowCount(); ++row)
                list->SetCellTag(row, 0, QVariant(Red));
            window->RectangleGroups(page)->SetFillColor(Red);
        }
        ClearAllChangeMarks();
        for (int page = 0; page < 10; ++page) {
            platform::ListBox *list = pages::PageListOf(page);
            for (int row = 0; row < list->RowCount(); ++row)
                QVERIFY(list->CellTag(row, 0).toString().isEmpty());
            QCOMPARE(window->RectangleGroups(page)->FillColor(), window->palette().color(QPalette::Window));
        }
    }

    // Closing the web-service sockets before any request is harmless.
    void closeConnectionsWhenIdle()
    {
        GroupsFixture fixture;
        CloseConnections();
        CloseConnections();
        QVERIFY(!fixture.window()->DataSocketGET_CFG()->IsBusy());
    }
};

GROUPS_TEST(TestSearch)
#include "tst_search.moc"
