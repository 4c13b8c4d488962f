#pragma once

// When a field of the record on show was edited and not applied, asks
// whether to leave it without saving. True: the caller may go on and the
// edit is dropped; false: the user keeps the edit and the caller stops.
bool ConfirmDiscardChanges();
