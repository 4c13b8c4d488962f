/*
 * Both rules hand a key's first character and their own pair of refused characters to one shared
 * filter; an empty key is not refused.
 */
#include "corvane/pages/commands/CommandsEditor.h"

#include "corvane/pages/common/KeyFilters.h"


namespace CommandsEditor {

namespace {

bool KeyRefused(const QString &key, QStringView refused)
{
    return !key.isEmpty() && KeyFilters::RefuseTextKey(key.at(0).unicode(), refused);
}

} // namespace

bool TextKeyRefused(const QString &key) { return KeyRefused(key, u"\","); }

bool AtTextKeyRefused(const QString &key) { return KeyRefused(key, u"<>"); }

} // namespace CommandsEditor
