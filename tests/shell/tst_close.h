#pragma once

#include <QObject>

// What the open sequence takes from the DeviceConfig folder, and the close
// sequence's questions and its closing commands to a device in Local mode.
class TestShellOpenClose : public QObject {
    Q_OBJECT
private slots:
    void openModelNames();
    void openCommandCatalog();
    void openCatalogMissingOrEmpty();
    void openForeignAddressHidesCommandHelp();
    void closeSaveQuestion_data();
    void closeSaveQuestion();
    void closeDiscardQuestionComesFirst();
    void closeLocalCommands_data();
    void closeLocalCommands();
    void closeLocalWithoutUsablePort_data();
    void closeLocalWithoutUsablePort();
    void closeLeavesRefusedPreferences_data();
    void closeLeavesRefusedPreferences();
    void closeTellsOfUnwritablePreferences();
};
