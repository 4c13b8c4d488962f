/*
 * Collects test classes through static initialisers that append a factory each, so objects are
 * made later, on demand.
 */
#pragma once

#include <QList>
#include <QObject>
#include <functional>
#include <memory>

QList<std::function<QObject *()>> &RemoteTestFactories();

#define REMOTE_TEST(Class)                                                                                            \
    static const bool Class##Registered = (RemoteTestFactories().append([] { return new Class; }), true);
