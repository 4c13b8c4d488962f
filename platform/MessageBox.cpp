/*
 * Puts up modal boxes through QMessageBox, or in test mode answers them from a queue with no
 * dialog at all. Show turns the button set into an ordered list of answers, and that list settles
 * the default button, the captions and the way a click is mapped back to an Answer. The queue, the
 * recorded texts and the beep count sit in one state object behind the static functions, so what
 * one test sets stays until it is changed or cleared.
 */
#include "platform/MessageBox.h"

#include "platform/DialogPlacement.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>

namespace platform {

namespace {

struct MessageBoxState {
    bool testMode = false;
    QQueue<MessageBox::Answer> answers;
    QStringList shown;
    int beeps = 0;
    std::function<void(const QString &)> whileShown;
};

MessageBoxState &state()
{
    static MessageBoxState s;
    return s;
}

// A box takes its final size only as it is shown, from its text, icon and
// buttons: it is placed over its owner after that, before it appears.
class OwnedMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        PlaceOver(this, parentWidget() ? parentWidget()->window() : nullptr);
    }
};

QMessageBox::StandardButton standardOf(MessageBox::Answer answer)
{
    switch (answer) {
    case MessageBox::Ok: return QMessageBox::Ok;
    case MessageBox::Cancel: return QMessageBox::Cancel;
    case MessageBox::Yes: return QMessageBox::Yes;
    case MessageBox::No: return QMessageBox::No;
    case MessageBox::Abort: return QMessageBox::Abort;
    case MessageBox::Retry: return QMessageBox::Retry;
    case MessageBox::Ignore: return QMessageBox::Ignore;
    }
    // Reached only by a value outside the enum, since each Answer has its case above.
    return QMessageBox::Ok;
}

} // namespace

// The order matters: defaultIndex and buttonTexts in Show count along this list, so index 1 of
// YesNoCancel is No.
QList<MessageBox::Answer> MessageBox::answersOf(Buttons buttons)
{
    switch (buttons) {
    case OkOnly: return {Ok};
    case OkCancel: return {Ok, Cancel};
    case YesNo: return {Yes, No};
    case YesNoCancel: return {Yes, No, Cancel};
    case AbortRetryIgnore: return {Abort, Retry, Ignore};
    case RetryCancel: return {Retry, Cancel};
    }
    return {Ok};
}

MessageBox::Answer MessageBox::Show(const QString &text, Buttons buttons, const QString &title, Icon icon,
                                    QWidget *parent, int defaultIndex, const QStringList &buttonTexts)
{
    const QList<Answer> choices = answersOf(buttons);
    // An index outside the list, negative ones included, gives the first button: for YesNo, 1
    // gives No but 2 gives Yes.
    const Answer fallback = choices.value(defaultIndex, choices.first());
    MessageBoxState &s = state();
    if (s.testMode) {
        s.shown.append(text);
        if (s.whileShown) {
            const auto action = s.whileShown; // it may replace itself
            action(text);
        }
        // Looked at only after the action has run, so the action can still queue the answer for
        // this very box.
        if (s.answers.isEmpty())
            return fallback;
        return s.answers.dequeue();
    }

    // Owned by its window, the box opens centred over it and wholly on the
    // screen.
    OwnedMessageBox box(OwnerWindow(parent));
    box.setText(text);
    box.setWindowTitle(title.isEmpty() ? QApplication::applicationDisplayName() : title);
    switch (icon) {
    case NoIcon: box.setIcon(QMessageBox::NoIcon); break;
    case Information: box.setIcon(QMessageBox::Information); break;
    case Warning: box.setIcon(QMessageBox::Warning); break;
    case Critical: box.setIcon(QMessageBox::Critical); break;
    case Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons standard;
    for (Answer a : choices)
        standard |= standardOf(a);
    box.setStandardButtons(standard);
    // Captions go by place in the button set, not by where the style puts the buttons. A shorter
    // list leaves the remaining buttons their standard captions, and surplus texts are ignored.
    for (int i = 0; i < choices.size() && i < buttonTexts.size(); ++i) {
        if (QAbstractButton *button = box.button(standardOf(choices.at(i))))
            button->setText(buttonTexts.at(i));
    }
    box.setDefaultButton(standardOf(fallback));
    box.exec();
    // Without a clicked button this is NoButton, which matches no choice, so the loop falls
    // through: YesNo then gives No, AbortRetryIgnore gives Ignore.
    const auto clicked = box.standardButton(box.clickedButton());
    for (Answer a : choices) {
        if (standardOf(a) == clicked)
            return a;
    }
    // Closed without a button: the escape answer of the box.
    return choices.contains(Cancel) ? Cancel : (choices.contains(No) ? No : choices.last());
}

void MessageBox::setTestMode(bool on) { state().testMode = on; }
bool MessageBox::testMode() { return state().testMode; }
void MessageBox::setNextAnswer(Answer answer) { state().answers.enqueue(answer); }
int MessageBox::pendingAnswers() { return state().answers.size(); }
QStringList MessageBox::shownTexts() { return state().shown; }
QString MessageBox::lastShownText() { return state().shown.isEmpty() ? QString() : state().shown.last(); }

// Leaves the test mode itself as it was.
void MessageBox::clearRecord()
{
    state().shown.clear();
    state().answers.clear();
    state().beeps = 0;
    state().whileShown = nullptr;
}

void MessageBox::setWhileShown(std::function<void(const QString &)> action) { state().whileShown = std::move(action); }

void Beep()
{
    MessageBoxState &s = state();
    // Counted outside test mode too; only the sound depends on the mode.
    ++s.beeps;
    if (!s.testMode)
        QApplication::beep();
}

int BeepCount() { return state().beeps; }
void ResetBeepCount() { state().beeps = 0; }

} // namespace platform
