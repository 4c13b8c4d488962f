#pragma once

#include <QString>

class QPixmap;

namespace platform {

// One picture object per image file, loaded from the program's image folder
// on first use and kept for the run. A file that does not load gives nullptr
// and is tried again at the next call.
class PictureCache {
public:
    static const QPixmap *Get(const QString &fileName);

    // The folder the images are loaded from; set once by each program.
    static void SetFolder(const QString &folder);
    static QString Folder();

    static bool IsLoaded(const QString &fileName);
    static int LoadAttempts(const QString &fileName);
};

// Reads an image file into the picture; false when it does not load.
bool LoadPicture(QPixmap *picture, const QString &path);

} // namespace platform
