#pragma once

// Guards for program-wide state a test changes: each puts its piece back
// when it goes out of scope, however the test left (a failed check returns
// early), so that one failing test does not fail the next. Any other
// action at the end of a scope is Qt's qScopeGuard.

#include "platform/EventPump.h"
#include "platform/MessageBox.h"

#include <QByteArray>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace testsupport {

// Gives a variable its former value back: `RestoreOnExit abort(TransferAbort);`.
template <typename T>
class RestoreOnExit {
public:
    explicit RestoreOnExit(T &place) : m_place(place), m_saved(place) {}
    ~RestoreOnExit() { m_place = m_saved; }
    RestoreOnExit(const RestoreOnExit &) = delete;
    RestoreOnExit &operator=(const RestoreOnExit &) = delete;

private:
    T &m_place;
    T m_saved;
};

// The program is no longer ending when the guard goes (a termination
// signal or a quit a test brought about marks it for good).
class ProgramEndingGuard {
public:
    ProgramEndingGuard() = default;
    ~ProgramEndingGuard() { platform::SetProgramEnding(false); }
    ProgramEndingGuard(const ProgramEndingGuard &) = delete;
    ProgramEndingGuard &operator=(const ProgramEndingGuard &) = delete;
};

// The message boxes back in their test mode when the guard goes, for a
// test that lets a real box show.
class MessageBoxTestModeGuard {
public:
    MessageBoxTestModeGuard() = default;
    ~MessageBoxTestModeGuard() { platform::MessageBox::setTestMode(true); }
    MessageBoxTestModeGuard(const MessageBoxTestModeGuard &) = delete;
    MessageBoxTestModeGuard &operator=(const MessageBoxTestModeGuard &) = delete;
};

// An environment variable as it was (set or not) once the guard goes.
class EnvironmentGuard {
public:
    explicit EnvironmentGuard(const char *name) : m_name(name)
    {
        if (qEnvironmentVariableIsSet(name))
            m_saved = qgetenv(name);
    }
    ~EnvironmentGuard()
    {
        if (m_saved)
            qputenv(m_name, *m_saved);
        else
            qunsetenv(m_name);
    }
    EnvironmentGuard(const EnvironmentGuard &) = delete;
    EnvironmentGuard &operator=(const EnvironmentGuard &) = delete;

private:
    const char *m_name;
    std::optional<QByteArray> m_saved;
};

} // namespace testsupport
