#pragma once

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

// Module-wide state of the configuration program: the facts that outlive a
// single event handler. Each variable starts with the value given here and
// lives for the program's run.
namespace MainModule {

// Connection and device session.
extern int ConnectionMode; // 0 none, 1 File, 2 Local, 3 Remote
extern QString DeviceModel;
extern QString FirmwareVersion;
extern QString ConnectedModelName;
extern QString DeviceTypeReply;
extern int SimPhonebookCapacity;
extern QString LocalRequest;
extern QString DevicePassword;
extern QString ConsolePassword;
extern QString PinPukRequest;
extern QString CurrentComPort;
extern int CurrentSerialIndex;
extern QString PreferredComPort;
extern QString LastReply;
extern bool ComTimeout;
extern bool TransferAbort;
extern bool ActivatedInLocalMode;
extern QStringList ConfigLines;

// Configuration and editing cycle.
extern QString ConfigText;
// The configuration file last opened was not UTF-8 and was read as ISO-8859-1.
extern bool ConfigFileReadAsLatin1;
extern bool ConfigurationModified;
extern bool RowEditPending;
extern QString PreviousComboText;
extern QString LastFolder;
extern QString LastFileOpen;
extern QString LastDeviceNumber;

// Remote mode.
extern QString WebID;
extern QString WebPassword;
extern QString RemoteWebID;

// Application, language, paths and window.
extern QString AppTitle;
extern QString Language;
extern QStringList SupportedLanguages;
extern QString PathSeparator;
extern QString BaseFolderPath;
extern QString CarriageReturn;
// The files of the program found unreadable in this run and reported: each
// is reported once until it reads again.
extern QSet<QString> ProgramFilesReportedUnread;
// The settings files that could not be written in this run and were
// reported: each is reported once until a write succeeds.
extern QSet<QString> SettingsFilesReportedUnsaved;
extern QString ModelAliasOrvel;
extern QString ModelAliasFenna;
extern QString ModelAliasQuenda;
extern QString ModelAliasIlvar;
extern QString DefaultPromptText;
extern int ExpandedHeight;
extern int PreferredWidth;
extern int WindowTop;
extern int WindowLeft;

// Values handed to and from the date picker.
extern QDateTime CalendarDate; // invalid: none
extern bool CalendarSunrise;
extern bool CalendarSunset;
extern int CalendarOffset;

// Sets ConfigurationModified and keeps the main window's title in step: the
// title ends in exactly one "*" while the configuration is modified.
void SetConfigurationModified(bool modified);

// The numeric value of a version text: the decimal number at its start
// ("05.12 beta" gives 5.12); a text that does not start with a number is 0.
double FirmwareVersionValue(const QString &version);

// Whether the open configuration's firmware is at least the given version.
// An empty FirmwareVersion counts as the newest.
bool FirmwareAtLeast(double version);

// Puts every variable back to its start value.
void resetForTests();

} // namespace MainModule
