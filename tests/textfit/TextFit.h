#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace textfit {

// What does not fit in one control: one line per text that the control cuts
// (its object name, the text, the room it needs and the room it has), empty
// when everything fits. Labels, push buttons, check boxes, radio buttons and
// every item of a popup menu are measured with the control's own font and
// the style's own margins; other controls give nothing.
QStringList CutTexts(const QWidget *control);

// The same for a window and every control on it that is not hidden on its
// own: the controls of a page's hidden forms count (they are shown later
// with the texts they hold now).
QStringList CutTextsIn(const QWidget *window);

} // namespace textfit
