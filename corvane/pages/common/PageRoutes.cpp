/*
 * Prepares the list, prompt label and form panel that a page part places on its window.
 */
#include "corvane/pages/common/PageRoutes.h"

#include "corvane/records/PageListStore.h"

namespace pages {

platform::ListBox *TakeListbox(QWidget *parent, int page)
{
    platform::ListBox *list = MainModule::PageListbox(page);
    list->setParent(parent);
    // Qt hides a widget when its parent changes, so the list has to be shown again.
    list->show();
    return list;
}

QLabel *MakeListPrompt(platform::ListBox *list, const char *name)
{
    QLabel *prompt = Make<QLabel>(list, name);
    // An explicitly hidden child stays hidden when its parent is shown.
    prompt->hide();
    return prompt;
}

platform::PagePanel *MakeFormPanel(QWidget *parent, const char *name, int panels)
{
    auto *panel = Make<platform::PagePanel>(parent, name);
    for (int index = 0; index < panels; ++index)
        panel->AppendPage();
    panel->SetValue(0);
    return panel;
}

} // namespace pages
