#include "perrow/ConsoleDialogs.h"

#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/ImageCanvas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;

namespace {

QLineEdit *secretField(QWidget *parent, const QString &name, const QString &pattern, int x, int y, int width)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setEchoMode(QLineEdit::Password);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), field));
    field->setGeometry(x, y, width, 24);
    return field;
}

platform::ImageCanvas *imageButton(QWidget *parent, const QString &name, const QPixmap *normal, const QPixmap *over,
                                   int x, int y, std::function<void()> action)
{
    auto *button = new platform::ImageCanvas(parent);
    button->setObjectName(name);
    button->SetBackdrop(normal);
    button->setGeometry(x, y, 45, 45);
    QObject::connect(button, &platform::ImageCanvas::MouseEnter, button, [=] { button->SetBackdrop(over); });
    QObject::connect(button, &platform::ImageCanvas::MouseExit, button, [=] { button->SetBackdrop(normal); });
    QObject::connect(button, &platform::ImageCanvas::MouseUp, button, [=](int, int, int) { action(); });
    return button;
}

} // namespace

WindowKopen::WindowKopen(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(AppTitle);
    setFixedSize(300, 95);
    TextFieldKOpen = secretField(this, QStringLiteral("TextFieldKOpen"), QStringLiteral("[A-Za-z0-9]*"), 10, 20, 170);
    TextFieldKOpen->setToolTip(K::K_TooltipKOpen(Language));
    imageButton(this, QStringLiteral("CanvasKOpenCancel"), FileCancel_N(), FileCancel_O(), 190, 10, [this] { Cancel(); });
    imageButton(this, QStringLiteral("CanvasKOpenConfirm"), Confirm_N(), Confirm_O(), 245, 10, [this] { Confirm(); });
    connect(TextFieldKOpen, &QLineEdit::returnPressed, this, &WindowKopen::Confirm);
}

void WindowKopen::Confirm()
{
    Password = TextFieldKOpen->text();
    accept();
}

void WindowKopen::Cancel()
{
    Password.clear();
    reject();
}

WindowPINPUK::WindowPINPUK(QWidget *parent) : QDialog(parent)
{
    LabelSimMessage = new QLabel(this);
    LabelSimMessage->setObjectName(QStringLiteral("LabelSimMessage"));
    LabelSimMessage->setWordWrap(true);
    LblPIN = new QLabel(QStringLiteral("PIN"), this);
    SimTFPIN = secretField(this, QStringLiteral("SimTFPIN"), QStringLiteral("\\d{0,8}"), 90, 10, 90);
    SimTFPUK = secretField(this, QStringLiteral("SimTFPUK"), QStringLiteral("\\d{0,8}"), 90, 40, 90);
    imageButton(this, QStringLiteral("CanvasPinPukCancel"), FileCancel_N(), FileCancel_O(), 190, 10, [this] { Cancel(); });
    imageButton(this, QStringLiteral("CanvasPinPukConfirm"), Confirm_N(), Confirm_O(), 245, 10, [this] { Confirm(); });
}

void WindowPINPUK::Event_Open()
{
    setWindowTitle(AppTitle);
    SimTFPIN->clear();
    SimTFPUK->clear();
    const bool puk = PinPukRequest == QLatin1String("2");
    LblPIN->setText(puk ? K::K_NewPIN(Language) : QStringLiteral("PIN"));
    SimTFPUK->setVisible(puk);
    LabelSimMessage->setText(PinPukMessage);
    LabelSimMessage->setVisible(!PinPukMessage.isEmpty());
    LabelSimMessage->setGeometry(10, 70, 280, 60);
    LblPIN->setGeometry(10, 10, 75, 24);
    setFixedSize(300, PinPukMessage.isEmpty() ? 95 : 140);
}

void WindowPINPUK::Confirm()
{
    if (PinPukRequest == QLatin1String("2"))
        PinPukCommand = QStringLiteral("at#cpin=") + SimTFPUK->text() + QLatin1Char(',') + SimTFPIN->text();
    else
        PinPukCommand = QStringLiteral("at#cpin=") + SimTFPIN->text();
    accept();
}

void WindowPINPUK::Cancel()
{
    PinPukCommand.clear();
    reject();
}

WindowPINPUK *WindowPINPUKInstance()
{
    static QPointer<WindowPINPUK> dialog;
    if (!dialog)
        dialog = new WindowPINPUK(HasWindowTerminal() ? WindowTerminalInstance() : nullptr);
    return dialog;
}

WindowSIM::WindowSIM(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(K::K_TooltipTerminalSIM(Language));
    setFixedSize(300, 130);
    TextFieldSim = secretField(this, QStringLiteral("TextFieldSim"), QStringLiteral("\\d{0,4}"), 90, 10, 90);
    auto *newLabel = new QLabel(K::K_NewPIN(Language), this);
    newLabel->setObjectName(QStringLiteral("LblNewPIN"));
    newLabel->setGeometry(10, 40, 75, 24);
    TextFieldSimNew = secretField(this, QStringLiteral("TextFieldSimNew"), QStringLiteral("\\d{0,4}"), 90, 40, 90);
    CheckBoxSimLock = new QCheckBox(K::K_EnableSimVerify(Language), this);
    CheckBoxSimLock->setObjectName(QStringLiteral("CheckBoxSimLock"));
    CheckBoxSimLock->setGeometry(10, 75, 280, 24);
    CheckBoxSimLock->setChecked(SimPinLockOn);
    imageButton(this, QStringLiteral("CanvasSimCancel"), FileCancel_N(), FileCancel_O(), 190, 10, [this] { Cancel(); });
    imageButton(this, QStringLiteral("CanvasSimConfirm"), Confirm_N(), Confirm_O(), 245, 10, [this] { Confirm(); });
}

void WindowSIM::Confirm()
{
    static const QRegularExpression fourDigits(QStringLiteral("^\\d{4}$"));
    WindowSimResult.clear();
    if (fourDigits.match(TextFieldSim->text()).hasMatch() && fourDigits.match(TextFieldSimNew->text()).hasMatch())
        WindowSimResult = QStringLiteral("at#pin=") + TextFieldSim->text() + QLatin1Char(',') + TextFieldSimNew->text()
            + (CheckBoxSimLock->isChecked() ? QStringLiteral(",1") : QStringLiteral(",0"));
    accept();
}

void WindowSIM::Cancel()
{
    WindowSimResult.clear();
    reject();
}

QString ShowConsolePasswordPrompt()
{
    WindowKopen prompt(WindowTerminalInstance());
    prompt.exec();
    return prompt.Password;
}

void ShowPinPukDialog()
{
    WindowPINPUK *dialog = WindowPINPUKInstance();
    PinPukCommand.clear();
    dialog->Event_Open();
    dialog->exec();
}

QString ShowSimPinDialog()
{
    WindowSIM dialog(WindowTerminalInstance());
    dialog.setWindowModality(Qt::WindowModal);
    dialog.exec();
    return dialog.WindowSimResult;
}

namespace {

// What every device dialog of the toolbar does around its own work.
void deviceDialogFrame(const QString &title, const std::function<void(QDialog &)> &build, bool band)
{
    WindowTerminal *window = WindowTerminalInstance();
    QDialog dialog(window);
    window->TerminalIsOpen = false;
    dialog.setWindowTitle(title);
    TraceOff(false);
    build(dialog);
    dialog.exec();
    if (band) {
        TraceOff(false);
        window->SendTerminalToDevice(QStringLiteral("at#kend") + LineEnd, LineEnd, 1500, 0, false, false);
    } else {
        window->SendTerminalToDevice(QStringLiteral("at#melody0") + LineEnd, LineEnd, 1500, 0, false, false);
        TraceOn(false);
    }
    window->TerminalIsOpen = true;
}

} // namespace

void ShowBandDialog()
{
    deviceDialogFrame(K::K_TooltipTerminalBand(Language), [](QDialog &dialog) { dialog.setFixedSize(300, 120); }, true);
}

void ShowAudioTestDialog()
{
    deviceDialogFrame(K::K_TooltipTerminalTone(Language), [](QDialog &dialog) { dialog.setFixedSize(300, 200); }, false);
}
