#include "platform/PictureCache.h"

#include "platform/RegularFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>
#include <memory>

namespace platform {

namespace {

struct Cache {
    QString folder;
    QHash<QString, std::shared_ptr<QPixmap>> pictures;
    QHash<QString, int> attempts;
};

Cache &cache()
{
    static Cache c;
    return c;
}

} // namespace

bool LoadPicture(QPixmap *picture, const QString &path)
{
    // A picture of the program folder is read as its other files are: a
    // pipe, a device or a folder of that name is never opened, and a file
    // far beyond any picture is not read. The program's own resources are
    // read as they are.
    QByteArray bytes;
    if (!path.startsWith(QLatin1Char(':'))) {
        FileContents file = ReadRegularFile(path);
        if (file.result != FileReading::Read)
            return false;
        bytes = std::move(file.bytes);
    }
    QBuffer buffer(&bytes);
    QImageReader reader;
    if (path.startsWith(QLatin1Char(':')))
        reader.setFileName(path);
    else
        reader.setDevice(&buffer);
    // Read by the format its name gives first: a reader left to find the
    // format itself asks every image-format plugin, loading them all.
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) {
        *picture = QPixmap::fromImage(image);
        if (!picture->isNull())
            return true;
    }
    // A file whose name does not tell its format.
    if (path.startsWith(QLatin1Char(':')))
        return picture->load(path) && !picture->isNull();
    return picture->loadFromData(bytes) && !picture->isNull();
}

const QPixmap *PictureCache::Get(const QString &fileName)
{
    Cache &c = cache();
    const auto found = c.pictures.constFind(fileName);
    if (found != c.pictures.constEnd())
        return found->get();
    ++c.attempts[fileName];
    auto picture = std::make_shared<QPixmap>();
    if (!LoadPicture(picture.get(), QDir(c.folder).filePath(fileName)))
        return nullptr;
    c.pictures.insert(fileName, picture);
    return picture.get();
}

void PictureCache::SetFolder(const QString &folder) { cache().folder = folder; }
QString PictureCache::Folder() { return cache().folder; }
bool PictureCache::IsLoaded(const QString &fileName) { return cache().pictures.contains(fileName); }
int PictureCache::LoadAttempts(const QString &fileName) { return cache().attempts.value(fileName); }

} // namespace platform
