/*
 * Checks the readers and writers of the program's text files, mostly without a window:
 * preferences, company branding, command catalogs, and the language and base folder that the
 * application's open event works out. Line parsers are fed from data tables, while the file tests
 * write into a ShellFixture folder and read the result back. Files have to be in place before
 * openApp, because the open event reads them. The language test opens a real message box and must
 * put the toolkit's texts back to English, since these are shared by the whole process.
 */
#include "tests/shell/tst_files.h"

#include "corvane/records/MainModule.h"
#include "corvane/shell/Branding.h"
#include "corvane/shell/CommandCatalog.h"
#include "corvane/shell/Preferences.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/texts/Translations.h"
#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/ProgramFolder.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FileProbes.h"
#include "tests/support/WhenReady.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <memory>

#include <sys/stat.h>

void TestShellFiles::parseLine_data()
{
    QTest::addColumn<QString>("line");
    // Says whether the line counts as a setting; key and value are compared for accepted lines
    // alone, so refused rows leave them empty.
    QTest::addColumn<bool>("setting");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("plain") << "Top=50" << true << "Top" << "50";
    QTest::newRow("blanks around the key") << "  Top \t=50" << true << "Top" << "50";
    // Blanks are cut from around the key but belong to the value, so a path comes back exactly as
    // it stands in the file.
    QTest::newRow("value keeps its blanks") << "ComPort= /dev/ttyUSB0 " << true << "ComPort" << " /dev/ttyUSB0 ";
    // The first = divides the line; later ones are part of the value.
    QTest::newRow("value holding =") << "LastFileOpen=/tmp/a=b/c.dzo" << true << "LastFileOpen"
                                     << "/tmp/a=b/c.dzo";
    QTest::newRow("empty value") << "ComPort=" << true << "ComPort" << "";
    QTest::newRow("comment") << ";Top=50" << false << "" << "";
    // The comment test looks at the very first character, before blanks are cut, so this line is a
    // setting whose key is ";Top".
    QTest::newRow("blank before ; is no comment") << " ;Top=50" << true << ";Top" << "50";
    QTest::newRow("no =") << "Top 50" << false << "" << "";
    QTest::newRow("empty line") << "" << false << "" << "";
}

void TestShellFiles::parseLine()
{
    QFETCH(QString, line);
    QFETCH(bool, setting);
    Preferences::Setting parsed;
    QCOMPARE(Preferences::ParseLine(line, &parsed), setting);
    if (setting) {
        QTEST(parsed.key, "key");
        QTEST(parsed.value, "value");
    }
}

void TestShellFiles::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::newRow("digits") << "565" << 565;
    QTest::newRow("leading blank") << " 20" << 20;
    QTest::newRow("negative") << "-5" << -5;
    // Reading stops at the point, so the result is 12 and is not rounded to 13.
    QTest::newRow("fraction dropped") << "12.7" << 12;
    QTest::newRow("trailing text") << "785px" << 785;
    // Text without a number gives 0, which a caller cannot tell from a written 0.
    QTest::newRow("no number") << "abc" << 0;
    QTest::newRow("empty") << "" << 0;
    // A number beyond the range of int stops at the largest int instead of wrapping round.
    QTest::newRow("too large") << "99999999999999999999999" << INT_MAX;
}

void TestShellFiles::leadingNumber()
{
    QFETCH(QString, text);
    QTEST(Preferences::LeadingNumber(text), "number");
}

void TestShellFiles::writtenFileHasItsNineLines()
{
    Preferences::Values values;
    values.top = 120;
    values.left = -3;
    values.height = 565;
    values.width = 900;
    values.advanced = false;
    values.comPort = QStringLiteral("/dev/ttyUSB0");
    values.language = QStringLiteral("it");
    values.lastFileOpen = QStringLiteral("/tmp/a=b.dzo");
    // The nine lines are eight settings in a fixed order and a closing line of stars, which begins
    // with a semicolon and so reads back as a comment.
    QCOMPARE(Preferences::BuildText(values), QStringLiteral("Top=120\nLeft=-3\nHeight=565\nWidth=900\n"
                                                            "StartMode=Basic\nComPort=/dev/ttyUSB0\nLanguage=it\n"
                                                            "LastFileOpen=/tmp/a=b.dzo\n"
                                                            ";*******************************\n"));
    values.advanced = true;
    QVERIFY(Preferences::BuildText(values).contains(QLatin1String("\nStartMode=Advanced\n")));
}

void TestShellFiles::writeReplacesTheFileAndReadsBack()
{
    ShellFixture fixture;
    // Mixes a key the program does not know with two console settings, one in small letters and
    // one with a blank before its =, to see which lines outlive the rewrite.
    fixture.writeFile(QStringLiteral("preferences.vqr"),
                      "Top=1\nMyOwnKey=kept?\ndevicecheck=rule\nFactoryDefaultPassword = 9999\n");
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("preferences.vqr"));
    Preferences::Values values;
    values.top = 77;
    values.lastFileOpen = QStringLiteral("/tmp/x=y.dzq");
    QVERIFY(Preferences::Write(path, values));

    const QList<Preferences::Setting> settings = Preferences::ReadSettings(path);
    QStringList keys;
    for (const auto &setting : settings)
        keys << setting.key;
    // The console program's settings are carried over as they were written;
    // nothing else of the old file is.
    QCOMPARE(keys, QStringList({"Top", "Left", "Height", "Width", "StartMode", "ComPort", "Language",
                                "LastFileOpen", "devicecheck", "FactoryDefaultPassword"}));
    QCOMPARE(settings.first().value, QStringLiteral("77"));
    QCOMPARE(settings.at(7).value, QStringLiteral("/tmp/x=y.dzq"));
    QCOMPARE(settings.at(8).value, QStringLiteral("rule"));
    // The blank after the = is still there, which shows that the line was copied and not built
    // anew.
    QCOMPARE(settings.at(9).value, QStringLiteral(" 9999"));
}

void TestShellFiles::writeLeavesAFileThatHoldsTheSameTextAlone()
{
    ShellFixture fixture;
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("preferences.vqr"));
    Preferences::Values values;
    values.top = 77;
    QVERIFY(Preferences::Write(path, values));
    // A day back, so that a rewrite shows in the file's time even where the file system keeps
    // coarse times.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    auto touchOld = [&] {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    };
    auto modified = [&] { return QFileInfo(path).fileTime(QFileDevice::FileModificationTime); };

    touchOld();
    QVERIFY(Preferences::Write(path, values));
    // Write reports success although it left the file untouched, as the text was already the
    // wanted one.
    QCOMPARE(modified(), old);

    // One byte more, or one changed, is written.
    values.top = 78;
    QVERIFY(Preferences::Write(path, values));
    QVERIFY(modified() != old);
    QCOMPARE(Preferences::ReadSettings(path).first().value, QStringLiteral("78"));
    // Makes the file one byte longer than the text Write would produce. A comparison that stopped
    // at the end of the new text would take the two as equal.
    fixture.writeFile(QStringLiteral("preferences.vqr"), Preferences::BuildText(values).toUtf8() + "\n");
    touchOld();
    QVERIFY(Preferences::Write(path, values));
    QVERIFY(modified() != old);
    // The size is back to that of the text itself, so the added line break is gone.
    QCOMPARE(QFileInfo(path).size(), Preferences::BuildText(values).toUtf8().size());
}

// Through a link the file it names is written and the link stays; a pipe
// that takes the file's place is refused once, with why and that the
// settings are not saved, and stays a pipe.
void TestShellFiles::writeGoesOnlyOntoARegularFile()
{
    ShellFixture fixture;
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("preferences.vqr"));
    const QString target = QDir(fixture.folder()).filePath(QStringLiteral("shared/prefs.txt"));
    fixture.writeFile(QStringLiteral("shared/prefs.txt"), "Top=1\nDeviceCheck=rule\n");
    QVERIFY(QFile::link(target, path));
    Preferences::Values values;
    values.top = 77;
    QVERIFY(Preferences::Write(path, values));
    QVERIFY(QFileInfo(path).isSymLink());
    // The second argument of BuildText holds the lines carried over from the old file, here the
    // console setting that was read through the link.
    QCOMPARE(fixture.readFile(QStringLiteral("shared/prefs.txt")),
             Preferences::BuildText(values, {QStringLiteral("DeviceCheck=rule")}).toUtf8());

    // Removes the link and not the file it names. The path must be free, because mkfifo fails on a
    // name that exists.
    QVERIFY(QFile::remove(path));
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    for (int close = 0; close < 2; ++close)
        QVERIFY(!Preferences::Write(path, values));
    // Two refused writes, one message: the second attempt fails silently.
    QCOMPARE(platform::MessageBox::shownTexts().size(), 1);
    const QString message = platform::MessageBox::lastShownText();
    QVERIFY2(message.contains(path) && message.contains(QStringLiteral("It is not a regular file")) &&
                 message.contains(QStringLiteral("The program's settings are not saved in this file.")),
             qPrintable(message));
    // A write that replaced the path by renaming a new file over it would have turned the pipe
    // into a regular file.
    QVERIFY(testsupport::IsPipe(path));
}

// A file that cannot be written is told of at the first close that fails,
// not at every one; once a write has succeeded, a later failure is told
// again.
void TestShellFiles::unwritableFileIsToldOfOnceUntilWritten()
{
    ShellFixture fixture;
    const QString path = QDir(fixture.folder()).filePath(QStringLiteral("preferences.vqr"));
    const QString folder = QDir(fixture.folder()).filePath(QStringLiteral("gone"));
    // The link names a file in a folder that does not exist yet, so making and removing that
    // folder switches writing on and off without touching the link.
    QVERIFY(QFile::link(folder + QStringLiteral("/prefs"), path));
    Preferences::Values values;
    for (int close = 0; close < 2; ++close)
        QVERIFY(!Preferences::Write(path, values));
    QCOMPARE(platform::MessageBox::shownTexts().size(), 1);
    QVERIFY2(platform::MessageBox::lastShownText().contains(path), qPrintable(platform::MessageBox::lastShownText()));

    QVERIFY(QDir().mkpath(folder));
    // This success is what lets the next failure be told of again.
    QVERIFY(Preferences::Write(path, values));
    QVERIFY(QDir(folder).removeRecursively());
    for (int close = 0; close < 2; ++close)
        QVERIFY(!Preferences::Write(path, values));
    // Four failed writes in two runs of two give two messages, one for the first failure of either
    // run.
    QCOMPARE(platform::MessageBox::shownTexts().size(), 2);
}

void TestShellFiles::readAcceptsEveryLineEnd()
{
    ShellFixture fixture;
    // Holds the three line ends, CR LF, CR and LF, and a last line without one. Were the lone CR
    // not taken as an end, Left and Height would merge and three settings would come back instead
    // of four.
    fixture.writeFile(QStringLiteral("p.vqr"), "Top=1\r\nLeft=2\rHeight=3\nWidth=4");
    const QList<Preferences::Setting> settings =
        Preferences::ReadSettings(QDir(fixture.folder()).filePath(QStringLiteral("p.vqr")));
    QCOMPARE(settings.size(), 4);
    QCOMPARE(settings.at(1).value, QStringLiteral("2"));
    QCOMPARE(settings.at(3).value, QStringLiteral("4"));
}

void TestShellFiles::missingFileReadsNothing()
{
    ShellFixture fixture;
    QVERIFY(Preferences::ReadSettings(QDir(fixture.folder()).filePath(QStringLiteral("none.vqr"))).isEmpty());
    Branding branding = ReadBranding(QDir(fixture.folder()).filePath(QStringLiteral("none.txt")));
    // The found flag tells a missing file from one that is there but names no title, as both leave
    // the title empty.
    QVERIFY(!branding.found);
    QVERIFY(branding.title.isEmpty());
    QCOMPARE(branding.foreignUrlLines, 0);
}

void TestShellFiles::appLanguage_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<QString>("language");
    QTest::newRow("capitals") << QByteArray("Language=IT\n") << "it";
    QTest::newRow("key in small letters") << QByteArray("language=pl\n") << "pl";
    QTest::newRow("blanks around the key") << QByteArray("  Language \t=no\n") << "no";
    // The value is compared with its blank, and " it" is not a supported code.
    QTest::newRow("blank before the code") << QByteArray("Language= it\n") << "";
    QTest::newRow("unsupported code") << QByteArray("Language=de\n") << "";
    QTest::newRow("empty value") << QByteArray("Language=\n") << "";
    QTest::newRow("commented") << QByteArray(";Language=it\n") << "";
    QTest::newRow("value holding = is no code") << QByteArray("Language=it=x\n") << "";
    // The later line decides even when its code is unsupported: xx clears the pl read before it
    // instead of leaving it in force.
    QTest::newRow("last line decides, unsupported") << QByteArray("Language=pl\nTop=5\nLanguage=xx\n") << "";
    QTest::newRow("last line decides, supported") << QByteArray("Language=xx\nLanguage=no\n") << "no";
    QTest::newRow("other keys only") << QByteArray("Top=5\nLeft=7\n") << "";
    // A null array stands for no file at all; the test checks isNull, which is false for an array
    // that is empty but not null.
    QTest::newRow("no file") << QByteArray() << "";
}

void TestShellFiles::appLanguage()
{
    QFETCH(QByteArray, preferences);
    ShellFixture fixture;
    if (!preferences.isNull())
        fixture.writeFile(QStringLiteral("preferences.vqr"), preferences);
    fixture.openApp();
    // The fixture resets MainModule at the start of the row, so a code found by the row before
    // cannot show up here.
    QTEST(MainModule::Language, "language");
    QCOMPARE(MainModule::SupportedLanguages, QStringList({"en", "it", "no", "pl"}));
}

void TestShellFiles::qtTextsFollowTheLanguage_data()
{
    QTest::addColumn<QByteArray>("preferences");
    QTest::addColumn<QStringList>("yesNo");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sizeColumn");
    QTest::newRow("Italian") << QByteArray("Language=it\n") << QStringList({"Sì", "No"}) << "Annulla"
                             << "Nome del file:" << "Dimensione";
    QTest::newRow("Polish") << QByteArray("Language=pl\n") << QStringList({"Tak", "Nie"}) << "Cofnij"
                            << "Nazwa pliku:" << "Rozmiar";
    // Qt's Nynorsk under our Bokmål wording.
    QTest::newRow("Norwegian") << QByteArray("Language=no\n") << QStringList({"Ja", "Nei"}) << "Angre"
                               << "Filnavn:" << "Størrelse";
    QTest::newRow("English") << QByteArray("Language=en\n") << QStringList({"Yes", "No"}) << "Undo"
                             << "File name:" << "Size";
    // An unknown code follows the platform's language, English here.
    QTest::newRow("unsupported code") << QByteArray("Language=de\n") << QStringList({"Yes", "No"}) << "Undo"
                                      << "File name:" << "Size";
}

// The standard buttons of a real Yes/No box, the stock context menu of a text
// field and the open dialog's texts come in the chosen language, as ours do.
void TestShellFiles::qtTextsFollowTheLanguage()
{
    QFETCH(QByteArray, preferences);
    QFETCH(QStringList, yesNo);
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("preferences.vqr"), preferences);
    // Comes before the open event, which sets the language and with it the texts that are looked
    // up; the scope guard below forgets the tables again.
    RegisterTranslationTables();
    fixture.openApp();
    // Takes out the shortcut marks, so that "&Yes" compares equal to "Yes".
    const auto plain = [](QString text) { return text.remove(QLatin1Char('&')); };

    // The toolkit's texts go back to English whatever this case finds.
    const auto english = qScopeGuard([] {
        platform::InstallToolkitTranslations(QStringLiteral("en"));
        platform::ForgetTranslationTables();
    });
    QStringList shown;
    // The box is answered once it is up; one left open is closed after a
    // while so that a failing case ends.
    testsupport::WhenReady answer([] { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // Collects the texts in the order Yes, No, which is the order of the yesNo column.
        for (QMessageBox::StandardButton button : {QMessageBox::Yes, QMessageBox::No})
            shown << plain(box->button(button)->text());
        box->button(QMessageBox::No)->click();
    });
    testsupport::GiveUpAfter guard(30000, [] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
    });
    // With test mode off, Show opens a real box and does not return until it is answered, so the
    // two helpers above must exist by now.
    platform::MessageBox::setTestMode(false);
    const auto answered = platform::MessageBox::Show(ModuleDynamicConstant::KAreYouSure(MainModule::Language),
                                                     platform::MessageBox::YesNo, MainModule::AppTitle,
                                                     platform::MessageBox::Question);
    // Put back before the first check, because a failing check would leave the function and later
    // tests would then open real boxes.
    platform::MessageBox::setTestMode(true);
    QCOMPARE(answered, platform::MessageBox::No);
    QCOMPARE(shown, yesNo);

    QLineEdit field;
    // Qt hands the menu over to the caller, so the pointer has to delete it.
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QVERIFY(!menu->actions().isEmpty());
    // A menu text may carry its shortcut after a tab: "&Undo" with Ctrl+Z behind a tab becomes
    // "Undo" once the mark is taken out and the part before the tab is kept.
    QTEST(plain(menu->actions().first()->text()).section(QLatin1Char('\t'), 0, 0), "undo");
    // Context and source text, the & included, must be the ones Qt itself uses, or the lookup
    // finds nothing and returns the English text.
    QTEST(plain(QCoreApplication::translate("QFileDialog", "File &name:")), "fileName");
    QTEST(QCoreApplication::translate("QFileSystemModel", "Size"), "sizeColumn");
}

void TestShellFiles::appFolderAndSeparator()
{
    ShellFixture fixture;
    fixture.openApp();
    QCOMPARE(MainModule::PathSeparator, QStringLiteral("/"));
    QCOMPARE(MainModule::BaseFolderPath, QDir(fixture.folder()).absolutePath() + QLatin1Char('/'));
    // A folder given with its separator at the end gets no second one.
    platform::SetProgramFolderForTests(fixture.folder() + QLatin1Char('/'));
    // The base folder is worked out in the open event, so the changed program folder takes effect
    // when that event runs again.
    fixture.openApp();
    QVERIFY(!MainModule::BaseFolderPath.endsWith(QLatin1String("//")));
}

void TestShellFiles::branding_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("title");
    // Counts the URL lines that lack the maker's word, and not the different addresses.
    QTest::addColumn<int>("foreignUrls");
    QTest::newRow("title and foreign address") << QByteArray("TITLE=Acme Config\nURL=https://acme.example\n")
                                               << "Acme Config" << 1;
    QTest::newRow("small letters") << QByteArray("title=Acme\n") << "Acme" << 0;
    QTest::newRow("empty title keeps") << QByteArray("TITLE=\n") << "" << 0;
    // The key has to begin the line; with a blank before it the line is ignored.
    QTest::newRow("blank before TITLE") << QByteArray(" TITLE=Acme\n") << "" << 0;
    QTest::newRow("later title wins") << QByteArray("TITLE=A\nTITLE=B\n") << "B" << 0;
    // An empty title does not count as a later one, so A stays.
    QTest::newRow("later empty title keeps the earlier") << QByteArray("TITLE=A\nTITLE=\n") << "A" << 0;
    // An empty address does not hold the maker's word, so it counts as foreign.
    QTest::newRow("empty address") << QByteArray("URL=\n") << "" << 1;
    QTest::newRow("maker's word in capitals") << QByteArray("url=https://WWW.DRAVINOR.example\n") << "" << 0;
    QTest::newRow("two foreign addresses") << QByteArray("URL=a\nURL=b\n") << "" << 2;
    // A line is taken as a title or as an address, not both: this one sets the title to "URL=x"
    // and leaves the count at 0.
    QTest::newRow("title test comes first") << QByteArray("TITLE=URL=x\n") << "URL=x" << 0;
    QTest::newRow("other lines ignored") << QByteArray("NAME=x\n\n;URL=y\n") << "" << 0;
}

void TestShellFiles::branding()
{
    QFETCH(QByteArray, content);
    ShellFixture fixture;
    fixture.writeFile(QStringLiteral("CompanyInfo.txt"), content);
    const Branding branding = ReadBranding(QDir(fixture.folder()).filePath(QStringLiteral("CompanyInfo.txt")));
    QVERIFY(branding.found);
    QTEST(branding.title, "title");
    QTEST(branding.foreignUrlLines, "foreignUrls");
}

void TestShellFiles::catalogLine_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tag");
    QTest::newRow("label and command") << "Status|at#sta?" << true << "Status" << "at#sta?";
    QTest::newRow("trimmed parts") << "  Reboot  |  at#rst  " << true << "Reboot" << "at#rst";
    // A bar at the very start does not divide the line. The whole line, bar included, becomes the
    // label, and the command stays empty.
    QTest::newRow("bar in first place") << "|at#x" << true << "|at#x" << "";
    QTest::newRow("no bar") << "Heading" << true << "Heading" << "";
    // The first bar divides the line, so a command may hold bars of its own.
    QTest::newRow("second bar stays in the command") << "A|B|C" << true << "A" << "B|C";
    QTest::newRow("empty line is an entry") << "" << true << "" << "";
    // Blanks before the semicolon are passed over here, unlike in the preferences, where such a
    // line is a setting.
    QTest::newRow("comment") << "  ;Status|at" << false << "" << "";
}

void TestShellFiles::catalogLine()
{
    QFETCH(QString, line);
    QFETCH(bool, entry);
    CatalogEntry parsed;
    QCOMPARE(ParseCatalogLine(line, &parsed), entry);
    if (entry) {
        QTEST(parsed.text, "text");
        QTEST(parsed.tag, "tag");
    }
}

void TestShellFiles::catalogFileAndMissingCatalog()
{
    ShellFixture fixture;
    // Sets the program's base folder for this fixture before a catalog path is asked for.
    fixture.openApp();
    fixture.writeFile(QStringLiteral("DeviceConfig/Commands.EN"), "; ready-made commands\nA|at#a\n\nB|at#b\n");
    QList<CatalogEntry> entries;
    QVERIFY(ReadCommandCatalog(CommandCatalogPath(QStringLiteral("EN")), &entries));
    // The comment is skipped and the blank line counts, so the entries are A, an empty one and B,
    // which puts B at index 2.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(2).tag, QStringLiteral("at#b"));
    // The list still holds three entries when it is passed in again; a failed read must empty it,
    // or the caller would show the old language's commands.
    QVERIFY(!ReadCommandCatalog(CommandCatalogPath(QStringLiteral("IT")), &entries));
    QVERIFY(entries.isEmpty());
}

void TestShellFiles::shippedDeviceConfigFiles()
{
    // Reads the folder delivered with the program, not a fixture's. The build has to define the
    // macro as a string literal, since QStringLiteral accepts nothing else.
    const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
    const Branding branding = ReadBranding(shipped.filePath(QStringLiteral("CompanyInfo.txt")));
    QVERIFY(branding.found);
    QVERIFY(!branding.title.isEmpty());
    // The product's own address names its maker, so the on-line help stays.
    QCOMPARE(branding.foreignUrlLines, 0);
    for (const char *word : {"EN", "IT", "NO", "PL"}) {
        QList<CatalogEntry> entries;
        // The language word is passed as the message, so a failure names the catalog that could
        // not be read.
        QVERIFY2(ReadCommandCatalog(shipped.filePath(QStringLiteral("Commands.") + QLatin1String(word)), &entries),
                 word);
    }
}
