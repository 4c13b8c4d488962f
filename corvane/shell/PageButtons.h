#pragma once

// Lays the main window out anew for the pages whose page button is enabled.
// The enabled buttons are packed from left to right behind the mode
// buttons; those of the SM users, ME users and Recipients pages are shown,
// the other seven only in the advanced start mode, each with its mark bar in
// the window's background colour. With a page enabled the window takes the
// open frame (wide, with the separator lines and the model label), with none
// the closed frame (275 by 95, the page area hidden, the editing flags
// cleared). A collapsed window stays collapsed, its page buttons showing
// their normal faces and the prompt line empty.
void ArrangePageButtons();

// Enables or disables the three mode buttons and the two tool buttons
// together, while a file or transfer window is open over the main window.
void EnableMainToolbar(bool enabled);
