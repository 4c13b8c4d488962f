#pragma once

namespace testsupport {

// One virtual screen of 1280 by 900 pixels at 96 dpi, so that window bounds
// are known. Call before the application object is made: unless another
// platform was asked for, the offscreen platform is told to use it, its
// description written into the test program's own folder.
void UseVirtualScreen();

} // namespace testsupport
