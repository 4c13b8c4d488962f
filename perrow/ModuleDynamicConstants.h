/*
 * Holds one table of keys and English texts and turns each row into a function declaration. The
 * table takes a row macro X, so the declarations made here and the definitions that look the text
 * up come from the same rows and cannot drift apart. A caller gets a text by calling the function
 * named like its key with a language code, so the language is chosen anew at each call and nothing
 * here remembers it. RegisterTranslations names the table such a lookup can find a translation in,
 * so it belongs before the first getter whose translation matters.
 */
#pragma once

#include <QString>

// The console program's keyed texts: one getter per key, each taking a
// language code and returning the text stored under
// "ModuleDynamicConstants.<key>" for that language, or the English text
// below when no table holds it. A CR in a text is one carriage return.
#define PERROW_KEYED_TEXTS(X) \
    /* Toolbar and dialog prompts, dialog titles, headings */ \
    X(K_TooltipExit, "Exit") \
    X(K_TooltipTerminalBand, "Bands") \
    X(K_TooltipTerminalTone, "Audio Test") \
    X(K_TooltipTerminalClock, "Clock Setting") \
    X(K_TooltipTerminalInfo, "Device Info") \
    X(K_TooltipTerminalLog, "Events Logger (Last 98 Events)") \
    X(K_TooltipTerminalStatus, "Device Status") \
    X(K_TooltipTerminalLastCalls, "Last Calls List") \
    X(K_TooltipTerminalPower, "Device Power OFF") \
    X(K_TooltipTerminalWay, "Geocoding") \
    X(K_TooltipTerminalSpeech, "Generate your voice messages overwriting those that may be present") \
    X(K_TooltipTerminalSIM, "SIM PIN") \
    X(K_TooltipComPort, "Com Port") \
    X(K_TooltipKOpen, "Device Password") \
    X(K_TooltipCancel, "Cancel") \
    X(K_TooltipConfirm, "Confirm") \
    /* Port chooser and context menus */ \
    X(K_ScanComPort, "Scan New COM Port") \
    X(K_ComPortNone, "None") \
    X(K_TerminalCopy, "Copy") \
    X(K_TerminalCopyAll, "Copy All") \
    X(K_TerminalClearAll, "Clear All") \
    X(K_PopupMenuCut, "Cut") \
    X(K_PopupMenuCopy, "Copy") \
    X(K_PopupMenuPaste, "Paste") \
    /* Terminal listings, sound test and band dialog */ \
    X(K_TerminalMissingCalls, "List of calls closed by device") \
    X(K_TerminalReceivedCalls, "List of calls closed by caller") \
    X(K_TerminalBuzzer, "Buzzer") \
    X(K_TerminalSpeaker, "Speaker\r") \
    X(K_TerminalTone, "Tone") \
    X(K_TerminalShortBeep, "Short Beep") \
    X(K_TerminalLongBeep, "Long Beep") \
    X(K_TerminalMelody, "Melody") \
    X(K_BandWarning, "New setting will take place at next power-on") \
    /* Labels of the device information report */ \
    X(K_InfoAppVersion, "Application Version:") \
    X(K_InfoDevCode, "Device Name:") \
    X(K_InfoAppDOP, "Device Date of Production:") \
    X(K_InfoDevNote, "Device Note:") \
    X(K_InfoRevision, "Module Revision Identification:") \
    X(K_InfoMVerSW, "Module SW Version:") \
    X(K_InfoMVerHW, "Module HW version:") \
    X(K_InfoMDOP, "Module Date of Production (W/Y):") \
    X(K_InfoIMEI, "Product Serial Number (IMEI):") \
    X(K_InfoMSN, "Module Serial Number:") \
    X(K_InfoWebID, "WEB ID:") \
    X(K_InfoNetGSM, "GSM network registration status:") \
    X(K_InfoSignal, "Signal Quality:") \
    X(K_InfoOperator, "Operator Selection:") \
    X(K_InfoNetGPRS, "GPRS network registration status:") \
    X(K_InfoSCA, "Service Center Address:") \
    X(K_InfoSIMCapability, "SIM Capability:") \
    X(K_InfoIMSI, "International Mobile Subscriber Identity (IMSI):") \
    X(K_InfoCCID, "CCID:") \
    X(K_InfoClock, "Date and time of the device:") \
    X(K_InfoMainSupplyTime, "Main Supply Time (Days, Hours, Minutes):") \
    X(K_InfoBatteryTime, "Battery Time (Days, Hours, Minutes):") \
    /* Registration, signal, SIM and day words */ \
    X(K_InfoNetNoReg, "Not registered") \
    X(K_InfoNetHome, "Registered. Home Network") \
    X(K_InfoNetSearch, "Not registered, searching for a new operator to register to") \
    X(K_InfoNetDenied, "Registration Denied") \
    X(K_InfoNetRoaming, "Registered. Roaming") \
    X(K_InfoNetUnknown, "Unknown") \
    X(K_InfoSigBad, "Bad") \
    X(K_InfoSigPoor, "Poor") \
    X(K_InfoSigMedium, "Medium") \
    X(K_InfoSigGood, "Good") \
    X(K_InfoSigExcellent, "Excellent") \
    X(K_InfoSigNotDetect, "Not Detectable") \
    X(K_InfoSIMabsent, "SIM Absent") \
    X(K_DayMonday, "Monday") \
    X(K_DayTuesday, "Tuesday") \
    X(K_DayWednesday, "Wednesday") \
    X(K_DayThursday, "Thursday") \
    X(K_DayFriday, "Friday") \
    X(K_DaySaturday, "Saturday") \
    X(K_DaySunday, "Sunday") \
    /* SIM PIN texts */ \
    X(K_EnableSimVerify, "Enable SIM PIN protection") \
    X(K_NewPIN, "New PIN") \
    X(K_SimPinChangedOK, "SIM PIN OK") \
    X(K_SimPinChangedKO, "SIM PIN ERROR") \
    X(K_SimPinAttempt, "PIN Remaining Attempt:") \
    X(K_SimPukAttempt, "REMAINING ATTEMPTS.\rThen the SIM card will be permanently deactivated.") \
    /* Messages and questions */ \
    X(K_ErrorCantOpenComPort, "Unable to open the local port or device is not connected") \
    X(K_ErrorComTimeout, "TIMEOUT") \
    X(K_ErrorComPort, "Local Port Error") \
    X(K_AreYouSure, "Are You Sure?") \
    X(K_ErrorNotGenuine, "The connected device is not genuine.") \
    X(K_WindowsOnly, "Available only on Windows systems") \
    X(K_TerminalPowerOFF, "Would you TURN OFF the unit?\rWARNING: This unit will be inoperative until you remove the power supply!") \
    X(K_VarnoOffFail, "Turning off the device fails") \
    X(K_IllegalOperation, "LOST CONNECTION. \rThe device may have been left accessible to anyone.") \
    X(K_ErrorSimMissing, "SIM Missing") \
    X(K_ErrorWrongPin, "Wrong password!\rWARNING:\rAfter 20 consecutive attempts using a wrong password the console will be permanently blocked.") \
    X(K_ErrorPermanentlyLocked, "A wrong password has been entered 20 times to protect sensitive data the console interface is permanently locked") \
    /* A file of the program that is there but is not read, and why */ \
    X(K_ErrorProgramFileNotRead, "A file of the program could not be read; the program goes on without it.") \
    X(K_ErrorFileNotRegular, "It is not a regular file (a folder, a pipe or a device).") \
    X(K_ErrorFileTooLarge, "It is larger than 16 MiB.") \
    X(K_InfoDeviceStillAnswering, "The device is still answering: close the program when it has finished.")

namespace ModuleDynamicConstants {

// Turns a row into a declaration and leaves its English text unused: X(K_ComPortNone, "None")
// becomes QString K_ComPortNone(const QString &language). The semicolon belongs to this macro
// because the rows follow one another without a separator. A new text needs only a new row, with a
// backslash at the end of each row but the last. Notes between the rows must stay block comments,
// since a line comment would run on over the backslash and swallow the rows below it. The English
// text has to be a plain string literal, because the definition wraps it in QStringLiteral.
#define PERROW_DECLARE_KEYED_TEXT(key, english) QString key(const QString &language);
// The table is expanded inside the namespace, so these declarations and the definitions name the
// same functions. A key is more than a function name: the definition also builds the lookup name
// from it, so K_TerminalCopy is looked up as "ModuleDynamicConstants.K_TerminalCopy". Renaming a
// key therefore cuts it off from a translation stored under the old name, and the English text
// appears instead without a compile error. The row macro is undefined right after use to keep it
// out of the including files, while PERROW_KEYED_TEXTS stays defined because the definitions
// expand it again.
PERROW_KEYED_TEXTS(PERROW_DECLARE_KEYED_TEXT)
#undef PERROW_DECLARE_KEYED_TEXT

// Where the program's translation tables lie; registered once at start-up.
void RegisterTranslations();

} // namespace ModuleDynamicConstants
