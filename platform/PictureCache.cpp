#include "platform/PictureCache.h"

#include <QDir>
#include <QHash>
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

const QPixmap *PictureCache::Get(const QString &fileName)
{
    Cache &c = cache();
    const auto found = c.pictures.constFind(fileName);
    if (found != c.pictures.constEnd())
        return found->get();
    ++c.attempts[fileName];
    auto picture = std::make_shared<QPixmap>();
    if (!picture->load(QDir(c.folder).filePath(fileName)) || picture->isNull())
        return nullptr;
    c.pictures.insert(fileName, picture);
    return picture.get();
}

void PictureCache::SetFolder(const QString &folder) { cache().folder = folder; }
QString PictureCache::Folder() { return cache().folder; }
bool PictureCache::IsLoaded(const QString &fileName) { return cache().pictures.contains(fileName); }
int PictureCache::LoadAttempts(const QString &fileName) { return cache().attempts.value(fileName); }

} // namespace platform
