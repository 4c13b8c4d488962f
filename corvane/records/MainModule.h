#pragma once

#include <QString>
#include <QStringList>

// Module-wide state of the configuration program.
namespace MainModule {

extern QString Language;
extern QStringList SupportedLanguages;
extern QString BaseFolderPath;
extern QString PathSeparator;

void resetForTests();

} // namespace MainModule
