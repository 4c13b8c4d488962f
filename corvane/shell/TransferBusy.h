#pragma once

#include <QString>

// The main window's busy state while a device or web transfer runs, and the
// questions and clean-ups around it.

// Busy: the progress bar takes the place of the bottom line's prompt line,
// model label and name search, each repainted at once. Not busy: the prompt
// line and the model label come back, the magnifier only on a page with a
// name search while the window is expanded; the search field stays closed.
// Calls are not counted. The page area's enabled state is the caller's.
void SetTransferBusy(bool busy);

// Stops whatever the three web-service sockets are doing: each is flushed,
// then each purged, then each closed.
void CloseConnections();

// Beeps and asks whether to leave the record on show without saving; true
// unless the user answers No. The language is that of the question's text.
bool AskLeaveWithoutSaving(const QString &language);

// When a field of the record on show was edited and not applied, asks
// whether to leave it without saving. True: the caller may go on and the
// edit is dropped (RowEditPending is cleared); false: the user keeps the
// edit and the caller stops.
bool ConfirmDiscardChanges();

// Clears the change marks of all ten pages and their mark bars, before a
// whole configuration is written to a device.
void ClearAllChangeMarks();
