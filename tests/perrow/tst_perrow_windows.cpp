// The console program's windows as a user meets them: every dialog opens
// over the console window, wholly on the screen and below its menu bar, and
// Qt's own texts (the standard buttons, the stock context menus) come in the
// language of the program's texts.
#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowAudioTest.h"
#include "perrow/WindowBand.h"
#include "perrow/WindowKopen.h"
#include "perrow/WindowPINPUK.h"
#include "perrow/WindowSIM.h"
#include "perrow/WindowTerminal.h"

#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Headless.h"
#include "tests/support/WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using namespace ConsoleModule;
using platform::MessageBox;

class TestPerrowWindows : public QObject {
    Q_OBJECT

    static QString preferencesPath()
    {
        // Corvane's preferences, in the folder above the console program's.
        return QDir(platform::ProgramFolder()).absoluteFilePath(QStringLiteral("../preferences.vqr"));
    }

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        MessageBox::setTestMode(true);
        ModuleDynamicConstants::RegisterTranslations();
    }

    void cleanup()
    {
        MessageBox::setTestMode(true);
        QFile::remove(preferencesPath());
        platform::InstallToolkitTranslations(QStringLiteral("en"));
    }

    void dialogsOpenOverTheConsoleWindow_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<int>("corner");
        for (const char *name : {"sound test", "band selection", "console password", "PIN/PUK entry", "SIM PIN change",
                                 "message box"}) {
            for (const auto &corner : testsupport::ScreenCorners())
                QTest::newRow(qPrintable(QStringLiteral("%1, console at the %2").arg(QLatin1String(name), corner.second)))
                    << QString::fromLatin1(name) << int(corner.first);
        }
    }

    void dialogsOpenOverTheConsoleWindow()
    {
        QFETCH(QString, dialog);
        QFETCH(int, corner);
        resetForTests();
        App_Event_Open();
        WindowTerminal *window = WindowTerminalInstance();
        window->show();
        QVERIFY(window->menuBar()->isVisible());
        const QRect available = window->screen()->availableGeometry();
        // Without a window manager the console stands at the screen's top
        // left corner; a user may move it to any other.
        window->move(testsupport::PlaceInCorner(testsupport::ScreenCorner(corner), available,
                                                window->frameGeometry().size()));
        QCoreApplication::processEvents();

        QString fault = QStringLiteral("never opened");
        if (dialog == QLatin1String("message box")) {
            MessageBox::setTestMode(false);
            testsupport::WithModalDialog(
                [window] { MessageBox::Show(QStringLiteral("Sure?"), MessageBox::YesNo, AppTitle, MessageBox::Question, window); },
                [&](QWidget *box) { fault = testsupport::PlacementFault(box, window); });
            MessageBox::setTestMode(true);
        } else {
            const QMap<QString, std::function<QWidget *()>> make = {
                {QStringLiteral("sound test"), [] { return WindowAudioTestInstance(); }},
                {QStringLiteral("band selection"), [] { return WindowBandInstance(); }},
                {QStringLiteral("console password"), [window] { return new WindowKopen(window); }},
                {QStringLiteral("PIN/PUK entry"), [] { return WindowPINPUKInstance(); }},
                {QStringLiteral("SIM PIN change"), [window] { return new WindowSIM(window); }},
            };
            QWidget *shown = make.value(dialog)();
            shown->show();
            fault = testsupport::PlacementFault(shown, window);
            shown->hide();
            delete shown;
        }
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The console window has no window of its own program to stand over:
    // it opens centred on the screen, wholly on it, not at the corner where
    // a plain X server would put it.
    void consoleOpensCentredOnTheScreen()
    {
        resetForTests();
        App_Event_Open();
        if (HasWindowTerminal())
            delete WindowTerminalInstance();
        WindowTerminal *window = WindowTerminalInstance();
        window->show();
        QCoreApplication::processEvents();
        const QRect available = window->screen()->availableGeometry();
        const QRect outer = window->frameGeometry();
        QVERIFY2(available.contains(outer), qPrintable(QStringLiteral("console at %1,%2").arg(outer.x()).arg(outer.y())));
        QVERIFY(qAbs(outer.center().x() - available.center().x()) <= 1);
        QVERIFY(qAbs(outer.center().y() - available.center().y()) <= 1);
    }

    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<QByteArray>("preferences");
        QTest::addColumn<QStringList>("yesNo");
        QTest::addColumn<QString>("undo");
        QTest::newRow("Italian") << QByteArray("Language=it\n") << QStringList({"Sì", "No"}) << "Annulla";
        QTest::newRow("English") << QByteArray("Language=en\n") << QStringList({"Yes", "No"}) << "Undo";
        // A code the console program has no texts for leaves its texts, and
        // Qt's, English on an English platform.
        QTest::newRow("Polish, not the console's") << QByteArray("Language=pl\n") << QStringList({"Yes", "No"})
                                                   << "Undo";
    }

    // The power-off question's buttons and the stock context menu of the SIM
    // PIN change window's fields.
    void qtTextsFollowTheLanguage()
    {
        QFETCH(QByteArray, preferences);
        QFETCH(QStringList, yesNo);
        QFile file(preferencesPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(preferences);
        file.close();
        resetForTests();
        App_Event_Open();
        const auto plain = [](QString text) { return text.remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0); };

        QStringList shown;
        MessageBox::setTestMode(false);
        const bool came = testsupport::WithModalDialog(
            [] {
                MessageBox::Show(ModuleDynamicConstants::K_TerminalPowerOFF(Language), MessageBox::YesNo, AppTitle,
                                 MessageBox::Question);
            },
            [&](QWidget *dialog) {
                auto *box = qobject_cast<QMessageBox *>(dialog);
                if (!box)
                    return;
                for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
                    shown << plain(box->button(button)->text());
            });
        MessageBox::setTestMode(true);
        QVERIFY(came);
        QCOMPARE(shown, yesNo);

        WindowSIM sim(WindowTerminalInstance());
        auto *field = sim.findChild<QLineEdit *>();
        QVERIFY(field);
        std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
        QVERIFY(!menu->actions().isEmpty());
        QTEST(plain(menu->actions().first()->text()), "undo");
    }
};

QTEST_MAIN(TestPerrowWindows)
#include "tst_perrow_windows.moc"
