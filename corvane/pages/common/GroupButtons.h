#pragma once

namespace platform {
class ImageCanvas;
}

// The two group buttons above each page's record list: member 1 empties the
// page (SM users, ME users, Recipients, Interactive SMS, Forwarding,
// Schedule) or puts its factory records back (System, Channels, Commands,
// Policy); member 2 shows the selected record as a QR code. Member 1 acts
// while the list has rows, member 2 while it also has a selected row; that
// is judged afresh at every entry and press. Each page's group-button
// handlers call these with the page's index.
namespace pages {

void GroupButtonMouseEnter(int page, platform::ImageCanvas *button);
void GroupButtonMouseExit(int page, platform::ImageCanvas *button);
// The page's list takes the focus; true when the button may act.
bool GroupButtonMouseDown(int page, platform::ImageCanvas *button);
void GroupButtonMouseUp(int page, platform::ImageCanvas *button);

} // namespace pages
