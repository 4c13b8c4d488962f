/*
 * Keeps the one set of window hooks that callers share and builds a small modal prompt for a
 * digits-only password. Reading and replacing the hooks both go through the reference
 * DeviceWindows() returns.
 */
#include "corvane/device/DeviceWindows.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/DialogPlacement.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace MainModule {

DeviceWindowHooks &DeviceWindows()
{
    // Created on the first call, so the hooks can be installed at any point of start-up.
    static DeviceWindowHooks hooks;
    return hooks;
}

// Assigns into the shared object, so references taken earlier stay valid but now see empty
// functions; calling an empty std::function throws, so test it first.
void ResetDeviceWindows() { DeviceWindows() = DeviceWindowHooks(); }

void ShowMinimalConsolePasswordPrompt()
{
    QDialog dialog(WindowMainInstance());
    platform::PlaceOverOwnerWhenShown(&dialog);
    dialog.setWindowTitle(AppTitle);
    dialog.setWindowModality(Qt::WindowModal);
    auto *field = new QLineEdit(&dialog);
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(10);
    field->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), field));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // The validator accepts an empty field, so this connection is what keeps OK disabled until a
    // digit is entered and again after the last one is deleted.
    QObject::connect(field, &QLineEdit::textChanged, ok, [ok](const QString &text) { ok->setEnabled(!text.isEmpty()); });
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(field);
    layout->addWidget(buttons);
    // Blocks until the dialog closes; any way out other than OK overwrites an earlier password
    // with the empty text.
    ConsolePassword = dialog.exec() == QDialog::Accepted ? field->text() : QString();
}

} // namespace MainModule
