// The open and save dialogs as a user meets them: in the chosen language,
// with the name, size, type and date columns and the names of the places
// shown whole.
#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/Translations.h"
#include "platform/FileDialog.h"
#include "platform/LocalizedText.h"
#include "tests/support/WindowPlacement.h"
#include "tests/windows/WindowsFixture.h"
#include "tests/windows/WindowsTests.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <QTreeView>

// Both tests turn the dialogs' test mode off, let WithModalDialog run the call that waits, and
// inspect the dialog from its second callback. That callback only collects what it sees; the
// verdict comes after the dialog has gone.
class TestFileDialog : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, also after one that failed and returned early, so that neither the
    // language nor the switched-off test mode reaches the next.
    void cleanup()
    {
        platform::InstallToolkitTranslations(QStringLiteral("en"));
        platform::FileDialog::setTestMode(true);
    }

    void columnsShowWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("sizeColumn");
        QTest::newRow("en") << "en" << "Size";
        QTest::newRow("it") << "it" << "Dimensione";
        QTest::newRow("no") << "no" << "Størrelse";
        QTest::newRow("pl") << "pl" << "Rozmiar";
    }

    void columnsShowWhole()
    {
        QFETCH(QString, language);
        WindowsFixture fixture;
        // The language's texts are registered before the language is chosen and the toolkit's own
        // translations are installed, all before the dialog is built.
        RegisterTranslationTables();
        MainModule::Language = language;
        platform::InstallToolkitTranslations(language);
        QStringList cut;
        QString sizeColumn;
        platform::FileDialog::setTestMode(false);
        const bool came = testsupport::WithModalDialog(
            [&] { platform::FileDialog::GetOpenFileName(QString(), fixture.folder() + "/DeviceConfig", "*"); },
            [&](QWidget *dialog) {
                auto *details = dialog->findChild<QTreeView *>();
                auto *places = dialog->findChild<QAbstractItemView *>(QStringLiteral("sidebar"));
                if (!details || !places) {
                    // A reason put in the list fails the test at QVERIFY2 below, since returning
                    // from here ends only the callback.
                    cut << QStringLiteral("no details view or places");
                    return;
                }
                // The files come in the background; the columns follow them, so
                // what is cut is looked at until nothing is, or for a while.
                QHeaderView *header = details->header();
                // Column 1 is the size; its heading shows whether the toolkit's translation
                // reached the dialog.
                sizeColumn = header->model()->headerData(1, Qt::Horizontal).toString();
                const auto cutNow = [&] {
                    QStringList found;
                    // Without this an empty list would pass, as there would be no cell to find
                    // cut. More than ten rows count as the folder having arrived.
                    if (details->model()->rowCount(details->rootIndex()) <= 10)
                        found << QStringLiteral("the folder's files never came");
                    // The style puts a margin on both sides of a heading, so a title needs its
                    // text width plus twice that.
                    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
                    const QModelIndex folder = details->rootIndex();
                    for (int column = 0; column < 4; ++column) {
                        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
                        if (header->fontMetrics().horizontalAdvance(title) + margins > header->sectionSize(column))
                            found << QStringLiteral("heading ") + title;
                        // The condition on the column leaves out the cells of column 0, the names;
                        // for that column only the heading is measured.
                        for (int row = 0; column > 0 && row < details->model()->rowCount(folder); ++row) {
                            const QModelIndex cell = details->model()->index(row, column, folder);
                            if (details->sizeHintForIndex(cell).width() > header->sectionSize(column))
                                found << title + QStringLiteral(" ") + cell.data().toString();
                        }
                    }
                    const QAbstractItemModel *placeList = places->model();
                    for (int row = 0; row < placeList->rowCount(); ++row) {
                        const QModelIndex place = placeList->index(row, 0);
                        // The places are measured against the visible width of their list, since
                        // they have no header sections.
                        if (places->sizeHintForIndex(place).width() > places->viewport()->width())
                            found << QStringLiteral("place ") + place.data().toString();
                    }
                    return found;
                };
                (void)QTest::qWaitFor([&] { return cutNow().isEmpty(); }, 20000);
                // The result of the wait is dropped and the columns are measured once more, so
                // that after twenty seconds without success the message names what is still cut.
                cut = cutNow();
            });
        QVERIFY(came);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
        QTEST(sizeColumn, "sizeColumn");
    }

    // Both dialogs start in the folder of the file last used, with its name
    // offered; without one, in the home folder with no name.
    void dialogsStartAtTheLastFile_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("lastFile");
        QTest::newRow("open, last file") << false << true;
        QTest::newRow("save, last file") << true << true;
        QTest::newRow("open, none yet") << false << false;
        QTest::newRow("save, none yet") << true << false;
    }
    void dialogsStartAtTheLastFile()
    {
        QFETCH(bool, save);
        QFETCH(bool, lastFile);
        WindowsFixture fixture;
        MainModule::Language = QStringLiteral("en");
        MainModule::DeviceModel = QStringLiteral("Orvel");
        const QString folder = fixture.folder() + QStringLiteral("/DeviceConfig");
        // LastFolder holds the path of a file, not of a folder: the part before the last slash
        // gives the starting folder and "last.dzo" the offered name. Empty, it leads to the home
        // folder.
        MainModule::LastFolder = lastFile ? folder + QStringLiteral("/last.dzo") : QString();
        QString shownFolder;
        QString shownName;
        platform::FileDialog::setTestMode(false);
        const bool came = testsupport::WithModalDialog(
            [&] {
                if (save)
                    MainModule::SaveConfigurationFile();
                else
                    MainModule::OpenConfigurationFile();
            },
            [&](QWidget *dialog) {
                auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
                // With another kind of dialog the folder stays empty, and the comparison below
                // fails.
                if (!fileDialog)
                    return;
                shownFolder = fileDialog->directory().absolutePath();
                // This is the object name of the name field in Qt's own, non-native file dialog.
                if (auto *name = fileDialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                    shownName = name->text();
            });
        QVERIFY(came);
        // Both sides go through QDir::absolutePath(), so a difference in how the path is written
        // does not count.
        QCOMPARE(shownFolder, lastFile ? QDir(folder).absolutePath() : QDir::home().absolutePath());
        QCOMPARE(shownName, lastFile ? QStringLiteral("last.dzo") : QString());
    }
};

WINDOWS_TEST(TestFileDialog)
#include "tst_filedialog.moc"
