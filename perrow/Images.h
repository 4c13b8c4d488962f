#pragma once

class QPixmap;

// The console program's pictures: one getter per image file in its Images
// folder, each the face of an image button ("_N" normal, "_O" pointer over,
// pressed or running). A getter loads its file on the first call that finds
// it and from then on returns that same picture object; a file that does not
// load gives nullptr and is tried again at the next call.
//
// The table lists each getter with its file name, case included.
#define PERROW_IMAGES(X) \
    /* Console toolbar, buttons 0 to 11 */ \
    X(FileCancel_N, "FileCancel_N.png") \
    X(FileCancel_O, "FileCancel_O.png") \
    X(Band_N, "Band_N.png") \
    X(Band_O, "Band_O.png") \
    X(Tone_N, "Tone_N.png") \
    X(Tone_O, "Tone_O.png") \
    X(Clock_N, "Clock_N.png") \
    X(Clock_O, "Clock_O.png") \
    X(Info_N, "Info_N.png") \
    X(Info_O, "Info_O.png") \
    X(Log_N, "Log_N.png") \
    X(Log_O, "Log_O.png") \
    X(Status_N, "Status_N.png") \
    X(Status_O, "Status_O.png") \
    X(LastCalls_N, "LastCalls_N.png") \
    X(LastCalls_O, "LastCalls_O.png") \
    X(Power_N, "Power_N.png") \
    X(Power_O, "Power_O.png") \
    X(way_N, "way_N.png") \
    X(way_O, "way_O.png") \
    X(Speech_N, "Speech_N.png") \
    X(Speech_O, "Speech_O.png") \
    X(Sim_N, "Sim_N.png") \
    X(Sim_O, "Sim_O.png") \
    /* Console dialogs */ \
    X(Play_N, "Play_N.png") \
    X(Play_O, "Play_O.png") \
    X(Stop_N, "Stop_N.png") \
    X(Stop_O, "Stop_O.png") \
    X(Confirm_N, "Confirm_N.png") \
    X(Confirm_O, "Confirm_O.png")

#define PERROW_DECLARE_IMAGE_GETTER(name, file) const QPixmap *name();
PERROW_IMAGES(PERROW_DECLARE_IMAGE_GETTER)
#undef PERROW_DECLARE_IMAGE_GETTER
