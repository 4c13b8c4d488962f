// The list panes and the edit toolbars as the main window builds them: which
// image buttons each page carries, where they and the record lists sit,
// how they follow the window's size, and the classes of the button sets.
#include "tests/toolbars/ToolbarFixture.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QHeaderView>
#include <QtTest>

using imagebuttons::ButtonClass;
using platform::ImageCanvas;
using platform::ListBox;
using namespace toolbartest;

namespace {

struct Member {
    int index;
    int left;
    const QPixmap *picture;
    bool visible;
};

// The members of a set on its page, by index.
QList<ImageCanvas *> MembersOnPage(int page, const char *setName)
{
    QList<ImageCanvas *> members = WindowMainInstance()->PagePanelGroups()->widget(page)->findChildren<ImageCanvas *>(
        QLatin1String(setName), Qt::FindDirectChildrenOnly);
    std::sort(members.begin(), members.end(), [](ImageCanvas *a, ImageCanvas *b) { return a->Index() < b->Index(); });
    return members;
}

const ButtonClass *const GroupSets[] = {
    &imagebuttons::CanvasButtonGroupSMUsersClass(), &imagebuttons::CanvasGroupsMEUsersClass(),
    &imagebuttons::CanvasGroupsRecipientsClass(),   &imagebuttons::CanvasGroupsSystemsClass(),
    &imagebuttons::CanvasGroupsChannelsClass(),     &imagebuttons::CanvasGroupsCommandsClass(),
    &imagebuttons::CanvasGroupsPolicyClass(),       &imagebuttons::CanvasGroupsInteractiveSMSClass(),
    &imagebuttons::CanvasGroupsForwardingClass(),   &imagebuttons::CanvasGroupsScheduleClass(),
};

const ButtonClass *const EditSets[] = {
    &imagebuttons::CanvasEditSMUsersClass(),  &imagebuttons::CanvasEditMEUsersClass(),
    &imagebuttons::CanvasEditRecipientsClass(), &imagebuttons::CanvasEditSystemClass(),
    &imagebuttons::CanvasEditChannelsClass(), &imagebuttons::CanvasEditCommandsClass(),
    &imagebuttons::CanvasEditPolicyClass(),   &imagebuttons::CanvasEditInteractiveSmsClass(),
    &imagebuttons::CanvasEditForwardingClass(), &imagebuttons::CanvasEditScheduleClass(),
};

const char *const PageNames[] = {"SM users", "ME users", "Recipients",      "System",     "Channels",
                                 "Commands", "Policy",   "Interactive SMS", "Forwarding", "Schedule"};

} // namespace

Q_DECLARE_METATYPE(QList<Member>)

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        OpenWindow();
        QVERIFY2(Default_N() && Ok_N() && Delete_N(), "the program's pictures are missing");
    }
    void init() { ResetState(); }

    // Every page shows two group buttons of its own class, 1 and 2, at the
    // left of its top row, with the page-wide and the QR-code pictures.
    void groupButtonsOfEveryPage_data()
    {
        QTest::addColumn<int>("page");
        for (int page = 0; page < 10; ++page)
            QTest::newRow(PageNames[page]) << page;
    }
    void groupButtonsOfEveryPage()
    {
        QFETCH(int, page);
        ShowPage(page);
        const ButtonClass &set = *GroupSets[page];
        const QList<ImageCanvas *> members = MembersOnPage(page, set.setName);
        QCOMPARE(members.size(), 2);
        const QList<Member> expected = {{1, 10, Default_N(), true}, {2, 60, Qr_N(), true}};
        for (int i = 0; i < 2; ++i) {
            ImageCanvas *member = members[i];
            QCOMPARE(member->Index(), expected[i].index);
            QCOMPARE(QRect(OnWindow(member), member->size()), QRect(expected[i].left, 75, 45, 45));
            QCOMPARE(member->Backdrop(), expected[i].picture);
            QVERIFY(member->isVisible());
            QCOMPARE(member->focusPolicy(), Qt::NoFocus);
            QVERIFY(member->toolTip().isEmpty());
            QCOMPARE(set.Member(member), member);
            QVERIFY(!EditSets[page]->Member(member));
            QVERIFY(!GroupSets[(page + 1) % 10]->Member(member));
        }
    }

    // The edit buttons: clone, delete, confirm at 170, 220 and 270 on the
    // pages of numbered records, restore and confirm at 220 and 270 on the
    // pages of fixed records; the Recipients page has a fourth, hidden.
    void editButtonsOfEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<Member>>("members");
        const QList<Member> numbered = {{1, 220, Delete_N(), true}, {2, 170, Clone_N(), true}, {3, 270, Ok_N(), true}};
        const QList<Member> fixed = {{1, 220, Delete_N(), true}, {2, 270, Ok_N(), true}};
        for (int page = 0; page < 10; ++page) {
            QList<Member> members = page >= 3 && page <= 6 ? fixed : numbered;
            if (page == 2)
                members << Member{4, 110, Speech_N(), false};
            QTest::newRow(PageNames[page]) << page << members;
        }
    }
    void editButtonsOfEveryPage()
    {
        QFETCH(int, page);
        QFETCH(QList<Member>, members);
        ShowPage(page);
        const ButtonClass &set = *EditSets[page];
        const QList<ImageCanvas *> found = MembersOnPage(page, set.setName);
        QCOMPARE(found.size(), members.size());
        for (int i = 0; i < members.size(); ++i) {
            ImageCanvas *member = found[i];
            QCOMPARE(member->Index(), members[i].index);
            QCOMPARE(QRect(OnWindow(member), member->size()), QRect(members[i].left, 75, 45, 45));
            QCOMPARE(member->Backdrop(), members[i].picture);
            QCOMPARE(member->isVisible(), members[i].visible);
            QCOMPARE(member->focusPolicy(), Qt::NoFocus);
            QVERIFY(member->toolTip().isEmpty());
            QCOMPARE(set.Member(member), member);
            QVERIFY(!GroupSets[page]->Member(member));
        }
    }

    // Each page's list sits below the group buttons, shows the record ID and
    // the first field only, and carries the rest of the record in columns
    // of no width.
    void recordListsOfEveryPage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("columns");
        QTest::addColumn<bool>("largeText");
        const int columns[] = {3, 11, 10, 8, 15, 6, 14, 2, 9, 6};
        for (int page = 0; page < 10; ++page)
            QTest::newRow(PageNames[page]) << page << columns[page] << (page <= 3);
    }
    void recordListsOfEveryPage()
    {
        QFETCH(int, page);
        QFETCH(int, columns);
        QFETCH(bool, largeText);
        ShowPage(page);
        ListBox *list = WindowMainInstance()->PageListbox(page);
        QStringList cells;
        for (int column = 0; column < columns; ++column)
            cells << QString("c%1").arg(column);
        list->AddRow(cells);

        QCOMPARE(QRect(OnWindow(list), list->size()), QRect(10, 130, 304, 398));
        QCOMPARE(list->ColumnCount(), columns);
        QCOMPARE(list->columnWidth(0), 46);
        QCOMPARE(list->columnWidth(1), list->viewport()->width() - 46);
        for (int column = 2; column < columns; ++column) {
            QCOMPARE(list->columnWidth(column), 0);
            QCOMPARE(list->Cell(0, column), cells[column]);
        }
        QVERIFY(!list->horizontalHeader()->isVisible());
        QCOMPARE(list->verticalHeader()->defaultSectionSize(), 22);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(list->gridStyle(), Qt::DotLine);
        QCOMPARE(list->font().family(), platform::NamedFont("Verdana", 12).family());
        if (largeText)
            QCOMPARE(list->font().pixelSize(), 12);
        else
            QCOMPARE(QFontInfo(list->font()).pixelSize(), QFontInfo(QApplication::font()).pixelSize());
        QVERIFY((list->focusPolicy() & Qt::TabFocus) != 0);
    }

    // A taller window makes every list taller by as much; nothing else of
    // the panes moves. The header icons keep their distance from the right.
    void panesFollowTheWindow()
    {
        WindowMain *w = WindowMainInstance();
        const QRect design = w->PagePanelGroups()->geometry();
        w->PagePanelGroups()->setGeometry(design.adjusted(0, 0, 40, 100));
        for (int page = 0; page < 10; ++page) {
            ShowPage(page);
            ListBox *list = w->PageListbox(page);
            QCOMPARE(QRect(OnWindow(list), list->size()), QRect(10, 130, 304, 498));
            for (ImageCanvas *member : MembersOnPage(page, EditSets[page]->setName))
                QCOMPARE(member->size(), QSize(45, 45));
            QCOMPARE(OnWindow(MembersOnPage(page, GroupSets[page]->setName).at(1)), QPoint(60, 75));
            QCOMPARE(OnWindow(MembersOnPage(page, EditSets[page]->setName).at(0)), QPoint(220, 75));
        }
        ShowPage(3);
        const QList<ImageCanvas *> icons = MembersOnPage(3, "CanvasSystemIcon");
        QCOMPARE(icons.size(), 2);
        QCOMPARE(QRect(OnWindow(icons[0]), icons[0]->size()), QRect(620 + 40, 79, 37, 37));
        QCOMPARE(OnWindow(icons[1]), QPoint(659 + 40, 79));

        w->PagePanelGroups()->setGeometry(design);
        ShowPage(3);
        QCOMPARE(OnWindow(icons[1]), QPoint(659, 79));
        QCOMPARE(w->SystemListbox()->height(), 398);
    }

    // Tab reaches a page's list before any other control of the page and
    // never reaches an image button.
    void listComesFirstInItsPagesTabOrder()
    {
        WindowMain *w = WindowMainInstance();
        for (int page = 0; page < 10; ++page) {
            QWidget *pageWidget = w->PagePanelGroups()->widget(page);
            QWidget *first = nullptr;
            for (QWidget *next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain()) {
                if ((next->focusPolicy() & Qt::TabFocus) != 0 && pageWidget->isAncestorOf(next)) {
                    first = next;
                    break;
                }
            }
            QVERIFY2(first == w->PageListbox(page), qPrintable(QString(PageNames[page]) + " " + (first ? first->objectName() + " " + first->metaObject()->className() : QString())));
        }
        for (const ButtonClass *set : imagebuttons::AllClasses()) {
            const QList<ImageCanvas *> members = MembersOnPage(set->page - 1, set->setName);
            for (ImageCanvas *member : members)
                QCOMPARE(member->focusPolicy(), Qt::NoFocus);
        }
    }

    // The 25 classes: each named after the window and its set, its members
    // numbered without gaps, from 1 for buttons and from 0 for icons, and a
    // member of one class is a member of no other.
    void classesOfTheSets()
    {
        const auto &classes = imagebuttons::AllClasses();
        QCOMPARE(classes.size(), std::size_t(25));
        for (const ButtonClass *set : classes) {
            QCOMPARE(QString(set->runTimeName), QString("WindowMain.") + set->setName);
            const QList<ImageCanvas *> members = MembersOnPage(set->page - 1, set->setName);
            QCOMPARE(members.size(), int(set->members.size()));
            const int first = set->iconSet ? 0 : 1;
            for (int i = 0; i < members.size(); ++i) {
                QCOMPARE(members[i]->Index(), first + i);
                QCOMPARE(members[i]->property("Index").toInt(), first + i);
                for (const ButtonClass *other : classes)
                    QCOMPARE(other->Member(members[i]) != nullptr, other == set);
            }
            std::unique_ptr<ImageCanvas> made(set->construct(7, nullptr));
            QCOMPARE(made->Index(), 7);
            QVERIFY(set->Member(made.get()));
        }
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
