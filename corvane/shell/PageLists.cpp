/*
 * Connects the configuration layer to the main window for as long as this object lives. The
 * constructor registers it with MainModule, whose notices then change the window's title or layout
 * and whose questions are answered from the window's widgets. The destructor ends the registration
 * and detaches the lists.
 */
#include "corvane/shell/PageLists.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/PageButtons.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"

#include <QComboBox>
#include <QLabel>

namespace {
constexpr int PolicyPageNumber = 6;
}

WindowPageLists::WindowPageLists(WindowMain *window) : m_window(window) { MainModule::SetShownIn(this); }

WindowPageLists::~WindowPageLists()
{
    // Another object may have registered since; its registration must survive this one's end.
    if (MainModule::ShownIn() == this)
        MainModule::SetShownIn(nullptr);
    for (int page = 0; page < MainModule::PageCount; ++page) {
        platform::ListBox *list = MainModule::PageListbox(page);
        // What the page put on its list goes with the page.
        for (QLabel *label : list->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
            delete label;
        list->SetCellBackgroundPaint({});
        list->SetCellTextPaint({});
        list->hide();
        // Qt deletes child widgets with their parent, so a list still attached would be destroyed
        // along with the window.
        list->setParent(nullptr);
        list->DeleteAllRows();
    }
}

void WindowPageLists::ConfigurationModifiedChanged(bool modified)
{
    // Repeated notices are harmless: a title gets one star at most, and without a star there is
    // nothing to remove.
    QString title = m_window->windowTitle();
    const QChar star(QLatin1Char('*'));
    if (modified) {
        if (!title.endsWith(star))
            title.append(star);
    } else if (title.endsWith(star)) {
        title.chop(1);
    }
    if (m_window->windowTitle() != title)
        m_window->setWindowTitle(title);
}

void WindowPageLists::PageButtonsChanged() { ArrangePageButtons(); }

void WindowPageLists::ConfigurationFileSaved()
{
    using namespace MainModule;
    // The title is rebuilt whole, which also drops a star at its end.
    if (ConnectionMode == 1)
        m_window->setWindowTitle(AppTitle + QStringLiteral("   ") + LastFolder);
}

platform::ImageCanvas *WindowPageLists::PageButton(int page) const { return m_window->CanvasToolbarGroups(page); }

bool WindowPageLists::PolicyWebMaxMinutesEnabled() const
{
    // The Policy page sets the popup when it shows or edits a web link; a
    // page not built yet has it as it is made, enabled.
    if (!m_window->IsPageBuilt(PolicyPageNumber))
        return true;
    // Tests whether the popup itself was disabled; isEnabled() would also be false merely because
    // a parent widget is disabled.
    return !m_window->ComboPolicyWebMaxTimeV500(1)->testAttribute(Qt::WA_ForceDisabled);
}

QWidget *WindowPageLists::DialogParent() const { return m_window; }
