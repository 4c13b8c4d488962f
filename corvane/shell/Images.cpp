/*
 * Expands the header's image table into one getter definition per row, each asking the picture
 * cache by file name.
 */
#include "corvane/shell/Images.h"

#include "platform/PictureCache.h"

#include <QPixmap>
#include <QString>

#define CORVANE_DEFINE_IMAGE_GETTER(name, file) \
    const QPixmap *name() { return platform::PictureCache::Get(QStringLiteral(file)); }
CORVANE_IMAGES(CORVANE_DEFINE_IMAGE_GETTER)
#undef CORVANE_DEFINE_IMAGE_GETTER
