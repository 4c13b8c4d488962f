#pragma once

#include <QString>

namespace devsim {

// A pseudo-terminal pair as the simulator's lines use it: the master,
// non-blocking, for the simulator's side, and one slave descriptor held open
// (never read from), so that the master sees no hang-up each time a program
// closes its port. The slave is in raw mode from the start: nothing is
// echoed or translated.
struct PseudoTerminal {
    int master = -1;
    int slaveKeeper = -1;
    QString slavePath; // the port a program opens
};

// Opens, grants, unlocks and names a pseudo-terminal and keeps its slave
// open. When a step fails, nothing stays open, terminal is left as it was
// and *error (when given) says which step failed and why.
bool OpenPseudoTerminal(PseudoTerminal *terminal, QString *error);

// Raw mode on a terminal descriptor: no echo, no translation, no signals.
void MakeRaw(int fd);

// "what: " and the text of the current errno.
QString SystemError(const char *what);

} // namespace devsim
