#pragma once

#include <QObject>

// The files the shell reads and writes: the preferences file, the branding
// file and the command catalog, and the language the application object
// takes from the preferences.
class TestShellFiles : public QObject {
    Q_OBJECT
private slots:
    void parseLine_data();
    void parseLine();
    void leadingNumber_data();
    void leadingNumber();
    void writtenFileHasItsNineLines();
    void writeReplacesTheFileAndReadsBack();
    void writeLeavesAFileThatHoldsTheSameTextAlone();
    void writeGoesOnlyOntoARegularFile();
    void unwritableFileIsToldOfOnceUntilWritten();
    void readAcceptsEveryLineEnd();
    void missingFileReadsNothing();
    void appLanguage_data();
    void appLanguage();
    void appFolderAndSeparator();
    void qtTextsFollowTheLanguage_data();
    void qtTextsFollowTheLanguage();
    void branding_data();
    void branding();
    void catalogLine_data();
    void catalogLine();
    void catalogFileAndMissingCatalog();
    void shippedDeviceConfigFiles();
};
