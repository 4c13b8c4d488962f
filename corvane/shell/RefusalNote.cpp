#include "corvane/shell/RefusalNote.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>

namespace {

// The smallest pixel size a note over the bar is set in to fit it.
constexpr int SmallestNotePixels = 8;

// The note's font: the bar's own, or a smaller size of it where the text
// would not fit the bar's width on one line (a narrow bar, a long
// translation).
QFont NoteFontFor(const QWidget *bar, const QString &text)
{
    QFont font = bar->font();
    const int room = bar->width() - 4;
    int pixels = QFontInfo(font).pixelSize();
    while (pixels > SmallestNotePixels && QFontMetrics(font).horizontalAdvance(text) > room) {
        --pixels;
        font.setPixelSize(pixels);
    }
    return font;
}

} // namespace

RefusalNote::RefusalNote(QLabel *prompt, QProgressBar *bar) : m_prompt(prompt), m_bar(bar) {}

void RefusalNote::Say(const QString &text)
{
    if (m_bar && m_bar->isVisible()) {
        if (!m_overBar) {
            m_overBar = new QLabel(m_bar);
            m_overBar->setAlignment(Qt::AlignCenter);
            m_overBar->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        m_overBar->setFont(NoteFontFor(m_bar, text));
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
    // What the prompt line shows now, unless it still carries our own note:
    // the pointer may have moved on between two refusals of one exchange,
    // and the button it rests on now has written its own text since.
    if (!m_onPrompt || m_prompt->text() != m_said)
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
