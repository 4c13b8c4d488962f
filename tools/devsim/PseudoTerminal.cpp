/*
 * Opens a pseudo-terminal pair for the simulator and prepares its settings. OpenPseudoTerminal()
 * makes the system calls in the order they need, sets the slave raw through MakeRaw() and words
 * failures through SystemError(); on success the caller owns both descriptors.
 */
#include "tools/devsim/PseudoTerminal.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace devsim {

QString SystemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}

void MakeRaw(int fd)
{
    termios settings;
    // A descriptor whose settings cannot be read is left as it is, and no error is reported.
    if (tcgetattr(fd, &settings) == 0) {
        cfmakeraw(&settings);
        tcsetattr(fd, TCSANOW, &settings);
    }
}

bool OpenPseudoTerminal(PseudoTerminal *terminal, QString *error)
{
    int master = -1;
    // Captures master by reference, so it closes the descriptor only once there is one. The
    // message is made first, because close may change errno.
    auto fail = [&](const char *what) {
        if (error)
            *error = SystemError(what);
        if (master >= 0)
            ::close(master);
        return false;
    };
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
        return fail("posix_openpt");
    if (grantpt(master) != 0 || unlockpt(master) != 0)
        return fail("grantpt/unlockpt");
    char name[128];
    if (ptsname_r(master, name, sizeof name) != 0)
        return fail("ptsname");
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    const int slaveKeeper = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (slaveKeeper < 0)
        return fail("open slave");
    MakeRaw(slaveKeeper);
    terminal->master = master;
    terminal->slaveKeeper = slaveKeeper;
    terminal->slavePath = QString::fromLocal8Bit(name);
    return true;
}

} // namespace devsim
