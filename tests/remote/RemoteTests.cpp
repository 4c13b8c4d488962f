/*
 * Keeps the factory list in a function-local static, so it exists before the first registration.
 */
#include "tests/remote/RemoteTests.h"

QList<std::function<QObject *()>> &RemoteTestFactories()
{
    static QList<std::function<QObject *()>> factories;
    return factories;
}
