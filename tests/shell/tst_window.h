#pragma once

#include <QObject>

// The main window's frame, its open and close sequences, the start-mode
// label, the label fitting, the debug window, the menu bar and the HTTP
// client control.
class TestShellWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void frameRightAfterCreation();
    void locksFollowTheWindowSize();
    void sizeLimitsBoundTheProgramsSizes();
    void pagesAreBuiltWhenFirstNeeded();
    void oneMainWindow();
    void openWithoutFiles();
    void openBounds_data();
    void openBounds();
    void openStartMode_data();
    void openStartMode();
    void openKeepsTextValuesAsWritten();
    void openBrandingAndBetaMark();
    void startModeLabelToggles();
    void startModeLabelWideText();
    void unitWidthFits();
    void unitWidthCuts_data();
    void unitWidthCuts();
    void unitWidthEndsWhenTextIsUsedUp();
    void unitWidthIgnoresBold();
    void movedAndActivated();
    void closeRefusedWhileBusy();
    void closeAsksAboutPendingEdit();
    void closeWritesPreferences();
    void closeWritesTheStartModeInEveryLanguage_data();
    void closeWritesTheStartModeInEveryLanguage();
    void debugWindow();
    void debugWindowMenuAndKeys();
    void menuBar();
    void menuBarStandsAboveTheContent();
    void httpSocketAnswersAndErrors();
};
