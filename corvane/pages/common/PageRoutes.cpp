#include "corvane/pages/common/PageRoutes.h"

namespace pages {

platform::ListBox *MakeListbox(QWidget *parent, const char *name, int columns)
{
    auto *list = new platform::ListBox(columns, parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

QLabel *MakeListPrompt(platform::ListBox *list, const char *name)
{
    QLabel *prompt = Make<QLabel>(list, name);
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
