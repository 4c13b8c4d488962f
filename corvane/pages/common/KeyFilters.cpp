/*
 * Decides by character code whether a field refuses a typed key: editing keys pass first, then the
 * field's own character rule applies, and the sender's filter also tests the resulting text.
 */
#include "corvane/pages/common/KeyFilters.h"

#include "corvane/device/InputChecks.h"

namespace KeyFilters {

bool IsEditingKey(int code)
{
    switch (code) {
    case 1: case 3: case 4: case 8: case 9: case 22: case 24: case 28: case 29: case 127: return true;
    default: return false;
    }
}

bool TypesCharacter(int code) { return (code >= 32 && code <= 125) || code >= 128; }

bool RefuseTextKey(int code, QStringView refused)
{
    if (IsEditingKey(code))
        return false;
    // A QChar holds 16 bits, so only codes that fit are looked up.
    if (code >= 0 && code <= 0xFFFF && refused.contains(QChar(code)))
        return true;
    return !TypesCharacter(code);
}

bool RefuseSmsTextKey(int code) { return RefuseTextKey(code, u"\""); }

bool RefuseKeywordKey(int code)
{
    if (IsEditingKey(code))
        return false;
    if (code == 34 || code == 44)
        return true;
    // Unlike TypesCharacter, this accepts 126 ("~") and refuses the blank, 32.
    return !((code >= 33 && code <= 126) || code >= 128);
}

bool RefuseSenderKey(const QString &text, int selectionStart, int selectionLength, QChar key)
{
    const int code = key.unicode();
    if (IsEditingKey(code))
        return false;
    const bool dialCharacter = (code >= '0' && code <= '9') || code == '#' || code == '*' || code == '+';
    if (!dialCharacter)
        return true;
    // The start is bounded first so that the length's upper limit cannot be negative: in a
    // 5-character text, start 3 and length 9 become 3 and 2.
    const int start = qBound(0, selectionStart, int(text.size()));
    const int length = qBound(0, selectionLength, int(text.size()) - start);
    const QString after = text.left(start) + key + text.mid(start + length);
    return !MainModule::IsValidDialString(after, false);
}

} // namespace KeyFilters
