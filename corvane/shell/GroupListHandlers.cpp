// Handlers of the page buttons, the page bars, the name search and the page
// area. The page switching and the search come with the group list; until
// then the page buttons take no press.
#include "corvane/shell/WindowMain.h"

#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QLineEdit>

bool WindowMain::CanvasToolbarGroups_MouseDown(platform::ImageCanvas *, int, int) { return false; }
void WindowMain::CanvasToolbarGroups_MouseEnter(platform::ImageCanvas *) {}
void WindowMain::CanvasToolbarGroups_MouseExit(platform::ImageCanvas *) {}
void WindowMain::CanvasToolbarGroups_MouseUp(platform::ImageCanvas *, int, int) {}
void WindowMain::CanvasToolbarGroups_MouseMove(platform::ImageCanvas *, int, int) {}

// The text written into the layout is never shown.
void WindowMain::LabelMainDeviceType_Open(QLabel *label) { label->clear(); }

// A bar is not seen until a page's mark colours it.
void WindowMain::RectangleGroups_Open(RectangleShape *bar) { bar->SetFillColor(palette().color(QPalette::Window)); }

bool WindowMain::CanvasGroupSearch_MouseDown(platform::ImageCanvas *, int, int) { return false; }
void WindowMain::CanvasGroupSearch_MouseEnter(platform::ImageCanvas *) {}
void WindowMain::CanvasGroupSearch_MouseExit(platform::ImageCanvas *) {}

void WindowMain::GroupTFSearch_Open(QLineEdit *field)
{
    field->clear();
    field->setPlaceholderText(ModuleDynamicConstant::KTooltipGroupsSearch(MainModule::Language));
}

bool WindowMain::GroupTFSearch_KeyDown(QLineEdit *, const QString &) { return false; }

void WindowMain::PagePanelGroups_Change(platform::PagePanel *) { MainModule::PreviousComboText.clear(); }
