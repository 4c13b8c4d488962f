#include "corvane/shell/LocalWindowCall.h"

// The local transfer window is not part of the program yet: the call
// returns at once, as after Cancel, and nothing is read or written.
void ShowWindowLocal() {}
