#include "tests/support/LeftOpen.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>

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

// Ends the popup menu or the modal window that stands open: closed as the
// user would, or, when it refuses, a dialog by its done(), so that its
// exec() returns.
void EndModalWindow()
{
    if (!ClosePopups().isEmpty())
        return;
    const QPointer<QWidget> modal = QApplication::activeModalWidget();
    if (modal && !modal->close() && modal && modal->isVisible())
        EndByForce(modal);
}

} // namespace

QStringList CloseWindowsLeftOpen(const QList<const QWidget *> &kept, const std::function<bool()> &busy, int waitMs)
{
    QStringList closed = ClosePopups();
    const auto leftOpen = [&kept] {
        QList<QPointer<QWidget>> windows;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            const bool popupOrTip = top->windowType() == Qt::Popup || top->windowType() == Qt::ToolTip;
            if (top->isVisible() && !popupOrTip && !kept.contains(top))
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

int &ModalWaitLimitMs()
{
    static int limit = 30000;
    return limit;
}

void WatchModalWaits()
{
    struct Watched {
        QPointer<QWidget> window;
        QElapsedTimer since;
    };
    auto watched = std::make_shared<Watched>();
    auto *timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [watched] {
        // A program without widgets has no such windows.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
            return;
        QWidget *open = QApplication::activePopupWidget();
        if (!open)
            open = QApplication::activeModalWidget();
        if (open != watched->window) {
            watched->window = open;
            watched->since.start();
            return;
        }
        if (!open || watched->since.elapsed() < ModalWaitLimitMs())
            return;
        const QString message = QStringLiteral("%1 stood open for %2 s without an answer, and was ended")
                                    .arg(Described(open))
                                    .arg(watched->since.elapsed() / 1000);
        watched->window = nullptr;
        if (QTest::currentTestFunction())
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        else
            qWarning("%s", qPrintable(message));
        EndModalWindow();
    });
    timer->start(250);
}

} // namespace testsupport
