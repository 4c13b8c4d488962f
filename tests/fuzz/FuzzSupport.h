#pragma once

#include <QApplication>
#include <QString>
#include <cstdlib>
#include <cstdio>

// The list boxes under test are widgets: one offscreen application object
// serves every input.
inline void StartFuzzApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
}

// A broken property ends the run with the input that broke it.
#define FUZZ_CHECK(condition)                                                                                      \
    do {                                                                                                           \
        if (!(condition)) {                                                                                        \
            std::fprintf(stderr, "property failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__);              \
            std::abort();                                                                                          \
        }                                                                                                          \
    } while (false)
