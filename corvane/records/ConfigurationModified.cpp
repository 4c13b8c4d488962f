/*
 * Stores the flag before telling the shown window, if there is one, so a handler reading
 * ConfigurationModified sees the new value.
 */
#include "corvane/records/MainModule.h"

#include "corvane/records/PageListStore.h"

namespace MainModule {

void SetConfigurationModified(bool modified)
{
    ConfigurationModified = modified;
    if (ConfigurationWindow *window = ShownIn())
        window->ConfigurationModifiedChanged(modified);
}

} // namespace MainModule
