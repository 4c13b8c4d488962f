#include "corvane/device/LocalTransferFrame.h"

#include "corvane/records/PageButtonStates.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ListBox.h"

#include <QLabel>

namespace LocalTransfer {

bool IsRowMarked(const platform::ListBox *list, int row)
{
    const QVariant tag = list->CellTag(row, 0);
    return tag.canConvert<QColor>() && tag.value<QColor>() == ChangeMarkColour();
}

void SetRowMark(platform::ListBox *list, int row, bool marked)
{
    list->SetCellTag(row, 0, marked ? QVariant(ChangeMarkColour()) : QVariant());
}

QWidget *RectangleGroups(int page)
{
    if (page < 0 || page > 9)
        return nullptr;
    WindowMain *window = WindowMainInstance();
    const QString name = QStringLiteral("RectangleGroups%1").arg(page);
    auto *bar = window->findChild<QWidget *>(name);
    if (!bar) {
        bar = new QWidget(window);
        bar->setObjectName(name);
        bar->setFixedSize(45, 5);
        bar->setAutoFillBackground(true);
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, window->palette().color(QPalette::Window));
        bar->setPalette(palette);
        bar->hide();
    }
    return bar;
}

bool IsGroupMarkShown(int page) { return MainModule::PageButtonVisible(page); }

QColor GroupMarkColour(int page)
{
    QWidget *bar = RectangleGroups(page);
    return bar ? bar->palette().color(QPalette::Window) : QColor();
}

void SetGroupMarkColour(int page, const QColor &colour)
{
    QWidget *bar = RectangleGroups(page);
    if (!bar)
        return;
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, colour);
    bar->setPalette(palette);
}

void RefreshGroupMark(int page)
{
    const platform::ListBox *list = WindowMainInstance()->PageListbox(page);
    bool marked = false;
    for (int row = 0; list && row < list->RowCount() && !marked; ++row)
        marked = IsRowMarked(list, row);
    SetGroupMarkColour(page, marked ? ChangeMarkColour() : WindowMainInstance()->palette().color(QPalette::Window));
}

QLabel *LabelMainDeviceType()
{
    WindowMain *window = WindowMainInstance();
    auto *label = window->findChild<QLabel *>(QStringLiteral("LabelMainDeviceType"));
    if (!label) {
        label = new QLabel(window);
        label->setObjectName(QStringLiteral("LabelMainDeviceType"));
        label->hide();
    }
    return label;
}

} // namespace LocalTransfer
