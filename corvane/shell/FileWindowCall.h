#pragma once

// Shows the file window modally within the main window and returns once it
// has closed. ConnectionMode 1 afterwards tells that a configuration file
// was opened or a new configuration started.
void ShowWindowFile();
