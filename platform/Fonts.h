#pragma once

#include <QFont>

namespace platform {

// The font of a family the programs name ("Verdana", "Courier", "System"),
// or a close installed one, sized in pixels.
QFont NamedFont(const QString &family, int pixelSize, bool bold = false);

} // namespace platform
