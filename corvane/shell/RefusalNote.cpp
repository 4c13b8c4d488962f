#include "corvane/shell/RefusalNote.h"

#include <QLabel>
#include <QProgressBar>

RefusalNote::RefusalNote(QLabel *prompt, QProgressBar *bar) : m_prompt(prompt), m_bar(bar) {}

void RefusalNote::Say(const QString &text)
{
    if (m_bar && m_bar->isVisible()) {
        if (!m_overBar) {
            m_overBar = new QLabel(m_bar);
            m_overBar->setAlignment(Qt::AlignCenter);
            m_overBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_overBar->setText(text);
        m_overBar->setGeometry(m_bar->rect());
        m_overBar->show();
        m_overBar->raise();
        // Seen at once, also inside a wait that runs few events.
        m_overBar->repaint();
        return;
    }
    if (!m_prompt)
        return;
    if (!m_onPrompt)
        m_promptBefore = m_prompt->text();
    m_onPrompt = true;
    m_said = text;
    m_prompt->setText(text);
}

void RefusalNote::End()
{
    if (m_overBar)
        m_overBar->hide();
    if (!m_onPrompt)
        return;
    m_onPrompt = false;
    if (m_prompt && m_prompt->text() == m_said)
        m_prompt->setText(m_promptBefore);
}
