#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace platform {

// Modal message boxes. Tests switch on the test mode: then no dialog is ever
// shown, each box takes the next scripted answer (or its default button when
// none is queued) and the texts shown are recorded.
class MessageBox {
public:
    enum Answer { Ok, Cancel, Yes, No, Abort, Retry, Ignore };
    enum Buttons { OkOnly, OkCancel, YesNo, YesNoCancel, AbortRetryIgnore, RetryCancel };
    enum Icon { NoIcon, Information, Warning, Critical, Question };

    // Shows text with the given buttons over parent's window (without one,
    // over the window the program is working in); the first button is the default
    // unless defaultAnswer names another one of them. buttonTexts, when
    // given, are the buttons' captions in the order of the button set.
    static Answer Show(const QString &text, Buttons buttons = OkOnly, const QString &title = QString(),
                       Icon icon = NoIcon, QWidget *parent = nullptr, int defaultIndex = 0,
                       const QStringList &buttonTexts = {});

    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(Answer answer);
    static int pendingAnswers();
    static QStringList shownTexts();
    static QString lastShownText();
    static void clearRecord();
    // In test mode, runs with each box's text while that box stands open,
    // before it takes its answer: what happens meanwhile in a real box's
    // wait (events running, a device going away) is done here. Cleared by
    // clearRecord.
    static void setWhileShown(std::function<void(const QString &text)> action);

    static QList<Answer> answersOf(Buttons buttons);
};

// The system's alert sound; counted in test mode instead of sounding.
void Beep();
int BeepCount();
void ResetBeepCount();

} // namespace platform
