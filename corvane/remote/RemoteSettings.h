#pragma once

#include <QList>
#include <QString>

// Where the web service and the relay are found. They come from
// "RemoteService.txt" in "DeviceConfig" (lines KEY=value, ";" starts a
// comment line); a missing file or key keeps the shipped value.
//   WebServiceAddress=  scheme and host of the web service, up to the "/"
//                       before "API/..."
//   RelayHost=          host name of the relay
//   RelayPorts=         the relay's two ports, separated by ","
struct RemoteServiceSettings {
    QString webServiceAddress; // always ends with "/"
    QString relayHost;
    QList<quint16> relayPorts;
};

RemoteServiceSettings ReadRemoteServiceSettings();
// The settings that a text in the file's form gives.
RemoteServiceSettings ParseRemoteServiceSettings(const QString &text);
