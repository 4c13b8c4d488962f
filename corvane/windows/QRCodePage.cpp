#include "corvane/windows/QRCodePage.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/ProgramFiles.h"
#include "platform/PrivateFolder.h"
#include "platform/RegularFiles.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <sys/stat.h>

namespace {

const QLatin1String Marker("CTV");

QString scriptResource(const QString &name)
{
    // The page's scripts are resources of the program, under ":/qr".
    QFile file(QStringLiteral(":/qr") + QLatin1Char('/') + name);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The page's lines end with CR alone; for a script CR ends a line as LF
    // does.
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    while (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    // The page is ASCII throughout: the minified scripts keep a few
    // characters beyond it only within their string literals, where an
    // escape means the same.
    QString ascii;
    ascii.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            ascii.append(c);
        else
            ascii.append(QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0')));
    }
    return ascii;
}

QString buildTemplate()
{
    const QString scriptStart = QStringLiteral("<script type=\"text/javascript\">");
    const QString scriptEnd = QStringLiteral("</script>");
    QStringList lines;
    lines << QStringLiteral("<html>") << QStringLiteral("<head>") << QStringLiteral("<title>QR Code</title>")
          << QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\">")
          << QStringLiteral("<!--")
          << QStringLiteral("This page was written by the configuration program. Scan the QR code with a")
          << QStringLiteral("phone: it prepares an SMS to the device that writes one record of its")
          << QStringLiteral("configuration.")
          << QStringLiteral("The code is drawn by the jquery.qrcode plug-in with its QR code generator,")
          << QStringLiteral("on jQuery 1.8.3; both are under the MIT licence, and the scripts below keep")
          << QStringLiteral("their notices.")
          << QStringLiteral("The word \"QR Code\" is a registered trademark of its owner.")
          << QStringLiteral("-->")
          << QStringLiteral("</head>") << QStringLiteral("<body style=\"word-wrap:break-word;\">");
    lines << scriptStart + scriptResource(QStringLiteral("jquery.min.js")) + scriptEnd;
    lines << scriptStart + scriptResource(QStringLiteral("jquery.qrcode.min.js")) << scriptEnd;
    // Draws the code of a text into a new block of the page; the text goes
    // in as UTF-8 bytes, which is what the generator encodes.
    lines << scriptStart
                 + QStringLiteral("function drawQRCode(text){var b=$('<div style=\"margin:20px\"></div>').appendTo('body');"
                                  "b.qrcode({width:256,height:256,text:unescape(encodeURIComponent(text))});return b;}")
                 + scriptEnd;
    lines << QString();
    // The page's own script: the marker text is the device's number, ":" and
    // the command, escaped; the code is that of an SMS to the number.
    lines << scriptStart << QStringLiteral("$(function(){var m='") + Marker + QStringLiteral("',t=m;")
          << QStringLiteral("try{t=decodeURIComponent(m);}catch(e){}")
          << QStringLiteral("var b=drawQRCode('SMSTO:'+t),i=t.indexOf(':');")
          << QStringLiteral("$('<p></p>').text(t.substring(0,i)).appendTo(b);")
          << QStringLiteral("$('<p></p>').text(t.substring(i+1)).appendTo(b);});") << scriptEnd;
    lines << QStringLiteral("<noscript><i>Javascript required</i></noscript>") << QString()
          << QStringLiteral("</body>") << QStringLiteral("</html>");
    return lines.join(QLatin1Char('\r'));
}

} // namespace

QString QRCodeEscaped(const QString &text)
{
    static const struct {
        QChar from;
        const char *to;
    } escapes[] = {{QLatin1Char('%'), "%25"},  {QLatin1Char('|'), "%7C"},  {QLatin1Char('"'), "%22"},
                   {QLatin1Char('\r'), "%0D"}, {QLatin1Char('\n'), "%0A"}, {QLatin1Char('\\'), "%5C"},
                   {QLatin1Char('\''), "%27"}, {QLatin1Char('<'), "%3C"}};
    QString escaped = text;
    for (const auto &escape : escapes)
        escaped.replace(escape.from, QLatin1String(escape.to));
    return escaped;
}

QString QRCodeCommandText(const QString &password, const QString &recordLine)
{
    return password + QStringLiteral(" WRITE=\"") + recordLine + QLatin1Char('"');
}

QString QRCodeMarkerText(const QString &deviceNumber, const QString &password, const QString &recordLine)
{
    return QRCodeEscaped(deviceNumber) + QLatin1Char(':') + QRCodeEscaped(QRCodeCommandText(password, recordLine));
}

const QString &QRCodePageTemplate()
{
    static const QString page = buildTemplate();
    return page;
}

QString QRCodePageText(const QString &markerText)
{
    QString page = QRCodePageTemplate();
    const int at = page.indexOf(Marker);
    if (at >= 0)
        page.replace(at, Marker.size(), markerText);
    return page;
}

namespace {

std::unique_ptr<platform::PrivateFolder> &pageFolder()
{
    static std::unique_ptr<platform::PrivateFolder> folder;
    return folder;
}

const QLatin1String PageName("QR.html");

// The folder the page goes into: the one of this run while it still stands
// at its path, otherwise a new one. A cleaner of the temporary folder may
// have removed the old one while the program ran; whatever now stands at
// its name is not the program's and is left as it is. Null when no folder
// can be made, with *failure telling why.
platform::PrivateFolder *currentFolder(QString *failure = nullptr)
{
    std::unique_ptr<platform::PrivateFolder> &folder = pageFolder();
    if (folder && !folder->IsAtItsPath()) {
        // The page it may still hold goes with it, wherever it now is.
        folder->Remove({PageName});
        folder.reset();
    }
    if (!folder) {
        folder = std::make_unique<platform::PrivateFolder>(QDir::tempPath(), QStringLiteral("corvane-qr-"));
        if (!folder->IsValid()) {
            if (failure)
                *failure = folder->FailureReason();
            folder.reset();
        }
    }
    return folder.get();
}

} // namespace

QString QRCodePagePath()
{
    const platform::PrivateFolder *folder = currentFolder();
    return folder ? folder->FilePath(PageName) : QString();
}

bool IsQRCodePagePath(const QString &path)
{
    const std::unique_ptr<platform::PrivateFolder> &folder = pageFolder();
    return folder && !path.isEmpty() && path == folder->FilePath(PageName);
}

void RemoveQRCodePage()
{
    // The page, then its folder once empty; never through a link at the
    // folder's name.
    if (std::unique_ptr<platform::PrivateFolder> &folder = pageFolder()) {
        folder->Remove({PageName});
        folder.reset();
    }
    if (MainModule::BaseFolderPath.isEmpty())
        return;
    // Only a page an earlier version left there, a regular file: a pipe, a
    // folder, a link or a device of that name is not the program's.
    const QString earlier = MainModule::BaseFolderPath + PageName;
    struct stat state {};
    if (::lstat(QFile::encodeName(earlier).constData(), &state) == 0 && S_ISREG(state.st_mode))
        QFile::remove(earlier);
}

bool WriteQRCodePage(const QString &page, QString *path, QString *reason)
{
    // Into the folder itself, not through its path: a link put at the
    // folder's name cannot lead the page elsewhere. A folder that went
    // while the page was written is replaced once.
    platform::FileWrite written{platform::FileWriting::Failed, QString()};
    for (int attempt = 0; attempt < 2; ++attempt) {
        platform::PrivateFolder *folder = currentFolder(&written.reason);
        if (!folder) {
            path->clear();
            break;
        }
        *path = folder->FilePath(PageName);
        written = folder->WriteFile(PageName, page.toUtf8());
        if (written.result == platform::FileWriting::Written || folder->IsAtItsPath())
            break;
    }
    *reason = MainModule::FileRefusalReason(written);
    return written.result == platform::FileWriting::Written;
}
