#include "corvane/pages/common/PageList.h"

#include "corvane/pages/common/PageTable.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/TransferBusy.h"
#include "platform/ListBox.h"

#include <QLabel>
#include <QPaintDevice>
#include <QPainter>
#include <QTimer>

namespace pages {

namespace {

const QColor White{0xFF, 0xFF, 0xFF};
const QColor TextGrey{0x33, 0x33, 0x33};

// The list property that holds the navigation key whose press the user
// refused with a pending edit, until its release.
constexpr char RefusedKey[] = "refusedNavigationKey";

bool IsAbsentRow(const platform::ListBox *list, int row) { return list->RowTag(row).toString() == QLatin1String("z"); }

bool InList(const platform::ListBox *list, int row) { return row >= 0 && row < list->RowCount(); }

// The keys that move the selection of a list: Return, up, down, Home, End,
// Page Up and Page Down.
bool IsNavigationKey(const QString &key)
{
    if (key.size() != 1)
        return false;
    switch (key.at(0).unicode()) {
    case 13:
    case 30:
    case 31:
    case 1:
    case 4:
    case 11:
    case 12:
        return true;
    default:
        return false;
    }
}

// The Commands list asks its question with an empty language code.
bool AskLeaveRecord(int page)
{
    return AskLeaveWithoutSaving(page == CommandsPageIndex ? QString() : MainModule::Language);
}

// A press beside the rows is consumed on these pages and left to the list
// on the others.
bool ConsumesPressBesideRows(int page)
{
    return page == SystemPageIndex || page == PolicyPageIndex || page == InteractiveSmsPageIndex
        || page == ForwardingPageIndex;
}

// The selection goes back to the row on show (none while no row is shown).
void RestoreSelection(int page, platform::ListBox *list) { list->SetListIndex(SelectedRowOf(page)); }

// After a key release: the row the list now selects is shown, unless it is
// the row of an absent record, which gives the selection back.
void FollowSelection(int page, platform::ListBox *list)
{
    const int row = list->ListIndex();
    if (row < 0)
        return;
    if (IsAbsentRow(list, row)) {
        RestoreSelection(page, list);
        return;
    }
    SelectedRowOf(page) = row;
    ShowRecordOfPage(page);
}

// Whether the point (in the list's own coordinates) is on a row.
bool OnRow(const platform::ListBox *list, int x, int y)
{
    return list->rowAt(list->viewport()->mapFrom(list, QPoint(x, y)).y()) >= 0;
}

} // namespace

QColor PageTint(int page)
{
    switch (page) {
    case SMUsersPageIndex:
    case MEUsersPageIndex:
    case RecipientsPageIndex: return QColor(0xEF, 0xFA, 0xFA);
    case SystemPageIndex:
    case ChannelsPageIndex: return QColor(0xFF, 0xF5, 0xF5);
    case CommandsPageIndex:
    case PolicyPageIndex: return QColor(0xFF, 0xFA, 0xDA);
    case InteractiveSmsPageIndex:
    case ForwardingPageIndex: return QColor(0xED, 0xFB, 0xDF);
    case SchedulePageIndex: return QColor(0xED, 0xF1, 0xFF);
    default: return QColor();
    }
}

RowLook LookOfRow(const platform::ListBox *list, int row, const QColor &tint)
{
    RowLook look;
    if (!InList(list, row))
        return look;
    look.inList = true;
    if (IsAbsentRow(list, row)) {
        // White on white: the record the model lacks shows as a blank band.
        look.background = White;
        look.text = White;
        look.textSize = 200;
        return look;
    }
    if (row % 2 == 0)
        look.background = tint;
    const QVariant mark = list->CellTag(row, 0);
    look.text = mark.canConvert<QColor>() && mark.value<QColor>() == ChangeMarkRed ? ChangeMarkRed : TextGrey;
    return look;
}

bool PageListCellBackgroundPaint(int page, const platform::ListBox *list, QPainter *g, int row)
{
    const RowLook look = LookOfRow(list, row, PageTint(page));
    if (look.inList && look.background.isValid()) {
        const QRectF cell = g->hasClipping() ? g->clipBoundingRect()
                                             : QRectF(0, 0, g->device()->width(), g->device()->height());
        g->fillRect(cell, look.background);
    }
    return false;
}

bool PageListCellTextPaint(int page, const platform::ListBox *list, QPainter *g, int row)
{
    const RowLook look = LookOfRow(list, row, PageTint(page));
    if (!look.inList)
        return false;
    g->setPen(look.text);
    if (look.textSize > 0) {
        QFont font = g->font();
        font.setPixelSize(look.textSize);
        g->setFont(font);
    }
    return false;
}

bool PageListCellClick(int page, const platform::ListBox *list, int row)
{
    if (IsAbsentRow(list, row))
        return true;
    if (list->RowCount() == 0 || row < 0)
        return false;
    if (MainModule::RowEditPending && !AskLeaveRecord(page))
        return true;
    SelectedRowOf(page) = row;
    ShowRecordOfPage(page);
    return false;
}

bool PageListKeyDown(int page, platform::ListBox *list, const QString &key)
{
    list->setProperty(RefusedKey, QVariant());
    if (!IsNavigationKey(key))
        return false;
    if (MainModule::RowEditPending && !AskLeaveRecord(page)) {
        list->setProperty(RefusedKey, key);
        return true;
    }
    return false;
}

void PageListKeyUp(int page, platform::ListBox *list, const QString &key)
{
    // The user kept the edit at this key's press: its release must not show
    // the row again, which would drop that edit.
    if (list->property(RefusedKey).toString() == key && !key.isEmpty()) {
        list->setProperty(RefusedKey, QVariant());
        return;
    }
    if (key == QString(QChar(13))) {
        // An empty list, or one whose shown row has gone, has no record to
        // compare with.
        const int shown = SelectedRowOf(page);
        if (!InList(list, shown))
            return;
        const QLabel *label = IndexLabelOf(page);
        if (label && list->Cell(shown, 0) == label->text())
            return;
        FollowSelection(page, list);
    } else if (IsNavigationKey(key)) {
        FollowSelection(page, list);
    }
}

bool PageListMouseDown(int page, platform::ListBox *list, int x, int y)
{
    if (OnRow(list, x, y))
        return false;
    RestoreSelection(page, list);
    if (ConsumesPressBesideRows(page))
        return true;
    // The list's own handling of the press comes next and clears its
    // selection; the row on show is selected again after it.
    QTimer::singleShot(0, list, [page, list] { RestoreSelection(page, list); });
    return false;
}

void PageListMouseUp(int page, platform::ListBox *list, int x, int y)
{
    if (!OnRow(list, x, y))
        RestoreSelection(page, list);
}

} // namespace pages
