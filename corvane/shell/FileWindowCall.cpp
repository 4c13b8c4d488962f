#include "corvane/shell/FileWindowCall.h"

// The file window is not part of the program yet: the call returns at
// once, as after Cancel, and no configuration is opened.
void ShowWindowFile() {}
