// Reads and writes a full-size configuration of each model through a line
// paced at 115200 baud, 8N1 (11,520 characters a second), and prints for
// each the wall time over the bound the line and the prescribed pauses set:
// the characters sent and received over 11,520, plus the waits the session
// makes on purpose (the run's and the opening's pauses, and the exchange's
// 10 ms before it sends and 20 ms after it has its answer).

#include "FullConfiguration.h"
#include "LocalFixture.h"

#include "corvane/device/DeviceSession.h"
#include "corvane/records/MainModule.h"
#include "platform/PictureCache.h"
#include "tools/devsim/PacedLine.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

const int LineRate = 11520;
// The most a transfer may take over its one-way bound.
const double OneWayGoal = 1.05;

struct Figures {
    bool ok = false;
    qint64 characters = 0;
    double wall = 0;
    double bound = 0;
    // The same bound counting only the busier direction: the line carries
    // both at once, which a bulk write with its echoes makes use of.
    double oneWayBound = 0;
};

// The exchange's own waits per command: 10 ms before it sends, 20 ms after
// the answer; "at#config" leaves the port open for the bulk text and skips
// the second.
double CommandWaits(const QStringList &commands)
{
    double ms = 0;
    for (const QString &command : commands)
        ms += command.compare(QLatin1String("at#config"), Qt::CaseInsensitive) == 0 ? 10 : 30;
    return ms;
}

Figures Measure(LocalFixture &f, devsim::PacedLine &line, bool read)
{
    line.resetCounts();
    f.device->clearReceived();
    QElapsedTimer clock;
    clock.start();
    Figures figures;
    figures.ok = read ? f.runRead() : f.runWrite();
    figures.wall = clock.nsecsElapsed() / 1e9;
    figures.characters = line.charactersToDevice() + line.charactersFromDevice();
    // Read: 20 + 10 + 100 ms of the run, 100 + 100 ms of the opening. Write:
    // 20 + 10 ms of the run, 200 ms of the opening, 2 x 100 ms of the end.
    const double pauses = read ? 330 : 430;
    const double waits = (pauses + CommandWaits(f.device->receivedCommands())) / 1000;
    figures.bound = double(figures.characters) / LineRate + waits;
    figures.oneWayBound = double(qMax(line.charactersToDevice(), line.charactersFromDevice())) / LineRate + waits;
    return figures;
}

void Print(const char *model, const char *direction, const Figures &figures)
{
    std::printf("%-7s %-6s %8lld %9.3f %9.3f %7.3f %7.3f%s\n", model, direction,
                static_cast<long long>(figures.characters), figures.wall, figures.bound, figures.wall / figures.bound,
                figures.wall / figures.oneWayBound, figures.ok ? "" : "  FAILED");
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The windows show the program's own pictures, as they do when it runs.
    platform::PictureCache::SetFolder(QString::fromUtf8(PROGRAM_IMAGES));
    bool allOk = true;
    std::printf("%-7s %-6s %8s %9s %9s %7s %7s\n", "model", "run", "chars", "wall s", "bound s", "ratio", "1-way");
    for (const char *model : {"Orvel", "Fenna", "Quenda", "Ilvar"}) {
        LocalFixture f;
        if (!f.setUp(QString::fromLatin1(model))) {
            std::fprintf(stderr, "bench: no pseudo-terminal\n");
            return 2;
        }
        {
            devsim::PacedLine line(f.device->portPath(), LineRate);
            QString error;
            if (!line.start(&error)) {
                std::fprintf(stderr, "bench: %s\n", qPrintable(error));
                return 2;
            }
            qputenv("EXTRA_SERIAL_PORTS", line.portPath().toLocal8Bit());
            MainModule::PreferredComPort = line.portPath();
            f.device->configuration().loadText(FullConfigurationText(QString::fromLatin1(model)));

            const Figures read = Measure(f, line, true);
            Print(model, "read", read);
            // Leaving Local mode for File mode with what was read.
            MainModule::EndLocalSession(WindowMainInstance());
            MainModule::ConnectionMode = 1;
            f.device->configuration().clear();

            const Figures write = Measure(f, line, false);
            Print(model, "write", write);
            allOk = allOk && read.ok && write.ok;
            for (const Figures *figures : {&read, &write}) {
                if (figures->wall / figures->oneWayBound > OneWayGoal) {
                    std::printf("%-7s one way over the goal of %.2f: MISSED\n", model, OneWayGoal);
                    allOk = false;
                }
            }
        }
        f.tearDown();
    }
    return allOk ? 0 : 1;
}
