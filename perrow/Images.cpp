/*
 * Expands the picture table into getters that each return their file's picture from PictureCache.
 */
#include "perrow/Images.h"

#include "platform/PictureCache.h"

#include <QPixmap>
#include <QString>

#define PERROW_DEFINE_IMAGE_GETTER(name, file) \
    const QPixmap *name() { return platform::PictureCache::Get(QStringLiteral(file)); }
PERROW_IMAGES(PERROW_DEFINE_IMAGE_GETTER)
#undef PERROW_DEFINE_IMAGE_GETTER
