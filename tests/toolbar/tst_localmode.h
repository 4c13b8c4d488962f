/*
 * Qt Test runs these slots itself, feeding each test row by row where it has a _data partner.
 */
#pragma once

#include <QObject>

class TestLocalMode : public QObject {
    Q_OBJECT

private slots:
    void leavingLocalMode_data();
    void leavingLocalMode();
    void permanentConnectionOffer_data();
    void permanentConnectionOffer();
    void offerDuringAnExchangeLeavesItsPort();
    void switchOffOffer_data();
    void switchOffOffer();
};
