#include "tests/support/LeftOpen.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace testsupport {

namespace {

// A window as a failure message names it: its class, name and title.
QString Described(const QWidget *window)
{
    QString text = QString::fromLatin1(window->metaObject()->className());
    if (!window->objectName().isEmpty())
        text += QLatin1Char(' ') + window->objectName();
    if (!window->windowTitle().isEmpty())
        text += QStringLiteral(" \"") + window->windowTitle() + QLatin1Char('"');
    return text;
}

void EndByForce(QWidget *window)
{
    if (auto *dialog = qobject_cast<QDialog *>(window))
        dialog->done(QDialog::Rejected);
    else
        window->hide();
}

// Closes every popup menu that stands open; what it closed.
QStringList ClosePopups()
{
    QStringList closed;
    // A popup that will not go is ended by force; the bound is for one
    // that opens another as it goes.
    for (int round = 0; round < 20; ++round) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        closed << Described(popup);
        popup->close();
        if (popup == QApplication::activePopupWidget())
            popup->hide();
    }
    return closed;
}

} // namespace

QStringList CloseWindowsLeftOpen(const QList<const QWidget *> &kept, const std::function<bool()> &busy, int waitMs)
{
    QStringList closed = ClosePopups();
    const auto leftOpen = [&kept] {
        QList<QPointer<QWidget>> windows;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->isVisible() && !kept.contains(top) && !(top->windowType() == Qt::Popup)
                && !(top->windowType() == Qt::ToolTip))
                windows << top;
        }
        return windows;
    };
    // One that goes may leave another shown in its place (a question on
    // the close): a few rounds, each window closed the way the user would.
    for (int round = 0; round < 5; ++round) {
        const QList<QPointer<QWidget>> windows = leftOpen();
        if (windows.isEmpty())
            break;
        for (const QPointer<QWidget> &window : windows) {
            if (!window || !window->isVisible())
                continue;
            closed << Described(window);
            if (busy && busy())
                (void)QTest::qWaitFor([&busy] { return !busy(); }, waitMs);
            if (window->close())
                continue;
            // A close refused while busy is done once the exchange has ended.
            if (!QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, waitMs))
                EndByForce(window);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Deleted on their close: gone now, so that the next test makes them anew.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return closed;
}

QString EndModalWindow()
{
    const QStringList popups = ClosePopups();
    if (!popups.isEmpty())
        return popups.join(QStringLiteral(", "));
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal)
        return QString();
    const QString ended = Described(modal);
    EndByForce(modal);
    return ended;
}

CaseTimeLimit::CaseTimeLimit(int limitMs) : m_limitMs(limitMs)
{
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { overrun(); });
    m_timer.start(limitMs);
}

void CaseTimeLimit::overrun()
{
    const QString ended = EndModalWindow();
    if (!m_overrun) {
        m_overrun = true;
        const QString message = QStringLiteral("still running after %1 s").arg(m_limitMs / 1000)
                                + (ended.isEmpty() ? QString() : QStringLiteral(", waiting in %1, which was ended").arg(ended));
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    }
    // Ending one modal window may bring up the next.
    m_timer.start(200);
}

} // namespace testsupport
