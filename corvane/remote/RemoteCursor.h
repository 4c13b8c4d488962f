#pragma once

// The program-wide mouse pointer during remote work: the wait pointer, or
// the default one (every override taken away).
void SetWaitCursor();
void SetDefaultCursor();
