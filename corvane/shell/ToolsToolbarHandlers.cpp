// Handlers of the two tool buttons: Terminal starts the console program,
// Help shows the help page in the help browser window. Both work in every
// connection mode and leave the configuration and the device alone.
#include "corvane/shell/WindowMain.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowBrowser.h"
#include "platform/ImageCanvas.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>

namespace {

enum ToolButton { TerminalButton = 0, HelpButton = 1 };

const QPixmap *normalFace(int button) { return button == TerminalButton ? Terminal_N() : Help_N(); }
const QPixmap *pointerFace(int button) { return button == TerminalButton ? Terminal_O() : Help_O(); }

QString deviceConfigFile(const QString &name)
{
    return MainModule::BaseFolderPath + QStringLiteral("DeviceConfig") + MainModule::PathSeparator + name;
}

// Shows a help page in the help browser window. False when the HTML view
// cannot work: the user has been told and the window is closed.
bool showHelpPage(const QString &path)
{
    WindowBrowser *browser = WindowBrowserInstance();
    if (!browser->LoadPage(path)) {
        platform::Beep();
        platform::MessageBox::Show(ModuleDynamicConstant::KErrorLibKit(MainModule::Language));
        browser->close();
        return false;
    }
    if (browser->isMinimized())
        browser->showNormal();
    return true;
}

void showHelp(WindowMain *window)
{
    using namespace MainModule;
    const QString page =
        deviceConfigFile(QStringLiteral("About_") + ModuleDynamicConstant::KLanguage(Language) + QStringLiteral(".html"));
    if (QFileInfo(page).isFile()) {
        showHelpPage(page);
        return;
    }
    const QString english = deviceConfigFile(QStringLiteral("About_EN.html"));
    if (QFileInfo(english).isFile()) {
        showHelpPage(english);
        return;
    }
    if (!window->OpenLocalHelpFile(QStringLiteral("Corvane"))) {
        platform::Beep();
        platform::MessageBox::Show(ModuleDynamicConstant::KErrorHelpFileNotFounf(Language),
                                   platform::MessageBox::OkOnly, AppTitle, platform::MessageBox::Warning, window);
    }
}

} // namespace

void WindowMain::CanvasToolbarMainTools_Open(platform::ImageCanvas *) {}

bool WindowMain::CanvasToolbarMainTools_MouseDown(platform::ImageCanvas *button, int, int)
{
    return PagePanelGroups()->isEnabled() && button->isEnabled();
}

void WindowMain::CanvasToolbarMainTools_MouseEnter(platform::ImageCanvas *button)
{
    if (!PagePanelGroups()->isEnabled())
        return;
    for (int tool = TerminalButton; tool <= HelpButton; ++tool) {
        if (CanvasToolbarMainTools(tool)->isEnabled())
            CanvasToolbarMainTools(tool)->SetBackdrop(normalFace(tool));
    }
    if (!button->isEnabled())
        return;
    button->setCursor(Qt::PointingHandCursor);
    button->SetBackdrop(pointerFace(button->Index()));
    const QString &language = MainModule::Language;
    LabelMainPrompt()->setText(button->Index() == TerminalButton ? ModuleDynamicConstant::KTooltipMainTerminal(language)
                                                                 : ModuleDynamicConstant::KTooltipMainHelp(language));
}

void WindowMain::CanvasToolbarMainTools_MouseExit(platform::ImageCanvas *button)
{
    if (!button->isEnabled())
        return;
    button->unsetCursor();
    LabelMainPrompt()->setText(MainModule::DefaultPromptText);
    button->SetBackdrop(normalFace(button->Index()));
}

void WindowMain::CanvasToolbarMainTools_MouseUp(platform::ImageCanvas *button, int, int)
{
    if (!PagePanelGroups()->isEnabled() || !button->isEnabled())
        return;
    const int tool = button->Index();
    button->SetBackdrop(pointerFace(tool));
    if (tool == TerminalButton)
        OpenTerminal();
    else
        showHelp(this);
    button->SetBackdrop(normalFace(tool));
    LabelMainPrompt()->clear();
}

void WindowMain::OpenTerminal()
{
    // The console program's place is fixed beside this program; nothing of
    // it comes from the configuration or the user.
    const QString folder = MainModule::BaseFolderPath + QStringLiteral("Perrow");
    const QFileInfo program(folder + MainModule::PathSeparator + QStringLiteral("perrow"));
    if (!program.isFile() || !program.isExecutable())
        return;
    QProcess::startDetached(program.absoluteFilePath(), {}, folder);
}

bool WindowMain::OpenLocalHelpFile(const QString &) { return false; }
