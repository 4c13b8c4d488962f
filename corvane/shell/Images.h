#pragma once

class QPixmap;

// The configuration program's pictures: one getter per image file in the
// program's Images folder. A getter loads its file on the first call that
// finds it and from then on returns that same picture object, so callers tell
// which face a canvas shows by comparing its picture with a getter's result.
// A file that does not load gives nullptr and is tried again at the next call.
//
// Faces: "_N" normal, "_O" pointer over (for the recipient selectors: the
// value the selector holds), "_S" selected. The header icons are named "Icon"
// plus their file name without the leading "^" and the extension.
//
// The table lists each getter with its file name, case included.
#define CORVANE_IMAGES(X) \
    /* Mode buttons of the main toolbar (File, Local, Remote) and their send-to faces */ \
    X(File_N, "File_N.png") \
    X(File_O, "File_O.png") \
    X(File_S, "File_S.png") \
    X(Local_N, "Local_N.png") \
    X(Local_O, "Local_O.png") \
    X(Local_S, "Local_S.png") \
    X(Remote_N, "Remote_N.png") \
    X(Remote_O, "Remote_O.png") \
    X(Remote_S, "Remote_S.png") \
    X(SendToFile_N, "SendToFile_N.png") \
    X(SendToFile_O, "SendToFile_O.png") \
    X(SendToLocal_N, "SendToLocal_N.png") \
    X(SendToLocal_O, "SendToLocal_O.png") \
    X(SendToRemote_N, "SendToRemote_N.png") \
    X(SendToRemote_O, "SendToRemote_O.png") \
    /* Tools buttons (Terminal, Help) */ \
    X(Terminal_N, "Terminal_N.png") \
    X(Terminal_O, "Terminal_O.png") \
    X(Help_N, "Help_N.png") \
    X(Help_O, "Help_O.png") \
    /* Page buttons, in page order S U R Y H C P M F T */ \
    X(Users1_N, "Users1_N.png") \
    X(Users1_O, "Users1_O.png") \
    X(Users1_S, "Users1_S.png") \
    X(Users2_N, "Users2_N.png") \
    X(Users2_O, "Users2_O.png") \
    X(Users2_S, "Users2_S.png") \
    X(Recipients_N, "Recipients_N.png") \
    X(Recipients_O, "Recipients_O.png") \
    X(Recipients_S, "Recipients_S.png") \
    X(System_N, "System_N.png") \
    X(System_O, "System_O.png") \
    X(System_S, "System_S.png") \
    X(Channels_N, "Channels_N.png") \
    X(Channels_O, "Channels_O.png") \
    X(Channels_S, "Channels_S.png") \
    X(Commands_N, "Commands_N.png") \
    X(Commands_O, "Commands_O.png") \
    X(Commands_S, "Commands_S.png") \
    X(Policy_N, "Policy_N.png") \
    X(Policy_O, "Policy_O.png") \
    X(Policy_S, "Policy_S.png") \
    X(Interactive_N, "Interactive_N.png") \
    X(Interactive_O, "Interactive_O.png") \
    X(Interactive_S, "Interactive_S.png") \
    X(Forward_N, "Forward_N.png") \
    X(Forward_O, "Forward_O.png") \
    X(Forward_S, "Forward_S.png") \
    X(Scheduled_N, "Scheduled_N.png") \
    X(Scheduled_O, "Scheduled_O.png") \
    X(Scheduled_S, "Scheduled_S.png") \
    /* Group buttons of the list panes */ \
    X(Default_N, "Default_N.png") \
    X(Default_O, "Default_O.png") \
    X(Qr_N, "Qr_N.png") \
    X(Qr_O, "Qr_O.png") \
    /* Name search of the group list */ \
    X(Search_N, "Search_N.png") \
    X(Search_O, "Search_O.png") \
    /* Edit buttons of the edit panes */ \
    X(Delete_N, "Delete_N.png") \
    X(Delete_O, "Delete_O.png") \
    X(Clone_N, "Clone_N.png") \
    X(Clone_O, "Clone_O.png") \
    X(Ok_N, "Ok_N.png") \
    X(Ok_O, "Ok_O.png") \
    X(Speech_N, "Speech_N.png") \
    X(Speech_O, "Speech_O.png") \
    /* Page help buttons */ \
    X(R_help_N, "R_help_N.png") \
    X(R_help_O, "R_help_O.png") \
    /* Recipient selectors */ \
    X(R_edit_N, "R_edit_N.png") \
    X(R_edit_O, "R_edit_O.png") \
    X(R_lastvoice_O, "R_lastvoice_O.png") \
    X(R_lastdata_O, "R_lastdata_O.png") \
    X(R_lastsms_O, "R_lastsms_O.png") \
    X(R_console_O, "R_console_O.png") \
    X(R_self_O, "R_self_O.png") \
    X(R_lastweet_O, "R_lastweet_O.png") \
    /* File window and dialog buttons */ \
    X(Open_N, "Open_N.png") \
    X(Open_O, "Open_O.png") \
    X(NewOrvel_N, "NewOrvel_N.png") \
    X(NewOrvel_O, "NewOrvel_O.png") \
    X(NewFenna_N, "NewFenna_N.PNG") \
    X(NewFenna_O, "NewFenna_O.PNG") \
    X(NewQuenda_N, "NewQuenda_N.png") \
    X(NewQuenda_O, "NewQuenda_O.PNG") \
    X(NewIlvar_N, "NewIlvar_N.PNG") \
    X(NewIlvar_O, "NewIlvar_O.png") \
    X(FileCancel_N, "FileCancel_N.png") \
    X(FileCancel_O, "FileCancel_O.png") \
    X(Confirm_N, "Confirm_N.png") \
    X(Confirm_O, "Confirm_O.png") \
    /* Page header icons */ \
    X(IconUsers1, "^Users1.png") \
    X(IconUsers2, "^Users2.png") \
    X(IconRecipients, "^Recipients.png") \
    X(IconCommands, "^Commands.png") \
    X(IconInteractive, "^Interactive.png") \
    X(IconForwarding, "^Forwarding.png") \
    X(IconScheduled, "^Scheduled.png") \
    X(IconSystemEdit, "^SystemEdit.png") \
    X(IconDevice, "^Device.png") \
    X(IconApn, "^Apn.png") \
    X(IconSmtp, "^Smtp.png") \
    X(IconPop3, "^Pop3.png") \
    X(IconRemoteTrace, "^RemoteTrace.png") \
    X(IconTwitter, "^Twitter.png") \
    X(IconPolicy, "^Policy.png") \
    X(IconIncomingCall, "^IncomingCall.png") \
    X(IconOriginatedCall, "^OriginatedCall.png") \
    X(IconIncomingSms, "^IncomingSms.png") \
    X(IconOriginatedSms, "^OriginatedSms.png") \
    X(IconWebServices, "^WebServices.png") \
    X(IconTamsel, "^Tamsel.png") \
    X(IconGeofence, "^Geofence.png") \
    X(IconDigital, "^Digital.png") \
    X(IconAnalog, "^Analog.png") \
    X(IconCounter, "^Counter.png") \
    X(IconOutput, "^Output.png") \
    X(IconBattery, "^Battery.png") \
    X(IconTemperature, "^Temperature.png")

#define CORVANE_DECLARE_IMAGE_GETTER(name, file) const QPixmap *name();
CORVANE_IMAGES(CORVANE_DECLARE_IMAGE_GETTER)
#undef CORVANE_DECLARE_IMAGE_GETTER
