// Pastes into the limited fields of the device and remote windows, by each
// way a paste arrives: a full field takes nothing and beeps, a field with
// one place left takes one character and beeps.
#include "corvane/device/WindowKopen.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/device/WindowPINPUK.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/WindowMain.h"
#include "platform/MessageBox.h"
#include "tests/remote/RemoteFixture.h"
#include "tests/support/FormProbes.h"
#include "tests/remote/RemoteTests.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>

using namespace MainModule;

// Tries 6 fields by 4 ways of pasting, with no place and with one place left: 48 rows. They share
// one fixture and its windows, so each row sets its own field text, clipboard and beep count and
// hides its window at the end.
class TestFieldPastes : public QObject {
    Q_OBJECT
private slots:
    // Made here and not with the test object, because the fixture opens the main window and should
    // last just for this class's run.
    void initTestCase() { m_fixture = std::make_unique<RemoteFixture>(); }
    void cleanupTestCase() { m_fixture.reset(); }

    void pasteStopsAtTheLimit_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("room");
        const QStringList fields = {"Local password", "console password", "PIN", "PUK", "remote Web ID",
                                    "remote password"};
        const QStringList ways = {"menu", "Ctrl+V", "Shift+Insert", "drop"};
        for (const QString &field : fields) {
            for (const QString &way : ways) {
                for (int room : {0, 1}) {
                    const QByteArray name = (field + ", " + way + ", room " + QString::number(room)).toUtf8();
                    QTest::newRow(name.constData()) << field << way << room;
                }
            }
        }
    }

    void pasteStopsAtTheLimit()
    {
        QFETCH(QString, field);
        QFETCH(QString, way);
        QFETCH(int, room);
        QPointer<QWidget> window;
        QLineEdit *target = nullptr;
        if (field == QLatin1String("Local password")) {
            WindowLocal *local = WindowLocalInstance();
            window = local;
            target = local->TextFieldKOpen();
        } else if (field == QLatin1String("console password")) {
            auto *prompt = new WindowKopen(WindowMainInstance());
            window = prompt;
            target = prompt->TextFieldKOpen();
        } else if (field == QLatin1String("PIN") || field == QLatin1String("PUK")) {
            // The request is set before the window is fetched; the check of isEnabled below
            // depends on the field taking input in this state.
            PinPukRequest = QStringLiteral("2");
            WindowPINPUK *pinPuk = WindowPINPUKInstance();
            window = pinPuk;
            target = field == QLatin1String("PIN") ? pinPuk->SimTFPIN() : pinPuk->SimTFPUK();
        } else {
            // The request is set before the activate event, which is called by hand so that the
            // window is prepared even if it has been shown before.
            WindowMainInstance()->RequestOpening = QStringLiteral("Download");
            WindowRemote *remote = WindowRemoteInstance();
            remote->Event_Activate();
            window = remote;
            target = field == QLatin1String("remote Web ID") ? remote->TextFieldWebID() : remote->TextFieldKOpen();
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(target->isEnabled());
        // Filled from the field's own maxLength, so the test follows a changed limit. With a limit
        // of 8 and room 1 the field holds seven 1s, and of the pasted 23 the 2 alone still fits.
        const QString before(target->maxLength() - room, QLatin1Char('1'));
        target->setText(before);
        target->setCursorPosition(int(before.size()));
        QGuiApplication::clipboard()->setText(QStringLiteral("23"));
        // Reset after setText and directly before the paste, so that just the paste's beeps are
        // counted.
        platform::ResetBeepCount();

        if (way == QLatin1String("menu"))
            QVERIFY(testsupport::PasteFromMenu(target));
        else if (way == QLatin1String("Ctrl+V"))
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        else if (way == QLatin1String("Shift+Insert"))
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        else
            QVERIFY(testsupport::DropText(target, QStringLiteral("23")));

        // The pasted digits differ from the filling, which shows that the first character was
        // taken and not the last.
        QCOMPARE(target->text(), room == 0 ? before : before + QLatin1Char('2'));
        // One beep for the whole paste, not one for each character refused: with room 0 two
        // characters are turned away.
        QCOMPARE(platform::BeepCount(), 1);
        QGuiApplication::clipboard()->clear();
        window->hide();
        // Deletion is deferred because events for the window may still be queued.
        if (qobject_cast<CodeWindowFrame *>(window.data()))
            window->deleteLater();
        // Runs the event loop once, so that the deferred deletion takes place before the next row
        // opens its window.
        QTest::qWait(0);
    }

private:
    std::unique_ptr<RemoteFixture> m_fixture;
};

REMOTE_TEST(TestFieldPastes)
#include "tst_fieldpastes.moc"
