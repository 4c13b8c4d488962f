/*
 * Declares the Qt Test class for the main toolbar: Qt Test runs its private slots in the order
 * given here, and a slot ending in _data first fills the table of rows for the slot of the same
 * name.
 */
#pragma once

#include <QObject>

class TestMainToolbar : public QObject {
    Q_OBJECT

private slots:
    void pointerPassage_data();
    void pointerPassage();
    void remoteButtonWithoutNetwork_data();
    void remoteButtonWithoutNetwork();
    void remoteButtonBeforeCapacityKnown();
    void busyPageAreaAndDisabledButtons();
    void selectedFaceStaysInModeNone();
    void promptLineOpensEmpty();
    void dispatch_data();
    void dispatch();
    void preamble_data();
    void preamble();
    void beginningAMode_data();
    void beginningAMode();
    void writingToADevice_data();
    void writingToADevice();
    void leavingAMode_data();
    void leavingAMode();
    void fileButtonWithTheFileWindow_data();
    void fileButtonWithTheFileWindow();
};
