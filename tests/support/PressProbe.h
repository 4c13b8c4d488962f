#pragma once

#include "platform/MessageBox.h"
#include "tests/support/WhenReady.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <utility>

namespace testsupport {

// Presses a control once, as soon as ready() holds (an exchange under way,
// say), as the user would: the pointer enters it first, so that the prompt
// line shows the control's own text, then clicks it. Notes what the press
// did: the boxes it asked, the beeps it sounded and what the prompt line
// said right after it. afterPress then runs (ending the exchange early,
// say).
class PressWhenReady {
public:
    PressWhenReady(std::function<bool()> ready, QWidget *control, const QLabel *prompt,
                   Qt::KeyboardModifiers modifiers = Qt::NoModifier, std::function<void()> afterPress = {})
        : m_watch(std::move(ready), [this, control, prompt, modifiers, afterPress = std::move(afterPress)] {
              pressed = true;
              QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
              QCoreApplication::sendEvent(control, &enter);
              ownPrompt = prompt->text();
              const int beepsBefore = platform::BeepCount();
              const int shownBefore = int(platform::MessageBox::shownTexts().size());
              QTest::mouseClick(control, Qt::LeftButton, modifiers, QPoint(5, 5));
              questions = int(platform::MessageBox::shownTexts().size()) - shownBefore;
              beeps = platform::BeepCount() - beepsBefore;
              promptAfterPress = prompt->text();
              if (afterPress)
                  afterPress();
          })
    {
    }

    bool pressed = false;
    QString ownPrompt;
    QString promptAfterPress;
    int questions = -1;
    int beeps = -1;

private:
    WhenReady m_watch;
};

} // namespace testsupport
