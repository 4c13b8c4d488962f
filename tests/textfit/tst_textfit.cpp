#include "tests/textfit/TextFit.h"

#include "corvane/device/WindowKopen.h"
#include "corvane/device/WindowLocal.h"
#include "corvane/device/WindowPINPUK.h"
#include "corvane/pages/common/PageList.h"
#include "corvane/records/DeviceTemplates.h"
#include "corvane/records/MainModule.h"
#include "corvane/remote/WindowRemote.h"
#include "corvane/shell/RefusalNote.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/texts/Translations.h"
#include "corvane/windows/WindowFile.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "corvane/windows/frmCalendar.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"
#include "platform/Startup.h"
#include "tests/support/Headless.h"
#include "tests/support/corvane/MainWindowLeftOpen.h"
#include "tests/support/corvane/NewConfigurationWalk.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Texts that the given size cannot hold in this font, whatever the margins:
// the popup shows the item whole in its open list.
const QStringList knownCuts = {
    QStringLiteral("S<x>: activate below / release above setpoint + safe"),
    // The design text of a label that is hidden whenever its page shows.
    QStringLiteral("Schedule DateTime Hide Copy"),
};

} // namespace

// Every text the program shows in its pages, forms and windows fits its
// control, in each of the program's languages.
class TestTextFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        QApplication::setStyle(platform::NewProgramStyle());
        RegisterTranslationTables();
        platform::PictureCache::SetFolder(QStringLiteral(BUILT_IMAGES));
        QVERIFY(m_folder.isValid());
        // The program folder with the shipped model templates and files.
        const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
        QDir(m_folder.path()).mkpath(QStringLiteral("DeviceConfig"));
        for (const QString &name : shipped.entryList(QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(name), m_folder.filePath(QStringLiteral("DeviceConfig/") + name)));
    }

    // The main window a failed test left open goes, so that the next test
    // opens a new one in its own language.
    void cleanup()
    {
        testsupport::CloseMainWindowLeftOpen();
        platform::SetProgramFolderForTests(QString());
    }

    // The checker itself: a cut label, button and popup item are found at
    // the first pixel too few, and a text that fits exactly passes.
    void checkerFindsCutTexts()
    {
        QWidget window;
        auto *label = new QLabel(QStringLiteral("WWWW"), &window);
        label->setObjectName(QStringLiteral("Tight"));
        const int exact = QFontMetrics(label->font()).horizontalAdvance(label->text());
        label->setGeometry(0, 0, exact, 30);
        QVERIFY2(textfit::CutTexts(label).isEmpty(), qPrintable(textfit::CutTexts(label).join('\n')));
        label->resize(exact - 1, 30);
        QCOMPARE(textfit::CutTexts(label).size(), 1);
        QVERIFY(textfit::CutTexts(label).first().startsWith(QStringLiteral("Tight \"WWWW\"")));

        // Two lines in the height of one.
        label->setText(QStringLiteral("A\nB"));
        label->resize(200, QFontMetrics(label->font()).height());
        QCOMPARE(textfit::CutTexts(label).size(), 1);

        // Wrapped text whose last line falls below the label.
        label->setWordWrap(true);
        label->setText(QStringLiteral("one two three four five six seven eight nine ten"));
        label->resize(60, 2 * QFontMetrics(label->font()).lineSpacing());
        QCOMPARE(textfit::CutTexts(label).size(), 1);
        label->resize(400, 2 * QFontMetrics(label->font()).lineSpacing());
        QVERIFY(textfit::CutTexts(label).isEmpty());

        auto *combo = new QComboBox(&window);
        combo->addItems({QStringLiteral("1"), QStringLiteral("A RATHER LONG ITEM OF THE POPUP")});
        combo->setGeometry(0, 40, 60, 22);
        QCOMPARE(textfit::CutTextsIn(&window).size(), 1);
        QVERIFY(textfit::CutTextsIn(&window).first().contains(QStringLiteral("A RATHER LONG")));

        auto *check = new QCheckBox(QStringLiteral("A CHECK BOX CAPTION"), &window);
        check->setGeometry(0, 70, 40, 20);
        auto *radio = new QRadioButton(QStringLiteral("A RADIO CAPTION"), &window);
        radio->setGeometry(0, 90, 40, 20);
        QCOMPARE(textfit::CutTextsIn(&window).size(), 3);
        check->resize(400, 20);
        radio->resize(400, 20);
        QCOMPARE(textfit::CutTextsIn(&window).size(), 1);
    }

    // Every page's heading in one layout: the title at 20 pixels and the
    // record ID at 25, bold, right aligned, in their places.
    void headingsAreSizedInPixels()
    {
        MainModule::resetForTests();
        auto *window = new WindowMain;
        window->BuildAllPages();
        const struct {
            const char *title;
            const char *index;
            QRect titlePlace;
            QRect indexPlace;
        } headings[] = {
            {"LblGroupSMUserPrompt1", "LblSMUserIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
            {"LblGroupMEUserPrompt1", "LblMEUserIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
            {"LblGroupRecipientPrompt1", "LblRecipientIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
            {"LblGroupSystemPrompt1", "LblSystemIndex", {320, 79, 295, 37}, {699, 79, 76, 37}},
            {"LblGroupChannelsPrompt1", "LblChannelsIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
            {"LblGroupCommandsPrompt1", "LblCommandsIndex", {316, 79, 330, 37}, {695, 79, 80, 37}},
            {"LblGroupPolicyPrompt1", "LblPolicyIndex", {320, 79, 295, 37}, {699, 79, 76, 37}},
            {"LblGroupInteractiveSmsPrompt1", "LblInteractiveSmsIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
            {"LblGroupForwardingPrompt1", "LblForwardingIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
            {"LblGroupSCHEDULEPrompt1", "LblScheduleIndex", {320, 79, 330, 37}, {699, 79, 76, 37}},
        };
        for (const auto &heading : headings) {
            auto *title = window->findChild<QLabel *>(QLatin1String(heading.title));
            auto *index = window->findChild<QLabel *>(QLatin1String(heading.index));
            QVERIFY2(title && index, heading.title);
            QCOMPARE(title->font().pixelSize(), 20);
            QCOMPARE(index->font().pixelSize(), 25);
            QVERIFY(title->font().bold() && index->font().bold());
            QCOMPARE(title->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            QCOMPARE(index->alignment(), Qt::AlignRight | Qt::AlignVCenter);
            const auto onWindow = [window](const QWidget *control) {
                return QRect(control->mapTo(window->centralWidget(), QPoint(0, 0)), control->size());
            };
            QCOMPARE(onWindow(title), heading.titlePlace);
            QCOMPARE(onWindow(index), heading.indexPlace);
            QVERIFY(!title->autoFillBackground());
            QVERIFY(index->autoFillBackground());
            // The widest record ID a page shows stays whole.
            QVERIFY2(textfit::CutTexts(index).isEmpty(), qPrintable(textfit::CutTexts(index).join('\n')));
        }
        delete window;
    }

    void everyTextFits_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *code : {"en", "it", "no", "pl"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void everyTextFits()
    {
        QFETCH(QString, language);
        startIn(language);
        QStringList cuts;
        const auto collect = [&cuts](const QString &where, const QStringList &found) {
            for (const QString &cut : found) {
                const QString line = where + QStringLiteral(": ") + cut;
                if (!cuts.contains(line))
                    cuts << line;
            }
        };

        WindowMain *window = WindowMainInstance();
        window->BuildAllPages();
        // Every control of every form with the texts it holds as the window
        // opens, before a record is shown.
        QStringList opened = textfit::CutTextsIn(window);
        opened.removeIf([](const QString &cut) { return knownCuts.contains(cut.section(QLatin1Char('"'), 1, 1)); });
        collect(QStringLiteral("opened"), opened);

        // A new configuration of each model, each of its pages and every
        // record of the fixed pages (their forms change with the record):
        // the controls on screen hold the texts the record gave them.
        const QStringList models = MainModule::ModelWords();
        testsupport::WalkNewConfigurations(
            window,
            [this](int, int page, const platform::ListBox *list) {
                return fixedPages.contains(page) ? list->RowCount() : qMin(1, list->RowCount());
            },
            [&](int model, platform::ListBox *list, int row) {
                QCoreApplication::processEvents();
                QStringList shown;
                for (const QWidget *control : window->PagePanelGroups()->currentWidget()->findChildren<QWidget *>()) {
                    if (control->isVisibleTo(window))
                        shown += textfit::CutTexts(control);
                }
                shown.removeIf(
                    [](const QString &cut) { return knownCuts.contains(cut.section(QLatin1Char('"'), 1, 1)); });
                collect(QStringLiteral("%1 %2").arg(models.at(model), list->Cell(row, 0)), shown);
            });

        // The windows the main window opens over itself.
        const auto check = [&collect](QWidget *dialog) {
            dialog->show();
            collect(dialog->objectName().isEmpty() ? QString::fromLatin1(dialog->metaObject()->className())
                                                   : dialog->objectName(),
                    textfit::CutTextsIn(dialog));
            dialog->hide();
        };
        {
            WindowFile file(window);
            check(&file);
        }
        {
            WindowRemote remote(window);
            check(&remote);
        }
        {
            auto *local = new WindowLocal(window);
            check(local);
            // During a run: the refused closes' notes over its progress bar.
            local->show();
            local->WindowLocalEnable(false);
            for (const QString &note : {ModuleDynamicConstant::KInfoDeviceStillAnswering(language),
                                        ModuleDynamicConstant::KInfoDeviceStillAnsweringTryLater(language)}) {
                local->SayDeviceStillAnswering(note);
                collect(QStringLiteral("WindowLocal running"), textfit::CutTextsIn(local->ProgressBarLocal()));
            }
            local->hide();
            delete local;
        }
        {
            auto *kopen = new WindowKopen(window);
            check(kopen);
            delete kopen;
        }
        {
            auto *pinpuk = new WindowPINPUK(window);
            check(pinpuk);
            delete pinpuk;
        }
        {
            frmCalendar calendar;
            check(&calendar);
        }
        {
            WindowQRCodeConfirm qr;
            check(&qr);
        }
        closeWindow(window);
        for (const QString &cut : cuts)
            qWarning().noquote() << "cut:" << cut;
        QVERIFY2(cuts.isEmpty(), qPrintable(QStringLiteral("%1 texts are cut").arg(cuts.size())));
    }

    // A refusal note over the progress bar keeps the bar's own size where it
    // fits; a wider one is set in the largest size of the bar's font that
    // fits the bar, two pixels clear on each side, and never below 8
    // pixels, however narrow the bar.
    void refusalNoteTakesTheLargestSizeThatFits_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("wide bar, own size") << 2000;
        QTest::newRow("narrow bar") << 0;
        QTest::newRow("bar too narrow for the smallest size") << 30;
    }
    void refusalNoteTakesTheLargestSizeThatFits()
    {
        QFETCH(int, width);
        const QString text = QStringLiteral("THE DEVICE IS STILL ANSWERING, TRY AGAIN LATER");
        QWidget window;
        auto *prompt = new QLabel(&window);
        auto *bar = new QProgressBar(&window);
        QFont own = bar->font();
        own.setPixelSize(16);
        bar->setFont(own);
        // Narrow: room for the text at well under its own size.
        if (width == 0)
            width = QFontMetrics(own).horizontalAdvance(text) * 2 / 3;
        bar->setGeometry(0, 0, width, 20);
        window.resize(width + 10, 40);
        window.show();
        QVERIFY(bar->isVisible());

        RefusalNote note(prompt, bar);
        note.Say(text);
        QLabel *shown = nullptr;
        for (QLabel *label : bar->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text() == text)
                shown = label;
        }
        QVERIFY(shown);

        const int room = width - 4;
        const auto advanceAt = [&text, own](int pixels) {
            QFont font = own;
            font.setPixelSize(pixels);
            return QFontMetrics(font).horizontalAdvance(text);
        };
        int largest = 16;
        while (largest > 8 && advanceAt(largest) > room)
            --largest;
        QCOMPARE(QFontInfo(shown->font()).pixelSize(), largest);
        // Each row at its own limit: the own size, a size between, the floor.
        if (width == 2000)
            QCOMPARE(largest, 16);
        else if (width == 30)
            QVERIFY(largest == 8 && advanceAt(8) > room);
        else
            QVERIFY(largest > 8 && largest < 16 && advanceAt(largest) <= room && advanceAt(largest + 1) > room);
        note.End();
        QVERIFY(!shown->isVisible());
    }

    // The Commands page's heading reads in the chosen language once a record
    // is shown, as the prompt under it does.
    void commandsHeadingFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("heading");
        QTest::newRow("it") << "it" << "COMANDI RAPIDI";
        QTest::newRow("en") << "en" << "COMMAND SHORTCUTS";
    }

    void commandsHeadingFollowsTheLanguage()
    {
        QFETCH(QString, language);
        startIn(language);
        WindowMain *window = WindowMainInstance();
        window->BuildAllPages();
        auto *heading = window->findChild<QLabel *>(QStringLiteral("LblGroupCommandsPrompt1"));
        QVERIFY(heading);
        QStringList shown;
        testsupport::WalkNewConfigurations(
            window, [](int model, int page, const platform::ListBox *list) {
                return model == 0 && page == 5 ? list->RowCount() : 0;
            },
            [&](int, platform::ListBox *list, int row) { shown << list->Cell(row, 0) + QLatin1Char(' ') + heading->text(); });
        QVERIFY(!shown.isEmpty());
        for (const QString &record : shown)
            QTEST(record.section(QLatin1Char(' '), 1), "heading");
        closeWindow(window);
    }

private:
    // The program's state afresh, in the shipped program folder and the language.
    void startIn(const QString &language)
    {
        MainModule::resetForTests();
        platform::SetProgramFolderForTests(m_folder.path());
        MainModule::Language = language;
        MainModule::BaseFolderPath = m_folder.path() + QLatin1Char('/');
        MainModule::PathSeparator = QStringLiteral("/");
    }

    // Closes the main window without saving and leaves the program folder.
    static void closeWindow(WindowMain *window)
    {
        platform::MessageBox::setNextAnswer(platform::MessageBox::No);
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        platform::SetProgramFolderForTests(QString());
    }

    // The pages of fixed records: System, Channels, Commands, Policy.
    const QList<int> fixedPages = {3, 4, 5, 6};
    QTemporaryDir m_folder;
};

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
