#include "corvane/windows/WindowQRCodeConfirm.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QVBoxLayout>

namespace {

QPointer<WindowQRCodeConfirm> &openWindow()
{
    static QPointer<WindowQRCodeConfirm> window;
    return window;
}

} // namespace

WindowQRCodeConfirm::WindowQRCodeConfirm()
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(buttons);
}

void WindowQRCodeConfirm::ShowWithin(QWidget *parent, int)
{
    setParent(parent, Qt::Sheet);
    setWindowModality(Qt::WindowModal);
    setWindowTitle(MainModule::AppTitle + QStringLiteral(" - ")
                   + ModuleDynamicConstant::KTooltipGroupsQR(MainModule::Language));
    show();
}

WindowQRCodeConfirm *WindowQRCodeConfirmInstance()
{
    if (!openWindow())
        openWindow() = new WindowQRCodeConfirm;
    return openWindow();
}
