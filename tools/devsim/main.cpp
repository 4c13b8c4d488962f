// devsim [options]
//
// Starts a simulated device on a pseudo-terminal, prints the terminal's path
// and answers until it is stopped (Ctrl-C). Point a program at it with
//   EXTRA_SERIAL_PORTS=<path> corvane
// and choose that port.

#include "tools/devsim/DeviceSimulator.h"
#include "tools/devsim/ConsoleCommands.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

// The settings go into the device first, then it starts, its path is printed and the event loop
// runs. An unreadable configuration file or a failed start ends with exit code 1 before the path
// is printed.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("devsim"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Simulated device on a pseudo-terminal."));
    parser.addHelpOption();
    const QCommandLineOption modelOption(QStringLiteral("model"), QStringLiteral("Device model: Orvel, Fenna, Quenda or Ilvar."),
                                         QStringLiteral("model"), QStringLiteral("Orvel"));
    const QCommandLineOption passwordOption(QStringLiteral("password"), QStringLiteral("Console password of the device."),
                                            QStringLiteral("digits"));
    const QCommandLineOption firmwareOption(QStringLiteral("firmware"), QStringLiteral("Firmware version text, e.g. 05.12."),
                                            QStringLiteral("version"), QStringLiteral("05.12"));
    const QCommandLineOption configOption(QStringLiteral("config"),
                                          QStringLiteral("Configuration file whose record lines the device holds."),
                                          QStringLiteral("file"));
    const QCommandLineOption openOption(QStringLiteral("open"), QStringLiteral("Start with the console open."));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"), QStringLiteral("Print every command received."));
    parser.addOptions({modelOption, passwordOption, firmwareOption, configOption, openOption, verboseOption});
    // Handles --help and unknown options itself by printing a text and ending the program, so the
    // code below runs only with known options.
    parser.process(app);

    // Declared before the console, which is built on it, so it is destroyed after it.
    devsim::DeviceSimulator device;
    devsim::ConsoleCommands console(device);
    device.setModel(parser.value(modelOption));
    device.setFirmwareVersion(parser.value(firmwareOption));
    // Unlike the model and firmware, the password has no default here: without the option its
    // setter is not called.
    if (parser.isSet(passwordOption))
        device.setConsolePassword(parser.value(passwordOption));
    device.setConsoleOpen(parser.isSet(openOption));
    if (parser.isSet(configOption)) {
        QFile file(parser.value(configOption));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "devsim: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        // Latin-1 turns each byte into the one character of the same code, so no byte sequence is
        // invalid.
        device.configuration().loadText(QString::fromLatin1(file.readAll()));
    }

    QString error;
    if (!device.start(&error)) {
        std::fprintf(stderr, "devsim: %s\n", qPrintable(error));
        return 1;
    }
    if (parser.isSet(verboseOption)) {
        QObject::connect(&device, &devsim::DeviceSimulator::commandReceived, [](const QString &command) {
            QString shown = command;
            // Made visible, since a raw carriage return would send the cursor back over the
            // printed line.
            shown.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QChar(26), QLatin1String("^Z"));
            // Passwords and SIM codes are not printed.
            for (const char *secret : {"at#kopen=", "at#cpin="}) {
                // Compares without regard to case but keeps the prefix as received: AT#CPIN=1234
                // is printed as AT#CPIN=***, its first 8 characters and the mask.
                if (shown.startsWith(QLatin1String(secret), Qt::CaseInsensitive))
                    shown = shown.left(int(qstrlen(secret))) + QStringLiteral("***");
            }
            // Goes to stderr, so that a script reading stdout for the path does not get the
            // commands too.
            std::fprintf(stderr, "devsim: <- %s\n", qPrintable(shown));
        });
    }
    std::printf("%s\n", qPrintable(device.portPath()));
    // Stdout is buffered when it is a pipe, and exec() does not return while the simulator runs,
    // so a waiting reader would not get the path without this flush.
    std::fflush(stdout);
    return app.exec();
}
