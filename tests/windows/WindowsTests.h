/*
 * Test classes add a factory during static initialization; main later builds and runs them one by
 * one.
 */
#pragma once

#include <QList>
#include <QObject>
#include <functional>

QList<std::function<QObject *()>> &WindowsTestFactories();

#define WINDOWS_TEST(Class)                                                                                           \
    static const bool Class##Registered = (WindowsTestFactories().append([] { return new Class; }), true);
