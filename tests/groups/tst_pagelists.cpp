// The page record lists: how their rows are painted and how their selection
// follows clicks and keys.
#include "tests/groups/GroupsFixture.h"

#include "corvane/pages/common/PageList.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSet>
#include <QtTest>

using groupstest::GroupsFixture;
using groupstest::RowCentre;
using platform::MessageBox;

namespace {

// Expected colours, compared exactly. Grey is the text of an ordinary row, Red that of a row with
// a red mark, and White serves as both text and background of an absent row.
const QColor Red(0xFF, 0x00, 0x00);
const QColor Grey(0x33, 0x33, 0x33);
const QColor White(0xFF, 0xFF, 0xFF);

// A list of the page with n rows "X001".."X00n" named after their number.
platform::ListBox *FillPage(int page, int rows)
{
    // Emptying the list first makes the count exact: after a configuration has been loaded, none
    // of its rows may stay among the test rows.
    platform::ListBox *list = pages::PageListOf(page);
    list->DeleteAllRows();
    // Column 0 counts from 1 and column 1 from 0, so on page 0 row 1 holds "S002" and "name 1".
    // Expectations about the index label rely on this shift.
    for (int row = 0; row < rows; ++row)
        list->AddRow({QStringLiteral("%1%2").arg(pages::PageLetterOf(page)).arg(row + 1, 3, 10, QLatin1Char('0')),
                      QStringLiteral("name %1").arg(row)});
    return list;
}

// Makes a row absent in both places at once: the row tag becomes "z" and the index cell gets a "z"
// in front, so "S003" turns into "zS003". Call it once per row, as a second call would add another
// "z", and remember that Cell(row, 0) no longer returns the plain index.
void MarkAbsent(platform::ListBox *list, int row)
{
    list->SetRowTag(row, QStringLiteral("z"));
    list->SetCell(row, 0, QStringLiteral("z") + list->Cell(row, 0));
}

// The page of a loaded configuration opened, its list holding `rows` rows,
// with the record of `row` on show.
platform::ListBox *OpenPage(GroupsFixture &fixture, int page, int rows, int row = 0)
{
    // The order matters: loading comes before FillPage so that the test rows are the ones left in
    // the list, and the row is chosen after the page button so that nothing done by the click
    // overrides it.
    fixture.loadSample();
    platform::ListBox *list = FillPage(page, rows);
    fixture.clickPageButton(page);
    // The page's selected row and the list's own index are separate values. Both are set to the
    // same row before the record is shown, so a test starts with list, page and pane in agreement.
    // A row of -1 stands for no row on show.
    pages::SelectedRowOf(page) = row;
    list->SetListIndex(row);
    pages::ShowRecordOfPage(page);
    return list;
}

// Sends a press and a release together. Both halves are needed, because the question belongs to
// the press and the showing of the record to the release.
void Key(platform::ListBox *list, Qt::Key key) { QTest::keyClick(list, key); }

} // namespace

// Drives the page lists at three levels: the row look as plain data, the window's paint handlers
// with a painter of their own, and the real widget through simulated clicks and keys. The tests
// build their own GroupsFixture, and those on selection start from OpenPage, then set
// MainModule::RowEditPending and queue the MessageBox answer before sending input. They then
// compare the list's index, the page's selected row and the index label, which have to move
// together or stay put together.
class TestPageLists : public QObject {
    Q_OBJECT
private slots:
    // Rows outside the list are left to it; absent rows are white on white;
    // even rows carry the page's tint; a red change mark reddens the row.
    void rowLooks_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("absent");
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<bool>("inList");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("text");
        QTest::addColumn<int>("size");
        // An invalid QColor, meaning that the look sets no background. It differs from White,
        // which absent rows do set.
        const QColor none;
        QTest::newRow("row 0 of SM users") << 0 << 0 << false << QVariant() << true << QColor(0xEF, 0xFA, 0xFA)
                                           << Grey << 0;
        QTest::newRow("odd row") << 0 << 1 << false << QVariant() << true << none << Grey << 0;
        QTest::newRow("System tint") << 3 << 2 << false << QVariant() << true << QColor(0xFF, 0xF5, 0xF5) << Grey
                                     << 0;
        QTest::newRow("Commands tint") << 5 << 0 << false << QVariant() << true << QColor(0xFF, 0xFA, 0xDA) << Grey
                                       << 0;
        QTest::newRow("Forwarding tint") << 8 << 0 << false << QVariant() << true << QColor(0xED, 0xFB, 0xDF)
                                         << Grey << 0;
        QTest::newRow("Schedule tint") << 9 << 0 << false << QVariant() << true << QColor(0xED, 0xF1, 0xFF) << Grey
                                       << 0;
        // Row 2 is even and would carry the tint, so this case shows that absence overrides it.
        // The size of 200 accompanies the white text; rows that are present expect 0.
        QTest::newRow("absent even row") << 0 << 2 << true << QVariant() << true << White << White << 200;
        QTest::newRow("absent odd row") << 6 << 1 << true << QVariant() << true << White << White << 200;
        // Absence also outranks the change mark: the text stays white although the cell is tagged
        // red.
        QTest::newRow("absent row with a red mark") << 4 << 1 << true << QVariant(Red) << true << White << White
                                                    << 200;
        QTest::newRow("red mark on an even row") << 0 << 0 << false << QVariant(Red) << true
                                                 << QColor(0xEF, 0xFA, 0xFA) << Red << 0;
        QTest::newRow("red mark on an odd row") << 7 << 1 << false << QVariant(Red) << true << none << Red << 0;
        // A mark has to be red to count. A green one leaves the text grey, as if no mark were
        // there.
        QTest::newRow("another mark") << 0 << 1 << false << QVariant(QColor(0x00, 0xFF, 0x00)) << true << none
                                      << Grey << 0;
        // This variant is valid though its string is empty, so the tag really is set on the cell,
        // unlike the cases with a bare QVariant().
        QTest::newRow("an empty mark") << 0 << 1 << false << QVariant(QString()) << true << none << Grey << 0;
        // The list has four rows, 0 to 3, so 4 is the first index past the end and -1 the last one
        // before the start. Both expect inList false and invalid colours.
        QTest::newRow("below the rows") << 0 << 4 << false << QVariant() << false << none << QColor() << 0;
        QTest::newRow("above the rows") << 0 << -1 << false << QVariant() << false << none << QColor() << 0;
    }
    void rowLooks()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(bool, absent);
        QFETCH(QVariant, mark);
        QFETCH(bool, inList);
        QFETCH(QColor, background);
        QFETCH(QColor, text);
        QFETCH(int, size);
        GroupsFixture fixture;
        platform::ListBox *list = FillPage(page, 4);
        if (absent)
            MarkAbsent(list, row);
        // A bare QVariant() means that no tag is set at all. The mark goes on column 0, which is
        // where the look of the whole row is taken from.
        if (mark.isValid())
            list->SetCellTag(row, 0, mark);
        // No configuration is loaded and no page opened here: the look depends on the list's
        // contents and the tint passed in.
        const pages::RowLook look = pages::LookOfRow(list, row, pages::PageTint(page));
        QCOMPARE(look.inList, inList);
        QCOMPARE(look.background, background);
        QCOMPARE(look.text, text);
        QCOMPARE(look.textSize, size);
    }

    // The paint handlers prepare the cell's painter with that look and
    // leave the drawing of the text to the list.
    void paintHandlersPrepareThePainter()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        platform::ListBox *list = FillPage(1, 3);
        list->SetCellTag(1, 0, QVariant(Red));
        MarkAbsent(list, 2);
        QImage cell(40, 20, QImage::Format_RGB32);
        // Black is neither the tint nor White, so the pixel read at the end can have its expected
        // colour only if the background handler painted it.
        cell.fill(Qt::black);
        QPainter g(&cell);
        // The handlers take the row before the column. This paints row 0, column 1, an even row,
        // hence the tint expected below. A false result leaves the rest of the drawing to the
        // list.
        QVERIFY(!window->MEUsersListbox_CellBackgroundPaint(list, &g, 0, 1));
        // Row 1, column 3: the red tag sits in column 0 yet colours the text of another column.
        QVERIFY(!window->MEUsersListbox_CellTextPaint(list, &g, 1, 3, 2, 14));
        QCOMPARE(g.pen().color(), Red);
        QVERIFY(!window->MEUsersListbox_CellTextPaint(list, &g, 2, 0, 2, 14));
        QCOMPARE(g.pen().color(), White);
        QCOMPARE(g.font().pixelSize(), 200);
        g.end();
        QCOMPARE(cell.pixelColor(20, 10), QColor(0xEF, 0xFA, 0xFA));
    }

    // On screen: the marked row's text comes out red, the absent row as a
    // blank white band.
    void listDrawsWithTheLook()
    {
        GroupsFixture fixture;
        platform::ListBox *list = OpenPage(fixture, 2, 4, 0);
        // Wide, heavy letters give pixels of pure red. Thin strokes could be smoothed into blends
        // that fail the exact colour match.
        list->SetCell(1, 1, QStringLiteral("MMMMMMMM"));
        // Rows 1 to 3 are the ones examined, while row 0 holds the selection, which keeps the
        // selection's own colours out of the samples.
        list->SetCellTag(1, 0, QVariant(Red));
        MarkAbsent(list, 2);
        const QImage image = list->viewport()->grab().toImage();
        // Collects the distinct colours in a row's column 1. The rectangle is shrunk by one pixel
        // on each side to leave out the cell's border, and the mask drops alpha so that values
        // compare as plain RGB.
        auto colours = [&](int row) {
            QSet<QRgb> seen;
            const QRect band = list->visualRect(list->model()->index(row, 1)).adjusted(1, 1, -1, -1);
            // QRect's bottom() and right() are the last pixels inside the rectangle, hence the
            // inclusive loops.
            for (int y = band.top(); y <= band.bottom(); ++y) {
                for (int x = band.left(); x <= band.right(); ++x)
                    seen.insert(image.pixel(x, y) & 0xFFFFFF);
            }
            return seen;
        };
        QVERIFY(colours(1).contains(Red.rgb() & 0xFFFFFF));
        // Equality with a one-colour set is stricter than a contains check: neither the tint of
        // this even row nor a trace of its text may show.
        QCOMPARE(colours(2), QSet<QRgb>{White.rgb() & 0xFFFFFF});
        // Row 3 is unmarked and serves as the control for the red found in row 1.
        QVERIFY(!colours(3).contains(Red.rgb() & 0xFFFFFF));
    }

    // A click on an absent row is swallowed without a question, even with an
    // edit pending.
    void clickOnAbsentRow()
    {
        GroupsFixture fixture;
        platform::ListBox *list = OpenPage(fixture, 4, 5, 1);
        MarkAbsent(list, 3);
        // Set after OpenPage, so that the click is the first action to meet a pending edit.
        MainModule::RowEditPending = true;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 3));
        QVERIFY(MessageBox::shownTexts().isEmpty());
        QCOMPARE(list->ListIndex(), 1);
        QCOMPARE(pages::SelectedRowOf(4), 1);
        QVERIFY(MainModule::RowEditPending);
    }

    // A click on a row with an edit pending asks first; the Commands list
    // asks in the platform's language.
    void clickWithPendingEdit_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("shown");
        // Row 1 is on show at the start of each case, so No leaves 1 and Yes leaves the target.
        QTest::newRow("another row, No") << 0 << 3 << int(MessageBox::No) << 1;
        QTest::newRow("another row, Yes") << 2 << 3 << int(MessageBox::Yes) << 3;
        // Target and shown row are the same here, so the selection proves nothing. The refill is
        // seen in the index label, which goes from "edited" back to the cell's text.
        QTest::newRow("the row on show, Yes refills it") << 3 << 1 << int(MessageBox::Yes) << 1;
        QTest::newRow("Commands, No") << 5 << 0 << int(MessageBox::No) << 1;
        QTest::newRow("Schedule, Yes") << 9 << 2 << int(MessageBox::Yes) << 2;
    }
    void clickWithPendingEdit()
    {
        QFETCH(int, page);
        QFETCH(int, target);
        QFETCH(int, answer);
        QFETCH(int, shown);
        GroupsFixture fixture;
        platform::ListBox *list = OpenPage(fixture, page, 5, 1);
        // No cell holds this text, so the label tells whether the record was shown again or the
        // edit was kept.
        pages::IndexLabelOf(page)->setText(QStringLiteral("edited"));
        MainModule::RowEditPending = true;
        platform::ResetBeepCount();
        // The answer has to be queued before the click, because the question is raised and
        // answered while the click is being handled.
        MessageBox::setNextAnswer(MessageBox::Answer(answer));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, target));

        QCOMPARE(MessageBox::shownTexts(), QStringList{"Do you want to leave without saving?"});
        QCOMPARE(platform::BeepCount(), 1);
        const bool yes = answer == MessageBox::Yes;
        QCOMPARE(list->ListIndex(), shown);
        QCOMPARE(pages::SelectedRowOf(page), shown);
        QCOMPARE(MainModule::RowEditPending, !yes);
        QCOMPARE(pages::IndexLabelOf(page)->text(), yes ? list->Cell(shown, 0) : QStringLiteral("edited"));
    }

    // The question comes in the user's language, but the Commands list
    // fetches it with an empty language code.
    void questionLanguage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("language");
        QTest::newRow("SM users") << 0 << "it";
        QTest::newRow("Commands") << 5 << "";
    }
    void questionLanguage()
    {
        QFETCH(int, page);
        QFETCH(QString, language);
        GroupsFixture fixture;
        platform::ListBox *list = OpenPage(fixture, page, 3, 0);
        MainModule::Language = QStringLiteral("it");
        // If both calls give the same text, the comparison at the end could not tell which
        // language was used, so the test is skipped rather than passed for nothing.
        if (ModuleDynamicConstant::KLeaveWithoutSaving(QString()) == ModuleDynamicConstant::KLeaveWithoutSaving("it"))
            QSKIP("the platform's own language is Italian");
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::No);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RowCentre(list, 2));
        QCOMPARE(MessageBox::lastShownText(), ModuleDynamicConstant::KLeaveWithoutSaving(language));
    }

    // Keys: the navigation keys ask at the press when an edit is pending and
    // show the newly selected row at the release; absent rows give the
    // selection back; other keys do nothing.
    void keys_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("absentRow");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("reshown");
        // Both markers are negative because keys() tests for >= 0 before it marks a row absent or
        // queues an answer.
        const int none = -1;
        const int noQuestion = -1;
        QTest::newRow("down") << 0 << 1 << int(Qt::Key_Down) << false << noQuestion << none << 2 << true;
        QTest::newRow("down, pending, No") << 1 << 1 << int(Qt::Key_Down) << true << int(MessageBox::No) << none
                                           << 1 << false;
        QTest::newRow("down, pending, Yes") << 2 << 1 << int(Qt::Key_Down) << true << int(MessageBox::Yes) << none
                                            << 2 << true;
        // Down moves from row 1 to the absent row 2, and the selection returns to 1. The record is
        // not shown again, so the label keeps "before".
        QTest::newRow("down onto an absent row") << 6 << 1 << int(Qt::Key_Down) << false << noQuestion << 2 << 1
                                                 << false;
        // The selection cannot move, yet the release still shows the record again. The last row
        // with Down behaves the same way.
        QTest::newRow("up on the first row") << 7 << 0 << int(Qt::Key_Up) << false << noQuestion << none << 0
                                             << true;
        QTest::newRow("down on the last row") << 8 << 4 << int(Qt::Key_Down) << false << noQuestion << none << 4
                                              << true;
        QTest::newRow("End") << 9 << 1 << int(Qt::Key_End) << false << noQuestion << none << 4 << true;
        // Home jumps from row 3 to row 0. The absent row 1 lies between them but is never landed
        // on, so it does not hold the selection back.
        QTest::newRow("Home past an absent row") << 4 << 3 << int(Qt::Key_Home) << false << noQuestion << 1 << 0
                                                 << true;
        QTest::newRow("Page Down, pending, No") << 5 << 0 << int(Qt::Key_PageDown) << true << int(MessageBox::No)
                                                << none << 0 << false;
        QTest::newRow("right arrow, pending") << 0 << 1 << int(Qt::Key_Right) << true << noQuestion << none << 1
                                              << false;
        QTest::newRow("a letter, pending") << 3 << 1 << int(Qt::Key_A) << true << noQuestion << none << 1 << false;
    }
    void keys()
    {
        QFETCH(int, page);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(bool, pending);
        QFETCH(int, answer);
        QFETCH(int, absentRow);
        QFETCH(int, shown);
        QFETCH(bool, reshown);
        GroupsFixture fixture;
        platform::ListBox *list = OpenPage(fixture, page, 5, start);
        if (absentRow >= 0)
            MarkAbsent(list, absentRow);
        // Arrow and paging keys move from the view's current cell, so it is placed on the start
        // row before the edit is made pending.
        list->setCurrentCell(start, 0);
        MainModule::RowEditPending = pending;
        if (answer >= 0)
            MessageBox::setNextAnswer(MessageBox::Answer(answer));
        // Makes a refill visible even when the row stays the same. For "down" on page 0 the label
        // must change from "before" to "S003".
        pages::IndexLabelOf(page)->setText(QStringLiteral("before"));
        Key(list, Qt::Key(key));

        QCOMPARE(MessageBox::shownTexts().size(), answer >= 0 ? 1 : 0);
        QCOMPARE(list->ListIndex(), shown);
        QCOMPARE(pages::SelectedRowOf(page), shown);
        QCOMPARE(pages::IndexLabelOf(page)->text(), reshown ? list->Cell(shown, 0) : QStringLiteral("before"));
    }

    // Return shows the selected row only when the pane shows another record;
    // in an empty list it does nothing.
    void returnKey()
    {
        GroupsFixture fixture;
        WindowMain *window = fixture.window();
        platform::ListBox *list = OpenPage(fixture, 0, 4, 1);
        // The pane already shows "S002", the index of the selected row. Return still asks, but
        // after Yes there is nothing new to show, so the edit stays pending.
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::Yes);
        Key(list, Qt::Key_Return);
        QCOMPARE(MessageBox::shownTexts().size(), 1);
        QVERIFY(MainModule::RowEditPending);
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S002"));

        MainModule::RowEditPending = false;
        list->SetListIndex(3);
        // "S009" matches none of the four rows, so the pane counts as showing another record.
        // Return then shows row 3, and the page's selected row moves from 1 to 3.
        window->LblSMUserIndex()->setText(QStringLiteral("S009"));
        Key(list, Qt::Key_Return);
        QCOMPARE(pages::SelectedRowOf(0), 3);
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S004"));

        // With no rows left, the selected row and the label are given known values, and both must
        // survive the key.
        list->DeleteAllRows();
        pages::SelectedRowOf(0) = 0;
        window->LblSMUserIndex()->setText(QStringLiteral("S004"));
        Key(list, Qt::Key_Return);
        QCOMPARE(pages::SelectedRowOf(0), 0);
        QCOMPARE(window->LblSMUserIndex()->text(), QStringLiteral("S004"));
    }

    // A press beside the rows gives the selection back to the row on show,
    // whether the list consumes the press (System) or not (SM users).
    void pressBesideTheRows_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("consumed");
        QTest::newRow("SM users") << 0 << 2 << false;
        QTest::newRow("System") << 3 << 1 << true;
        QTest::newRow("Schedule") << 9 << 0 << false;
        // With -1 on show, giving the selection back means ending with no row selected.
        QTest::newRow("Policy, no row on show") << 6 << -1 << true;
    }
    void pressBesideTheRows()
    {
        QFETCH(int, page);
        QFETCH(int, shown);
        QFETCH(bool, consumed);
        GroupsFixture fixture;
        platform::ListBox *list = OpenPage(fixture, page, 3, shown);
        // Moves the list's selection to row 0 without touching the page's selected row, so that
        // the two differ wherever another row is on show.
        list->SetListIndex(0);
        // Three rows do not reach this far down, so the point near the bottom edge hits no row.
        // The direct call adds the frame width to y, whereas the simulated click takes the
        // viewport's point as it is.
        const QPoint below(20, list->viewport()->height() - 5);
        QCOMPARE(pages::PageListMouseDown(page, list, below.x(), below.y() + list->frameWidth()), consumed);
        // Displaces the selection again, so that the real click has to restore it by itself and
        // does not profit from the direct call.
        list->SetListIndex(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, below);
        // Keeps checking while events are processed, which allows the selection to come back after
        // the click itself has returned.
        QTRY_COMPARE(list->ListIndex(), shown);
        QCOMPARE(pages::SelectedRowOf(page), shown);
    }
};

// The .moc include that follows is needed because a class with Q_OBJECT is defined in a source
// file instead of a header.
GROUPS_TEST(TestPageLists)
#include "tst_pagelists.moc"
