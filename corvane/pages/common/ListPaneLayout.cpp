#include "corvane/pages/common/ListPaneLayout.h"

#include "platform/Fonts.h"
#include "platform/ListBox.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QRect>

namespace pages {

namespace {

// Keeps one control at its distances from the anchored edges of its
// container, as the design lays the container out (designSize). It lives as
// a child of the control and watches the control's parent.
class PageAnchor : public QObject {
public:
    PageAnchor(QWidget *control, const QRect &onPage, const QSize &designSize, int anchors)
        : QObject(control), m_control(control), m_design(onPage), m_designSize(designSize), m_anchors(anchors)
    {
        QWidget *page = control->parentWidget();
        page->installEventFilter(this);
        // A page that has its size already gets no resize to follow.
        if (page->testAttribute(Qt::WA_Resized))
            follow(page->size());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && watched == m_control->parentWidget())
            follow(m_control->parentWidget()->size());
        return false;
    }

private:
    void follow(const QSize &page)
    {
        const int rightGap = m_designSize.width() - m_design.x() - m_design.width();
        const int bottomGap = m_designSize.height() - m_design.y() - m_design.height();
        QRect place = m_design;
        if ((m_anchors & LockRight) != 0) {
            if ((m_anchors & LockLeft) != 0)
                place.setWidth(qMax(0, page.width() - m_design.x() - rightGap));
            else
                place.moveLeft(page.width() - rightGap - m_design.width());
        }
        if ((m_anchors & LockBottom) != 0) {
            if ((m_anchors & LockTop) != 0)
                place.setHeight(qMax(0, page.height() - m_design.y() - bottomGap));
            else
                place.moveTop(page.height() - bottomGap - m_design.height());
        }
        m_control->setGeometry(place);
    }

    QWidget *m_control;
    QRect m_design;
    QSize m_designSize;
    int m_anchors;
};

// The record lists whose text is 12 pixels high: SM users, ME users,
// Recipients and System.
bool HasLargeListText(int page) { return page >= 0 && page <= 3; }

const QRect RecordListPlace(10, 130, 304, 398);
constexpr int RecordIdWidth = 46;
constexpr int RowHeight = 22;

// Moves the list before every control of its page that Tab reaches and that
// was made before it, keeping their order among themselves.
void PutFirstInTabOrder(QWidget *list)
{
    QWidget *page = list->parentWidget();
    QWidget *window = list->window();
    if (!page || !window)
        return;
    QList<QWidget *> before;
    for (QWidget *w = window->nextInFocusChain(); w && w != window && w != list; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0 && page->isAncestorOf(w))
            before.append(w);
    }
    QWidget *previous = list;
    for (QWidget *w : before) {
        QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace

void PlaceOnPage(QWidget *control, const QRect &designPlace, int anchors)
{
    PlaceInContainer(control, designPlace, QRect(PageAreaLeft, PageAreaTop, PageAreaWidth, PageAreaHeight), anchors);
}

void PlaceInContainer(QWidget *control, const QRect &designPlace, const QRect &containerPlace, int anchors)
{
    const QRect inContainer = designPlace.translated(-containerPlace.topLeft());
    control->setGeometry(inContainer);
    const bool follows = (anchors & (LockRight | LockBottom)) != 0;
    if (follows && control->parentWidget())
        new PageAnchor(control, inContainer, containerPlace.size(), anchors);
}

void LayOutRecordList(platform::ListBox *list, int page)
{
    PlaceOnPage(list, RecordListPlace, LockLeft | LockTop | LockBottom);

    QHeaderView *columns = list->horizontalHeader();
    columns->setVisible(false);
    columns->setSectionsMovable(false);
    columns->setSectionsClickable(false);
    columns->setSortIndicatorShown(false);
    columns->setMinimumSectionSize(0);
    columns->setSectionResizeMode(QHeaderView::Fixed);
    list->setColumnWidth(0, RecordIdWidth);
    if (list->ColumnCount() > 1)
        columns->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int column = 2; column < list->ColumnCount(); ++column)
        list->setColumnHidden(column, true);

    QHeaderView *rows = list->verticalHeader();
    rows->setVisible(false);
    rows->setMinimumSectionSize(0);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(RowHeight);

    list->setSortingEnabled(false);
    list->setDragEnabled(false);
    list->setDragDropMode(QAbstractItemView::NoDragDrop);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setFrameShape(QFrame::StyledPanel);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setShowGrid(true);
    list->setGridStyle(Qt::DotLine);
    list->setFont(platform::NamedFont(QStringLiteral("Verdana"), HasLargeListText(page) ? 12 : 0));
    list->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Tab reaches the list and leaves it again; it never walks its cells.
    list->setFocusPolicy(Qt::StrongFocus);
    list->setTabKeyNavigation(false);
    PutFirstInTabOrder(list);
}

} // namespace pages
