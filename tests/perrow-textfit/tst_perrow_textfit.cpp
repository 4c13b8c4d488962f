/*
 * Opens the console's main window and its dialogs in each supported language and gathers the texts
 * that are cut off by their controls. Each language is one data row, which resets the application
 * state, sets the language and then builds the windows. Findings from the windows and from the
 * prompt labels go through collect into one shared list. The list is judged only at the end of the
 * row, so one failure names the cuts of that language together.
 */
#include "tests/textfit/TextFit.h"

#include "perrow/App.h"
#include "perrow/ConsoleModule.h"
#include "perrow/ModuleDynamicConstants.h"
#include "perrow/WindowAudioTest.h"
#include "perrow/WindowBand.h"
#include "perrow/WindowKopen.h"
#include "perrow/WindowPINPUK.h"
#include "perrow/WindowSIM.h"
#include "perrow/WindowTerminal.h"

#include "platform/MessageBox.h"
#include "platform/PictureCache.h"
#include "tests/support/Headless.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QtTest>

using namespace ConsoleModule;

// Every text the console shows in its main window and its dialogs fits its
// control, in each language the console offers.
class TestPerrowTextFit : public QObject {
    Q_OBJECT

    QStringList m_cuts;

    // The place is put in front of the text, so the same cut in two dialogs gives two lines, while
    // one found again in the same place is kept once.
    void collect(const QString &where, const QStringList &found)
    {
        for (const QString &cut : found) {
            const QString line = where + QStringLiteral(": ") + cut;
            if (!m_cuts.contains(line))
                m_cuts << line;
        }
    }

    // A prompt label with each of the texts that the pointer puts in it.
    void collectPrompts(const QString &where, QLabel *prompt, const QStringList &texts)
    {
        for (const QString &text : texts) {
            prompt->setText(text);
            collect(where, textfit::CutTexts(prompt));
        }
        prompt->clear();
    }

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        platform::MessageBox::setTestMode(true);
        // IMAGES_FOLDER has to come from the build as a quoted string, because QStringLiteral
        // accepts only a literal.
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        ModuleDynamicConstants::RegisterTranslations();
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        resetForTests();
        App_Event_Open();
        // Pins the language list before rows are made from it. A third language fails here until
        // the expected list is extended.
        QCOMPARE(SupportedLanguages, QStringList({QStringLiteral("en"), QStringLiteral("it")}));
        for (const QString &code : SupportedLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        testsupport::ResetScriptedDialogs();
        resetForTests();
        App_Event_Open();
        // Set after App_Event_Open, so startup can't replace it, and before a window is built.
        Language = language;
        m_cuts.clear();
        namespace K = ModuleDynamicConstants;

        // The main window, with the texts its toolbar and port list put in
        // its prompt line.
        QPointer<WindowTerminal> window = WindowTerminalInstance();
        window->show();
        // The window speaks the language under test (not the English defaults).
        QCOMPARE(window->LblScanCOM()->text(), K::K_ScanComPort(language));
        // Outside English the translation must differ from the English text; otherwise the
        // comparison above would pass for an untranslated window too.
        QVERIFY(language == QLatin1String("en") || K::K_ScanComPort(language) != K::K_ScanComPort(QStringLiteral("en")));
        collect(QStringLiteral("console"), textfit::CutTextsIn(window));
        QStringList prompts{K::K_TooltipComPort(Language)};
        for (int i = 0; i < 12; ++i)
            prompts << WindowTerminal::PromptText(i);
        collectPrompts(QStringLiteral("console"), window->LabelTerminalPrompt(), prompts);

        const QStringList buttonPrompts{K::K_TooltipCancel(Language), K::K_TooltipConfirm(Language)};
        {
            // The prompt has the main window as parent but lives on the stack, so this block must
            // end before the window is deleted, or the parent would delete it as well.
            WindowKopen prompt(window);
            prompt.show();
            collect(QStringLiteral("password"), textfit::CutTextsIn(&prompt));
            collectPrompts(QStringLiteral("password"), prompt.LblKOpenPrompt(),
                           buttonPrompts + QStringList{K::K_TooltipKOpen(Language)});
            prompt.CloseWindow();
        }
        // The PIN entry and the PUK entry with a new PIN.
        for (const char *mode : {"1", "2"}) {
            // The request is set before the dialog is fetched, and the dialog is deleted after
            // each pass so that mode 2 doesn't meet the one left from mode 1.
            PinPukRequest = QLatin1String(mode);
            QPointer<WindowPINPUK> dialog = WindowPINPUKInstance();
            dialog->show();
            const QString where = QStringLiteral("PIN/PUK ") + QLatin1String(mode);
            collect(where, textfit::CutTextsIn(dialog));
            collectPrompts(where, dialog->LabelSimPrompt(), buttonPrompts);
            dialog->CloseWindow();
            delete dialog;
        }
        PinPukRequest.clear();
        {
            WindowSIM dialog(window);
            dialog.show();
            collect(QStringLiteral("SIM"), textfit::CutTextsIn(&dialog));
            collectPrompts(QStringLiteral("SIM"), dialog.LblSimPrompt(), buttonPrompts);
            dialog.CloseWindow();
        }
        {
            QPointer<WindowBand> dialog = WindowBandInstance();
            dialog->show();
            collect(QStringLiteral("band"), textfit::CutTextsIn(dialog));
            // Stopped before the dialog goes, so that no further tick arrives while it closes.
            dialog->TimerBand()->stop();
            dialog->CloseWindow();
            delete dialog;
        }
        // The sound test names the buzzer only for the model that has one.
        for (const char *model : {"Orvel", "Fenna"}) {
            DeviceTypeReply = QLatin1String(model);
            QPointer<WindowAudioTest> dialog = WindowAudioTestInstance();
            dialog->show();
            collect(QStringLiteral("audio test ") + QLatin1String(model), textfit::CutTextsIn(dialog));
            dialog->CloseWindow();
            delete dialog;
        }
        DeviceTypeReply.clear();

        window->TimerBackground()->stop();
        // Deleted last, after the dialogs that have it as parent.
        delete window;
        QVERIFY2(m_cuts.isEmpty(), qPrintable(m_cuts.join(QLatin1Char('\n'))));
    }
};

// Widgets need a QApplication, which this main creates before initTestCase runs.
QTEST_MAIN(TestPerrowTextFit)
#include "tst_perrow_textfit.moc"
