#include "corvane/remote/RemoteSettings.h"

#include "corvane/records/MainModule.h"
#include "corvane/records/ProgramFiles.h"
#include "corvane/records/RecordLines.h"

#include <QUrl>

namespace {

// The Web ID and the password travel in the request's query, so the shipped
// address is an encrypted one; a plain "http://" address given in the file
// is taken as it is.
const QLatin1String ShippedWebServiceAddress("https://web.corvane.example/");
const QLatin1String ShippedRelayHost("relay.corvane.example");
const quint16 ShippedRelayPorts[2] = {20238, 20239};

bool startsWithKey(const QString &line, const QLatin1String &key) { return line.startsWith(key, Qt::CaseInsensitive); }

} // namespace

RemoteServiceSettings ParseRemoteServiceSettings(const QString &text)
{
    RemoteServiceSettings settings{ShippedWebServiceAddress, ShippedRelayHost,
                                   {ShippedRelayPorts[0], ShippedRelayPorts[1]}};
    const QLatin1String webKey("WebServiceAddress="), hostKey("RelayHost="), portsKey("RelayPorts=");
    const QStringList lines = MainModule::NormalizeLineEnds(text).split(QChar(13));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (startsWithKey(line, webKey)) {
            QString address = line.mid(webKey.size()).trimmed();
            const QUrl url(address, QUrl::StrictMode);
            // Only a plain web address with a host is taken.
            if (!url.isValid() || url.host().isEmpty()
                || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
                continue;
            if (!address.endsWith(QLatin1Char('/')))
                address.append(QLatin1Char('/'));
            settings.webServiceAddress = address;
        } else if (startsWithKey(line, hostKey)) {
            const QString host = line.mid(hostKey.size()).trimmed();
            if (!host.isEmpty() && !host.contains(QLatin1Char(' ')))
                settings.relayHost = host;
        } else if (startsWithKey(line, portsKey)) {
            const QStringList parts = line.mid(portsKey.size()).split(QLatin1Char(','));
            QList<quint16> ports;
            for (const QString &part : parts) {
                bool ok = false;
                const uint port = part.trimmed().toUInt(&ok);
                if (ok && port > 0 && port < 65536)
                    ports.append(quint16(port));
            }
            if (ports.size() == 2)
                settings.relayPorts = ports;
        }
    }
    return settings;
}

RemoteServiceSettings ReadRemoteServiceSettings()
{
    using namespace MainModule;
    // Read as the program's other files: a pipe or a device of that name
    // is refused, never waited for, and the shipped values stand.
    QString text;
    ReadProgramTextFile(BaseFolderPath + QStringLiteral("DeviceConfig") + PathSeparator +
                            QStringLiteral("RemoteService.txt"),
                        &text);
    return ParseRemoteServiceSettings(text.left(64 * 1024));
}
