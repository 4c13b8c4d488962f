// imagegen MANIFEST SVG_FOLDER OUT_FOLDER
//
// Each manifest line names a source drawing, the square size in pixels and
// the files to write:  <source> <size> <file> [<file> ...]
// The face of a file is read from its name: "_N" the drawing as it is, "_O"
// lighter (pointer over), "_S" pressed (darker, sunk by a pixel, with an inner
// shadow); a name without a face suffix is drawn as it is. "#" starts a comment.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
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

QImage lighter(const QImage &source)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            auto up = [](int c) { return c + (255 - c) * 45 / 100; };
            line[x] = qRgba(up(qRed(p)), up(qGreen(p)), up(qBlue(p)), qAlpha(p));
        }
    }
    return image;
}

QImage pressed(const QImage &source)
{
    const int size = source.width();
    QImage dark = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < dark.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(dark.scanLine(y));
        for (int x = 0; x < dark.width(); ++x) {
            const QRgb p = line[x];
            line[x] = qRgba(qRed(p) * 72 / 100, qGreen(p) * 72 / 100, qBlue(p) * 72 / 100, qAlpha(p));
        }
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPointF(1, 1), dark);
    // An inner shadow along the top and left edges.
    QLinearGradient top(0, 0, 0, size / 6.0);
    top.setColorAt(0, QColor(0, 0, 0, 90));
    top.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    painter.fillRect(QRectF(0, 0, size, size / 6.0), top);
    QLinearGradient left(0, 0, size / 6.0, 0);
    left.setColorAt(0, QColor(0, 0, 0, 70));
    left.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(QRectF(0, 0, size / 6.0, size), left);
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: imagegen MANIFEST SVG_FOLDER OUT_FOLDER\n");
        return 2;
    }
    QFile manifest(QString::fromLocal8Bit(argv[1]));
    if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "imagegen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir sources(QString::fromLocal8Bit(argv[2]));
    QDir out(QString::fromLocal8Bit(argv[3]));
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
            std::fprintf(stderr, "imagegen: %s:%d: expected <source> <size> <file>...\n", argv[1], lineNumber);
            return 1;
        }
        QSvgRenderer svg(sources.filePath(words.at(0) + QStringLiteral(".svg")));
        if (!svg.isValid()) {
            std::fprintf(stderr, "imagegen: %s:%d: cannot render %s.svg\n", argv[1], lineNumber,
                         qPrintable(words.at(0)));
            return 1;
        }
        const QImage normal = render(svg, size);
        for (int i = 2; i < words.size(); ++i) {
            const QString file = words.at(i);
            const QString stem = QFileInfo(file).completeBaseName();
            QImage face = normal;
            if (stem.endsWith(QLatin1String("_O")))
                face = lighter(normal);
            else if (stem.endsWith(QLatin1String("_S")))
                face = pressed(normal);
            if (!face.save(out.filePath(file), "PNG")) {
                std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(out.filePath(file)));
                return 1;
            }
            ++written;
        }
    }
    std::printf("imagegen: %d images\n", written);
    return 0;
}
