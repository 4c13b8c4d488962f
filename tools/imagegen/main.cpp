// imagegen MANIFEST SVG_FOLDER OUT_FOLDER
// imagegen --sheet SHEET.png IMAGE_FOLDER...
//
// Each manifest line names a source drawing, the square size in pixels and
// the files to write:  <source> <size> <file> [<file> ...]
// The face of a file is read from its name: "_N" the drawing as it is, "_O"
// lighter with a light rim (pointer over), "_S" pressed (darker, sunk by a
// pixel, with an inner shadow); a name without a face suffix is drawn as it
// is. A file written "<file>:N" is drawn as it is whatever its name says (for
// images whose "_O" name marks a value rather than the pointer). "#" starts a
// comment.
//
// The second form draws every PNG of the folders on one contact sheet, each
// at its size and three times enlarged, to look the set over.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>

namespace {

QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    return image;
}

// Moves every colour channel the given percentage towards white, keeping
// the alpha.
QImage shaded(const QImage &source, int percent)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            auto shade = [percent](int c) { return c + (255 - c) * percent / 100; };
            line[x] = qRgba(shade(qRed(p)), shade(qGreen(p)), shade(qBlue(p)), qAlpha(p));
        }
    }
    return image;
}

// Pointer over: the whole drawing lighter, and a light rim just inside its
// outline so the face reads as lit even where the drawing is already pale.
QImage lighter(const QImage &source)
{
    const int size = source.width();
    QImage image = shaded(source, 20).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    const qreal width = size >= 30 ? 2.0 : 1.4;
    const qreal inset = size >= 30 ? 2.5 : 1.7;
    const qreal radius = size * 0.16;
    painter.setPen(QPen(QColor(255, 255, 255, 150), width));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(inset, inset, size - 2 * inset, size - 2 * inset), radius, radius);
    return image;
}

// Darkens the dark parts of a drawing more than its light parts, so a face
// sinks while its white glyph stays readable.
QImage sunk(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // 55 % of the colour kept for black, all of it for white.
            const int keep = 55 + 45 * qGray(p) / 255;
            line[x] = qRgba(qRed(p) * keep / 100, qGreen(p) * keep / 100, qBlue(p) * keep / 100, qAlpha(p));
        }
    }
    return image;
}

QImage pressed(const QImage &source)
{
    const int size = source.width();
    const QImage dark = sunk(source);
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(1, 1), dark);
    // An inner shadow along the top and left edges.
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    QLinearGradient top(0, 0, 0, size / 5.0);
    top.setColorAt(0, QColor(0, 0, 0, 120));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, 0, size, size / 5.0), top);
    QLinearGradient left(0, 0, size / 5.0, 0);
    left.setColorAt(0, QColor(0, 0, 0, 90));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, 0, size / 5.0, size), left);
    return image;
}

QImage face(const QImage &normal, const QString &file, QString *target)
{
    QString name = file;
    bool plain = false;
    if (name.endsWith(QLatin1String(":N"))) {
        name.chop(2);
        plain = true;
    }
    *target = name;
    const QString stem = QFileInfo(name).completeBaseName();
    if (plain)
        return normal;
    if (stem.endsWith(QLatin1String("_O")))
        return lighter(normal);
    if (stem.endsWith(QLatin1String("_S")))
        return pressed(normal);
    return normal;
}

int renderManifest(const char *manifestPath, const char *svgFolder, const char *outFolder)
{
    QFile manifest(QString::fromLocal8Bit(manifestPath));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "imagegen: cannot read %s\n", manifestPath);
        return 1;
    }
    const QDir sources(QString::fromLocal8Bit(svgFolder));
    QDir out(QString::fromLocal8Bit(outFolder));
    out.mkpath(QStringLiteral("."));

    int written = 0;
    int lineNumber = 0;
    QTextStream in(&manifest);
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().section(QLatin1Char('#'), 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList words = line.split(QRegularExpression(QStringLiteral("\\s+")));
        bool sizeOk = false;
        const int size = words.value(1).toInt(&sizeOk);
        if (words.size() < 3 || !sizeOk || size <= 0) {
            std::fprintf(stderr, "imagegen: %s:%d: expected <source> <size> <file>...\n", manifestPath, lineNumber);
            return 1;
        }
        QSvgRenderer svg(sources.filePath(words.at(0) + QStringLiteral(".svg")));
        if (!svg.isValid()) {
            std::fprintf(stderr, "imagegen: %s:%d: cannot render %s.svg\n", manifestPath, lineNumber,
                         qPrintable(words.at(0)));
            return 1;
        }
        const QImage normal = render(svg, size);
        for (int i = 2; i < words.size(); ++i) {
            QString file;
            const QImage picture = face(normal, words.at(i), &file);
            if (!picture.save(out.filePath(file), "PNG")) {
                std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(out.filePath(file)));
                return 1;
            }
            ++written;
        }
    }
    std::printf("imagegen: %d images\n", written);
    return 0;
}

int renderSheet(const QString &sheetPath, const QStringList &folders)
{
    QList<QFileInfo> files;
    for (const QString &folder : folders) {
        const QFileInfoList found =
            QDir(folder).entryInfoList({QStringLiteral("*.png"), QStringLiteral("*.PNG")}, QDir::Files,
                                       QDir::Name | QDir::IgnoreCase);
        files.append(found);
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "imagegen: no images to show\n");
        return 1;
    }
    constexpr int scale = 3;
    constexpr int cellWidth = 45 * scale + 45 + 30;
    constexpr int cellHeight = 45 * scale + 30;
    constexpr int columns = 8;
    const int rows = (int(files.size()) + columns - 1) / columns;
    QImage sheet(columns * cellWidth, rows * cellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xd8, 0xdc, 0xe0));
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(11);
    painter.setFont(font);
    for (int i = 0; i < files.size(); ++i) {
        const QImage image(files.at(i).filePath());
        const int x = (i % columns) * cellWidth + 8;
        const int y = (i / columns) * cellHeight + 6;
        painter.drawImage(QPoint(x, y), image);
        // Every image enlarged to the same box, so the small ones can be read too.
        painter.drawImage(QRect(x + 45 + 8, y, 45 * scale, 45 * scale), image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + 45 * scale + 2, cellWidth - 10, 18), Qt::AlignLeft, files.at(i).fileName());
    }
    painter.end();
    if (!sheet.save(sheetPath, "PNG")) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(sheetPath));
        return 1;
    }
    std::printf("imagegen: %d images on the sheet\n", int(files.size()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc >= 4 && QByteArray(argv[1]) == "--sheet") {
        QStringList folders;
        for (int i = 3; i < argc; ++i)
            folders << QString::fromLocal8Bit(argv[i]);
        return renderSheet(QString::fromLocal8Bit(argv[2]), folders);
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: imagegen MANIFEST SVG_FOLDER OUT_FOLDER\n"
                             "       imagegen --sheet SHEET.png IMAGE_FOLDER...\n");
        return 2;
    }
    return renderManifest(argv[1], argv[2], argv[3]);
}
