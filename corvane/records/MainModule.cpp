/*
 * Defines the program-wide variables with their start values and turns firmware version texts into
 * numbers that can be compared. FirmwareAtLeast reads the shared FirmwareVersion, so that variable
 * has to be set before code that depends on it runs, such as RecordFieldCount, whose field counts
 * change with the version. The start values stand twice, at the definitions and in resetForTests,
 * and the two places must be kept in step.
 */
#include "corvane/records/MainModule.h"

namespace MainModule {

int ConnectionMode = 0;
QString DeviceModel;
QString FirmwareVersion;
QString ConnectedModelName;
QString DeviceTypeReply;
int SimPhonebookCapacity = 0;
QString LocalRequest;
QString DevicePassword;
QString ConsolePassword;
QString PinPukRequest;
QString CurrentComPort;
int CurrentSerialIndex = 0;
QString PreferredComPort;
QString LastReply;
bool ComTimeout = false;
bool TransferAbort = false;
bool ActivatedInLocalMode = false;
QStringList ConfigLines;

QString ConfigText;
bool ConfigFileReadAsLatin1 = false;
bool ConfigurationModified = false;
bool RowEditPending = false;
QString PreviousComboText;
QString LastFolder;
QString LastFileOpen;
QString LastDeviceNumber;

QString WebID;
QString WebPassword;
QString RemoteWebID;

QString AppTitle = QStringLiteral("Corvane");
QString Language;
QStringList SupportedLanguages;
QString PathSeparator = QStringLiteral("\\");
QString BaseFolderPath;
QString CarriageReturn;
QSet<QString> ProgramFilesReportedUnread;
QSet<QString> SettingsFilesReportedUnsaved;
QString ModelAliasOrvel = QStringLiteral("Orvel");
QString ModelAliasFenna = QStringLiteral("Fenna");
QString ModelAliasQuenda = QStringLiteral("Quenda");
QString ModelAliasIlvar = QStringLiteral("Ilvar");
QString DefaultPromptText;
int ExpandedHeight = 0;
int PreferredWidth = 0;
int WindowTop = 0;
int WindowLeft = 0;

QDateTime CalendarDate;
bool CalendarSunrise = false;
bool CalendarSunset = false;
int CalendarOffset = 0;

double FirmwareVersionValue(const QString &version)
{
    // The longest start of the text that reads as a decimal number.
    int i = 0;
    const int n = version.size();
    while (i < n && version.at(i) == QLatin1Char(' '))
        ++i;
    const int start = i;
    if (i < n && (version.at(i) == QLatin1Char('+') || version.at(i) == QLatin1Char('-')))
        ++i;
    bool digits = false;
    // isDigit also accepts the digits of other scripts; the limit of 128 leaves only 0 to 9.
    while (i < n && version.at(i).isDigit() && version.at(i).unicode() < 128) {
        ++i;
        digits = true;
    }
    // The point belongs to the number even without digits before it, so ".5" gives 0.5. A sign or
    // a point with no digit at all leaves digits false and gives 0.
    if (i < n && version.at(i) == QLatin1Char('.')) {
        int j = i + 1;
        while (j < n && version.at(j).isDigit() && version.at(j).unicode() < 128) {
            ++j;
            digits = true;
        }
        i = j;
    }
    if (!digits)
        return 0.0;
    bool ok = false;
    const double value = version.mid(start, i - start).toDouble(&ok);
    return ok ? value : 0.0;
}

bool FirmwareAtLeast(double version)
{
    // Only an empty version counts as the newest. A text without a number, such as "beta", has the
    // value 0 and fails the test for any version above 0.
    if (FirmwareVersion.isEmpty())
        return true;
    return FirmwareVersionValue(FirmwareVersion) >= version;
}

// Assigns the variables directly, so a window that shows the configuration is not told that
// ConfigurationModified changed. The page lists and selected rows are not touched;
// ResetPageListsForTests does that.
void resetForTests()
{
    ConnectionMode = 0;
    DeviceModel.clear();
    FirmwareVersion.clear();
    ConnectedModelName.clear();
    DeviceTypeReply.clear();
    SimPhonebookCapacity = 0;
    LocalRequest.clear();
    DevicePassword.clear();
    ConsolePassword.clear();
    PinPukRequest.clear();
    CurrentComPort.clear();
    CurrentSerialIndex = 0;
    PreferredComPort.clear();
    LastReply.clear();
    ComTimeout = false;
    TransferAbort = false;
    ActivatedInLocalMode = false;
    ConfigLines.clear();

    ConfigText.clear();
    ConfigFileReadAsLatin1 = false;
    ProgramFilesReportedUnread.clear();
    SettingsFilesReportedUnsaved.clear();
    ConfigurationModified = false;
    RowEditPending = false;
    PreviousComboText.clear();
    LastFolder.clear();
    LastFileOpen.clear();
    LastDeviceNumber.clear();

    WebID.clear();
    WebPassword.clear();
    RemoteWebID.clear();

    AppTitle = QStringLiteral("Corvane");
    Language.clear();
    SupportedLanguages.clear();
    PathSeparator = QStringLiteral("\\");
    BaseFolderPath.clear();
    CarriageReturn.clear();
    ModelAliasOrvel = QStringLiteral("Orvel");
    ModelAliasFenna = QStringLiteral("Fenna");
    ModelAliasQuenda = QStringLiteral("Quenda");
    ModelAliasIlvar = QStringLiteral("Ilvar");
    DefaultPromptText.clear();
    ExpandedHeight = 0;
    PreferredWidth = 0;
    WindowTop = 0;
    WindowLeft = 0;

    CalendarDate = QDateTime();
    CalendarSunrise = false;
    CalendarSunset = false;
    CalendarOffset = 0;
}

} // namespace MainModule
