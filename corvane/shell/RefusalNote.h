#pragma once

#include <QPointer>
#include <QString>

class QLabel;
class QProgressBar;

// Why a press or a close was refused, said where the user looks: over the
// progress bar while that stands in place of the prompt line (in a smaller
// size of the bar's font where the bar is too narrow for it), else on the
// prompt line. End takes the note away; the prompt line then shows again
// what was last written there other than a note (the text of the control
// under the pointer, or the default prompt), unless something else has been
// written there since the last note.
class RefusalNote {
public:
    RefusalNote(QLabel *prompt, QProgressBar *bar);

    void Say(const QString &text);
    void End();

private:
    QPointer<QLabel> m_prompt;
    QPointer<QProgressBar> m_bar;
    // Over the bar, made when first needed.
    QPointer<QLabel> m_overBar;
    // While the prompt line carries a note: what it said before, and the
    // note it carries.
    bool m_onPrompt = false;
    QString m_promptBefore;
    QString m_said;
};
