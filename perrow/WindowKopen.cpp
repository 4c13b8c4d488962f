/*
 * Asks for the console password in a modal window and hands the text back to the caller.
 * ShowConsolePasswordPrompt runs the window and reads Password once exec() has returned. A release
 * on the confirm button copies the field into Password and raises m_confirmed; a close without
 * that flag empties Password again. A field confirmed while empty therefore looks the same to the
 * caller as a cancel.
 */
#include "perrow/WindowKopen.h"

#include "perrow/ConsoleModule.h"
#include "perrow/Images.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowTerminal.h"

#include "platform/DialogPlacement.h"
#include "platform/ImageCanvas.h"

#include <QLabel>

using namespace ConsoleModule;
namespace K = ModuleDynamicConstants;
namespace S = ConsoleDialogSupport;

WindowKopen::WindowKopen(QWidget *parent) : ConsoleDialog(parent, 300, 100, false)
{
    setObjectName(QStringLiteral("WindowKopen"));
    platform::PlaceOverOwnerWhenShown(this);
    m_buttons[0] = S::ImageButton(this, QStringLiteral("CanvasKopen0"), 0, FileCancel_N(), 245, 10);
    m_prompt = S::Label(this, QStringLiteral("LblKOpenPrompt"), QString(), 12, 0x333333, Qt::AlignCenter);
    m_prompt->setGeometry(10, 72, 280, 20);
    m_buttons[1] = S::ImageButton(this, QStringLiteral("CanvasKopen1"), 1, Confirm_N(), 188, 10);
    m_field = new DialogTextField(this, QStringLiteral("TextFieldKOpen"), true, 10);
    m_field->setGeometry(10, 21, 120, 22);
    m_field->setText(FactoryDefaultPassword);
    m_field->setFocus();

    for (platform::ImageCanvas *button : m_buttons) {
        connect(button, &platform::ImageCanvas::MouseEnter, this, &WindowKopen::CanvasKopen_MouseEnter);
        connect(button, &platform::ImageCanvas::MouseExit, this, &WindowKopen::CanvasKopen_MouseExit);
        // The answer of the press handler is kept per button, so a release acts only on the button
        // that took the press, and the flag drops again after each release.
        connect(button, &platform::ImageCanvas::MouseDown, this,
                [this](int index, int x, int y) { m_pressed[index] = CanvasKopen_MouseDown(index, x, y); });
        connect(button, &platform::ImageCanvas::MouseUp, this, [this](int index, int x, int y) {
            if (m_pressed[index])
                CanvasKopen_MouseUp(index, x, y);
            m_pressed[index] = false;
        });
    }
    m_field->KeyDown = [this](const QString &key) { return TextFieldKOpen_KeyDown(key); };
    m_field->MouseEnter = [this] { TextFieldKOpen_MouseEnter(); };
    m_field->MouseExit = [this] { TextFieldKOpen_MouseExit(); };
    LblKOpenPrompt_Open();
}

void WindowKopen::Event_Open()
{
    Password.clear();
    m_confirmed = false;
    setWindowTitle(AppTitle);
}

void WindowKopen::Event_Close()
{
    // Every end but a confirm is a cancel: the window manager's close too.
    if (!m_confirmed)
        Password.clear();
}

void WindowKopen::LblKOpenPrompt_Open() { m_prompt->clear(); }

bool WindowKopen::CanvasKopen_MouseDown(int, int, int) { return true; }

void WindowKopen::CanvasKopen_MouseEnter(int index)
{
    m_prompt->setText(index == 0 ? K::K_TooltipCancel(Language) : K::K_TooltipConfirm(Language));
    m_buttons[index]->setCursor(Qt::PointingHandCursor);
    m_buttons[index]->SetBackdrop(index == 0 ? FileCancel_O() : Confirm_O());
}

void WindowKopen::CanvasKopen_MouseExit(int index)
{
    m_prompt->clear();
    m_buttons[index]->unsetCursor();
    m_buttons[index]->SetBackdrop(index == 0 ? FileCancel_N() : Confirm_N());
}

void WindowKopen::CanvasKopen_MouseUp(int index, int, int)
{
    if (index == 0) {
        m_buttons[0]->SetBackdrop(FileCancel_O());
        Password.clear();
    } else {
        m_buttons[1]->SetBackdrop(Confirm_O());
        Password = m_field->text();
        // The flag must be up before CloseWindow, because Event_Close empties Password while it is
        // down.
        m_confirmed = true;
    }
    CloseWindow();
}

void WindowKopen::TextFieldKOpen_MouseEnter()
{
    if (m_field->isEnabled())
        m_prompt->setText(K::K_TooltipKOpen(Language));
}

void WindowKopen::TextFieldKOpen_MouseExit()
{
    m_prompt->clear();
    m_field->unsetCursor();
}

// Returns true for a key the field is to refuse. The test looks at the first character's code: "7"
// (55) is within the digits and gives false, "-" (45) is in no range and gives true. An empty key
// counts as code 0 and is refused as well.
bool WindowKopen::TextFieldKOpen_KeyDown(const QString &key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    const bool passes = code == 3 || code == 22 || code == 24 || code == 8 || code == 28 || code == 29 || code == 127
        || code == 1 || code == 4 || code == 9 || (code >= '0' && code <= '9') || (code >= 'A' && code <= 'Z')
        || (code >= 'a' && code <= 'z');
    return !passes;
}

QString ShowConsolePasswordPrompt()
{
    // The prompt lives on the stack, so the password is copied out as the return value before the
    // window is destroyed. WindowTerminalInstance creates the console window if there is none yet.
    WindowKopen prompt(WindowTerminalInstance());
    prompt.exec();
    return prompt.Password;
}
