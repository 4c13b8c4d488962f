// The file window, driven as the user drives it: the main window is open, the
// file window is shown modally within it and its buttons are clicked.
#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/ConfigurationFiles.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageButtonStates.h"
#include "corvane/records/RecordLines.h"
#include "corvane/shell/App.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "corvane/windows/WindowFile.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PictureCache.h"
#include "platform/ProgramFolder.h"
#include "tests/support/Headless.h"
#include "tests/support/WhenReady.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

using namespace MainModule;
using platform::FileDialog;

namespace {

WindowMain *Main() { return WindowMainInstance(); }

// Gives the letter that record ids of a page begin with, as a label for failure messages. The
// order must match the page indexes used throughout the tests: 0 is S, 4 is H, 9 is T. There is no
// range check, so page has to lie between 0 and 9.
const char *PageName(int page)
{
    static const char *const names[] = {"S", "U", "R", "Y", "H", "C", "P", "M", "F", "T"};
    return names[page];
}
platform::ListBox *List(int page) { return Main()->PageListbox(page); }

// Creates the parent folder first, because opening a file for writing does not. The QFile closes
// as it goes out of scope, so the bytes are on disk before the caller lets the program read them.
// A failed open is recorded as a test failure but returns from this helper only.
void WriteFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(bytes);
}

// Flattens a list to one string per row, such as "S001|Anna|+3911111", so that whole pages can be
// compared at once. Row tags, cell tags and the selection are not part of it; tests that care
// about those check them separately.
QStringList RowsOf(const platform::ListBox *list)
{
    QStringList rows;
    for (int row = 0; row < list->RowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < list->ColumnCount(); ++column)
            cells.append(list->Cell(row, column));
        rows.append(cells.join(QLatin1Char('|')));
    }
    return rows;
}

// Shows the file window as the File button does and runs act on it once it
// is on screen. A window that act leaves open is closed after a while, so a
// failing test ends instead of hanging.
void ShowWindowFileAnd(const std::function<void(WindowFile *)> &act)
{
    // Held weakly, since closing the window also gets it deleted; the lambdas below then find a
    // null pointer rather than a dangling one.
    QPointer<WindowFile> window = WindowFileInstance();
    // Both helpers have to be set up before ShowWindowFile, which does not come back until the
    // modal window is gone. act therefore runs from inside that call.
    testsupport::WhenReady shown([window] { return window && QApplication::activeModalWidget() == window; },
                                 [window, act] { act(window); });
    testsupport::GiveUpAfter guard(30000, [window] {
        if (window)
            window->done(0);
    });
    ShowWindowFile();
}

// Clicks at (22, 22), about the middle of a 45 by 45 button.
void Click(WindowFile *window, int index)
{
    QTest::mouseClick(window->CanvasFiles(index), Qt::LeftButton, {}, QPoint(22, 22));
}

// Returns only after the window has closed, so a test can check the outcome on the next line.
// Answers for any dialog that the click brings up must be scripted beforehand.
void ClickInWindowFile(int index)
{
    ShowWindowFileAnd([index](WindowFile *window) { Click(window, index); });
}

// A configuration left over from before: rows in every page, the edit and
// modified marks set.
void FillWithOldRows()
{
    for (int page = 0; page < PageCount; ++page) {
        // One recognisable row per page, for instance "S005|old" on page 0. The word in column 1,
        // the row tag and the selection let tests tell a replaced list from one that was merely
        // added to. Only the lists are touched; tests that need a pending edit or the modified
        // mark set those themselves.
        const int row = List(page)->AddRow({QLatin1Char(PageLetters[page]) + QStringLiteral("005"), "old"});
        List(page)->SetRowTag(row, QStringLiteral("old"));
        List(page)->SetListIndex(0);
    }
}

} // namespace

// Drives the window against one real main window and one temporary folder that serves the whole
// run. initTestCase fills that folder with the shipped templates and starts the program once, and
// init restores the shared state before every test. A typical test plants old values, scripts the
// dialog answers, clicks a button through the modal window and then checks the globals of
// MainModule and the page lists.
class TestFileWindow : public QObject {
    Q_OBJECT
private:
    // Serves as program folder, as base folder and as the place of the configuration files, and is
    // removed together with the test object. Files written by one test stay for the next ones,
    // except the preferences file, which ResetState deletes.
    QTemporaryDir m_folder;

    QString Path(const QString &name) const { return m_folder.path() + QLatin1Char('/') + name; }

    void ResetState()
    {
        // The modules are reset first and the start-up values assigned afterwards, so the
        // assignments have the last word. newSaveAndReopen also calls this in mid-test to forget
        // everything but the files on disk.
        MainModule::resetForTests();
        ModuleSMUsers::resetForTests();
        ModuleMEUsers::resetForTests();
        ModuleRecipients::resetForTests();
        ModuleSystem::resetForTests();
        ModuleChannels::resetForTests();
        ModuleCommands::resetForTests();
        ModulePolicy::resetForTests();
        ModuleInteractiveSms::resetForTests();
        ModuleForwarding::resetForTests();
        ModuleSchedule::resetForTests();
        // As the main window's open sequence leaves them.
        BaseFolderPath = m_folder.path() + QLatin1Char('/');
        PathSeparator = QStringLiteral("/");
        FirmwareVersion = QStringLiteral("5.00");
        for (int page = 0; page < PageCount; ++page) {
            // Rows and button states live in the main window, which outlasts a single test, so
            // they are put back by hand, as are its title and device label below.
            List(page)->DeleteAllRows();
            SetPageButtonEnabled(page, true);
        }
        Main()->setWindowTitle(AppTitle);
        Main()->LabelMainDeviceType()->clear();
        // The File window's open button looks up the last file in here. A leftover from one row of
        // lastFileOpen would change the result of the next, and the row without a preferences file
        // needs it to be absent.
        QFile::remove(Path("preferences.vqr"));
        testsupport::ResetScriptedDialogs();
    }

    // Writes a configuration file and opens it through the window.
    void OpenThroughWindow(const QString &name, const QByteArray &content)
    {
        WriteFile(Path(name), content);
        // Scripted before the click, because the open dialog comes up while ClickInWindowFile is
        // still blocked. The extension in name decides the model, for example .dzf for Fenna.
        FileDialog::setNextFileName(Path(name));
        ClickInWindowFile(1);
    }

    // The state that a new and an opened configuration have in common. The modified flag and the
    // asterisk at the end of the title are checked separately, so that neither can lag behind the
    // other unnoticed.
    void VerifyFileMode()
    {
        QCOMPARE(ConnectionMode, 1);
        QVERIFY(!ConfigurationModified);
        QVERIFY(!Main()->windowTitle().endsWith(QLatin1Char('*')));
        QVERIFY(!RowEditPending);
    }

private slots:
    void initTestCase()
    {
        const QDir shipped(QStringLiteral(SHIPPED_DEVICECONFIG));
        // QFile::copy does not create folders, so the target has to exist before the loop.
        QVERIFY(QDir().mkpath(Path("DeviceConfig")));
        for (const QString &name : shipped.entryList({"*.viewer", "FactorySettings.txt"}, QDir::Files))
            QVERIFY(QFile::copy(shipped.filePath(name), Path("DeviceConfig/" + name)));
        // Comes before Event_Open, so that start-up already runs with the temporary folder as its
        // program folder.
        platform::SetProgramFolderForTests(m_folder.path());
        TheApp()->Event_Open();
        Main();
        platform::PictureCache::SetFolder(QStringLiteral(IMAGES_FOLDER));
        const QPixmap *pictures[] = {FileCancel_N(), FileCancel_O(), Open_N(),     Open_O(),
                                     NewOrvel_N(),   NewOrvel_O(),   NewFenna_N(), NewFenna_O(),
                                     NewQuenda_N(),  NewQuenda_O(),  NewIlvar_N(), NewIlvar_O()};
        // The later checks compare picture pointers. Without this one, a picture that failed to
        // load would be null on both sides and the comparison would still succeed.
        for (const QPixmap *picture : pictures)
            QVERIFY(picture);
    }

    // Qt Test calls this before every test function and, for those with a data table, before each
    // of its rows.
    void init() { ResetState(); }

    void cleanupTestCase() { platform::SetProgramFolderForTests(QString()); }

    // The window as it opens: title, colour, size, the six buttons and the
    // empty prompt.
    void opensWithItsButtons()
    {
        // Set before the window is created, since the title is expected in this language.
        Language = QStringLiteral("it");
        QPointer<WindowFile> window = WindowFileInstance();
        // As long as a window exists, asking for the instance again yields the same one.
        QCOMPARE(WindowFileInstance(), window.data());
        QCOMPARE(window->windowTitle(), ModuleDynamicConstant::KTooltipMainFile("it"));
        QCOMPARE(window->palette().color(QPalette::Window), QColor(0xF0, 0xF0, 0xF0));
        QCOMPARE(window->size(), QSize(335, 95));
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(window->LabelFilesPrompt()->text(), QString());
        QCOMPARE(window->LabelFilesPrompt()->geometry(), QRect(10, 65, 315, 20));
        // Index order is not left to right: index 0, the cancel button, sits at the far right.
        // With 45 pixels of width it ends at 325, which leaves the same margin of 10 in the 335
        // wide window as the open button has on the left.
        const int lefts[] = {280, 10, 70, 120, 170, 220};
        const QPixmap *normal[] = {FileCancel_N(), Open_N(), NewOrvel_N(), NewFenna_N(), NewQuenda_N(), NewIlvar_N()};
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(window->CanvasFiles(i)->Index(), i);
            QCOMPARE(window->CanvasFiles(i)->geometry(), QRect(lefts[i], 10, 45, 45));
            QCOMPARE(window->CanvasFiles(i)->Backdrop(), normal[i]);
        }
        QCOMPARE(window->CanvasFiles(6), nullptr);
        // A canvas made without the window starts as index 0 with the normal cancel face.
        const CanvasFiles first(nullptr);
        QCOMPARE(first.Backdrop(), FileCancel_N());
        QCOMPARE(first.Index(), 0);

        // Only its buttons close it: neither Escape nor a close request.
        ShowWindowFileAnd([](WindowFile *shown) {
            QTest::keyClick(shown, Qt::Key_Escape);
            shown->close();
            QVERIFY(shown->isVisible());
            Click(shown, 0);
        });
        // The closed window is deleted through a deferred delete, which normally waits for the
        // event loop. Sending those events here makes the deletion happen now, so the QPointer can
        // be checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
        // With the old window gone, the next request creates a new one in its initial state. It is
        // never shown, so nothing closes it and the test owns it.
        std::unique_ptr<WindowFile> fresh(WindowFileInstance());
        QVERIFY(!fresh->isVisible());
        QCOMPARE(fresh->CanvasFiles(0)->Backdrop(), FileCancel_N());
    }

    void prompts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("cancel") << 0 << "Cancel";
        QTest::newRow("open") << 1 << "Open File";
        QTest::newRow("Orvel") << 2 << "New File [Orvel R1]";
        QTest::newRow("Fenna") << 3 << "New File [Fenna]";
        QTest::newRow("Quenda") << 4 << "New File [Q 4G]";
        QTest::newRow("Ilvar") << 5 << "New File [Ilvar]";
    }

    // Pointing at a button shows its pointer-over face and what it does;
    // leaving it takes both back. A disabled button takes no notice.
    void prompts()
    {
        QFETCH(int, index);
        // The prompts of these two models are built from the alias: "Q 4G" gives "New File [Q
        // 4G]". Fenna and Ilvar appear under their plain model names.
        ModelAliasOrvel = QStringLiteral("Orvel R1");
        ModelAliasQuenda = QStringLiteral("Q 4G");
        const QPixmap *normal[] = {FileCancel_N(), Open_N(), NewOrvel_N(), NewFenna_N(), NewQuenda_N(), NewIlvar_N()};
        const QPixmap *over[] = {FileCancel_O(), Open_O(), NewOrvel_O(), NewFenna_O(), NewQuenda_O(), NewIlvar_O()};
        std::unique_ptr<WindowFile> window(WindowFileInstance());
        CanvasFiles *button = window->CanvasFiles(index);

        // The handlers are called directly on a window that is never shown, so the result does not
        // depend on where the pointer happens to be.
        window->CanvasFiles_MouseEnter(button);
        QTEST(window->LabelFilesPrompt()->text(), "prompt");
        QCOMPARE(button->Backdrop(), over[index]);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(window->CanvasFiles_MouseDown(button, 5, 5));

        window->CanvasFiles_MouseExit(button);
        QCOMPARE(window->LabelFilesPrompt()->text(), QString());
        QCOMPARE(button->Backdrop(), normal[index]);
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);

        window->WindowFilesEnable(false);
        // The first and the last button stand for the row of six; the window itself and the prompt
        // line must show the wait cursor too.
        const QWidget *waiting[] = {window.get(), window->CanvasFiles(0), window->CanvasFiles(5),
                                    window->LabelFilesPrompt()};
        for (const QWidget *widget : waiting)
            QCOMPARE(widget->cursor().shape(), Qt::WaitCursor);
        window->CanvasFiles_MouseEnter(button);
        QCOMPARE(window->LabelFilesPrompt()->text(), QString());
        QCOMPARE(button->Backdrop(), normal[index]);
        QVERIFY(!window->CanvasFiles_MouseDown(button, 5, 5));
        // The prompt is already empty at this point, so an exit that wrongly cleared it would go
        // unseen. The marker text makes it visible that a disabled button leaves the line alone.
        window->LabelFilesPrompt()->setText(QStringLiteral("kept"));
        window->CanvasFiles_MouseExit(button);
        QCOMPARE(window->LabelFilesPrompt()->text(), QStringLiteral("kept"));

        window->WindowFilesEnable(true);
        for (const QWidget *widget : waiting)
            QCOMPARE(widget->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(button->isEnabled());
    }

    void newConfiguration_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("extension");
        // What the shipped template of the model says.
        QTest::addColumn<bool>("hasInteractiveSms");
        QTest::addColumn<bool>("hasTwitterUsers");
        // Index is the button to click, 2 to 5. Among the four models, only Fenna lacks the
        // Interactive SMS page and only Orvel has the Twitter column.
        QTest::newRow("Orvel") << 2 << "Orvel" << ".dzo" << true << true;
        QTest::newRow("Fenna") << 3 << "Fenna" << ".dzf" << false << false;
        QTest::newRow("Quenda") << 4 << "Quenda" << ".dzq" << true << false;
        QTest::newRow("Ilvar") << 5 << "Ilvar" << ".dzi" << true << false;
    }

    // A new configuration replaces whatever the pages held with the model's
    // default rows, page after page, marks them by the model's template and
    // enters File mode unmodified.
    void newConfiguration()
    {
        QFETCH(int, index);
        QFETCH(QString, model);
        QFETCH(QString, extension);
        QFETCH(bool, hasInteractiveSms);
        QFETCH(bool, hasTwitterUsers);
        ModelAliasQuenda = QStringLiteral("Q 4G");
        FillWithOldRows();
        // Page 0 starts disabled so that the check for an enabled button further down proves
        // something. Of the values planted next, SelectedRow and LastFileOpen must survive the new
        // configuration, while LastFolder, ConfigText, the pending edit and the modified mark must
        // be cleared.
        SetPageButtonEnabled(0, false);
        ModuleSMUsers::SelectedRow = 7;
        LastFolder = Path("old.dzo");
        LastFileOpen = QStringLiteral("/kept.dzo");
        ConfigText = QStringLiteral("S001,old\r");
        RowEditPending = true;
        SetConfigurationModified(true);

        QList<int> fillOrder;
        // Context object of the connections. It is declared after fillOrder and so destroyed
        // before it, which cuts the connections while the list they write to still exists.
        QObject watcher;
        for (int page = 0; page < PageCount; ++page) {
            connect(List(page)->model(), &QAbstractItemModel::rowsInserted, &watcher, [&fillOrder, page] {
                // Adds a page only when it differs from the last one noted, so the 999 insertions
                // of page 0 leave a single 0. Going back to an earlier page would add a second
                // entry and fail the comparison with 0 to 9.
                if (fillOrder.isEmpty() || fillOrder.last() != page)
                    fillOrder.append(page);
            });
        }
        ClickInWindowFile(index);

        QCOMPARE(fillOrder, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        VerifyFileMode();
        QCOMPARE(DeviceModel, model);
        QCOMPARE(Main()->windowTitle(), "Corvane   NoName" + extension);
        // The template's display name, not the one read at start-up.
        QCOMPARE(Main()->LabelMainDeviceType()->text(), model);
        QCOMPARE(LastFolder, QString());
        QCOMPARE(ConfigText, QString());
        QCOMPARE(LastFileOpen, QStringLiteral("/kept.dzo"));
        // A new configuration keeps the firmware version, whereas opening a file sets it, as
        // firmwareOfOpenedFile shows.
        QCOMPARE(FirmwareVersion, QStringLiteral("5.00"));
        QCOMPARE(ModuleSMUsers::SelectedRow, 7);

        for (int page = 0; page < PageCount; ++page) {
            QVERIFY2(List(page)->RowCount() > 0, PageName(page));
            for (int row = 0; row < List(page)->RowCount(); ++row)
                QVERIFY2(!List(page)->Cell(row, 1).startsWith("old"), PageName(page));
        }
        QCOMPARE(List(0)->RowCount(), 999);
        QCOMPARE(List(1)->RowCount(), 400);
        QCOMPARE(List(7)->RowCount(), 9);
        QVERIFY(PageButtonEnabled(0));
        QCOMPARE(PageButtonEnabled(7), hasInteractiveSms);
        // A widget counts as visible only if its window is shown as well, so this also relies on
        // the main window being on screen.
        QCOMPARE(PageButton(7)->isVisible(), hasInteractiveSms);
        // The Twitter account column of the ME users.
        QCOMPARE(List(1)->CellTag(0, 10).toString() == "z", !hasTwitterUsers);
        // Row 399 is the last of the 400, so the mark is checked at both ends of the page. The tag
        // "z" is expected for the three models without Twitter users and must be missing for
        // Orvel.
        QCOMPARE(List(1)->CellTag(399, 10).toString() == "z", !hasTwitterUsers);
    }

    // The pages of numbered lists get one empty slot per record number;
    // the lists are replaced whole, nothing is selected or marked.
    void defaultLists_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("ninth");
        QTest::addColumn<QString>("last");
        // The ninth and the last row check the padding of the number to three digits: 9 becomes
        // 009, 10 becomes 010 and 100 stays as it is. Interactive SMS has nine slots, so there
        // both columns name the same row.
        QTest::newRow("SM users") << 0 << 999 << "S001" << "S009" << "S999";
        QTest::newRow("ME users") << 1 << 400 << "U001" << "U009" << "U400";
        QTest::newRow("Recipients") << 2 << 100 << "R001" << "R009" << "R100";
        QTest::newRow("Interactive SMS") << 7 << 9 << "M001" << "M009" << "M009";
        QTest::newRow("Forwarding") << 8 << 10 << "F001" << "F009" << "F010";
        QTest::newRow("Schedule") << 9 << 100 << "T001" << "T009" << "T100";
    }

    void defaultLists()
    {
        QFETCH(int, page);
        QFETCH(int, count);
        FillWithOldRows();
        // Planted so that the loop below can show that old cell tags go away with the old rows.
        List(page)->SetCellTag(0, 2, QStringLiteral("z"));
        ModuleSMUsers::SelectedRow = 3;
        std::unique_ptr<WindowFile> window(WindowFileInstance());
        // Mixed case on purpose: the model word is matched without regard to case. The filler is
        // called directly, without the button, and leaves all cells untagged; the template's "z"
        // marks appear only when a configuration is created or opened.
        window->LoadDefaultAllListbox(QStringLiteral("qUENDA"));

        platform::ListBox *list = List(page);
        QCOMPARE(list->RowCount(), count);
        QTEST(list->Cell(0, 0), "first");
        QTEST(list->Cell(8, 0), "ninth");
        QTEST(list->Cell(count - 1, 0), "last");
        QCOMPARE(list->ListIndex(), -1);
        QCOMPARE(ModuleSMUsers::SelectedRow, 3);
        for (int row = 0; row < count; ++row) {
            // Row indexes start at 0 and record numbers at 1, so index 8 on page 2 must read R009.
            const QString id = QLatin1Char(PageLetters[page]) + QString::number(row + 1).rightJustified(3, '0');
            QCOMPARE(list->Cell(row, 0), id);
            QCOMPARE(list->item(row, 0)->textAlignment(), int(Qt::AlignCenter));
            QVERIFY(!list->RowTag(row).isValid());
            for (int column = 1; column < list->ColumnCount(); ++column) {
                QCOMPARE(list->Cell(row, column), QString());
                QVERIFY(!list->CellTag(row, column).isValid());
            }
        }
    }

    // A word that is none of the four models changes no list, neither through
    // one filler nor through all of them.
    void defaultListsOfUnknownModel()
    {
        FillWithOldRows();
        QStringList before;
        for (int page = 0; page < PageCount; ++page)
            before += RowsOf(List(page));
        std::unique_ptr<WindowFile> window(WindowFileInstance());
        // The last word is a model name with a trailing blank: the word is not trimmed before it
        // is compared.
        for (const QString &word : {QString(), QStringLiteral("Zebra"), QStringLiteral("Orvel ")}) {
            window->LoadDefaultAllListbox(word);
            window->LoadDefaultSMUsers(word);
            window->LoadDefaultSchedule(word);
        }
        QStringList after;
        for (int page = 0; page < PageCount; ++page)
            after += RowsOf(List(page));
        QCOMPARE(after, before);
        // RowsOf does not cover tags, so the row tag is checked on its own.
        QCOMPARE(List(0)->RowTag(0).toString(), QStringLiteral("old"));
    }

    // Cancel leaves everything as it was.
    void cancelChangesNothing()
    {
        FillWithOldRows();
        ConnectionMode = 0;
        DeviceModel = QStringLiteral("Quenda");
        LastFolder = Path("old.dzq");
        ConfigText = QStringLiteral("S001,old\r");
        Main()->setWindowTitle(QStringLiteral("Corvane"));
        QStringList before;
        for (int page = 0; page < PageCount; ++page)
            before += RowsOf(List(page));

        QPointer<WindowFile> window = WindowFileInstance();
        const QPixmap *shown = nullptr;
        ShowWindowFileAnd([&shown](WindowFile *w) {
            Click(w, 0);
            // Read right after the click, while the window object still exists. The variable keeps
            // the address of the picture, not of the button, so it can be compared after the
            // window is gone.
            shown = w->CanvasFiles(0)->Backdrop();
        });
        QCOMPARE(shown, FileCancel_O());
        QCOMPARE(ConnectionMode, 0);
        QCOMPARE(DeviceModel, QStringLiteral("Quenda"));
        QCOMPARE(LastFolder, Path("old.dzq"));
        QCOMPARE(ConfigText, QStringLiteral("S001,old\r"));
        QCOMPARE(Main()->windowTitle(), QStringLiteral("Corvane"));
        QCOMPARE(FileDialog::shownCount(), 0);
        QStringList after;
        for (int page = 0; page < PageCount; ++page)
            after += RowsOf(List(page));
        QCOMPARE(after, before);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(window.isNull());
    }

    // A cancelled open dialog leaves no mode and no model, and the pages as
    // they were.
    void cancelledOpenDialog()
    {
        FillWithOldRows();
        DeviceModel = QStringLiteral("Fenna");
        // No file name has been scripted since the reset, so the dialog answers as if it had been
        // cancelled.
        ClickInWindowFile(1);
        QCOMPARE(FileDialog::shownCount(), 1);
        QCOMPARE(ConnectionMode, 0);
        // The model is cleared although Fenna was set before, so it goes even when no file is
        // chosen.
        QCOMPARE(DeviceModel, QString());
        QCOMPARE(List(0)->Cell(0, 1), QStringLiteral("old"));
        QCOMPARE(LastFileOpen, QString());
    }

    // Before the open dialog the file last opened is looked up again in the
    // preferences file; the dialog starts from it when it still exists.
    void lastFileOpen_data()
    {
        QTest::addColumn<QString>("preferences");
        QTest::addColumn<QString>("lastFolder");
        // A placeholder; lastFileOpen replaces it, and the others like it, with paths in the
        // temporary folder.
        const QString a = QStringLiteral("<A>");
        QTest::newRow("plain") << "Top=5\nLastFileOpen=<A>\n" << a;
        QTest::newRow("key with blanks, any case") << "  lastFILEopen \t=<A>\r\n" << a;
        // The first line with the key ends the search even if its value is of no use. The valid
        // path on the second line is not reached and LastFolder keeps its previous value.
        QTest::newRow("empty value stops the search") << "LastFileOpen=\nLastFileOpen=<A>\n" << "<prev>";
        QTest::newRow("missing file stops the search") << "LastFileOpen=<gone>\nLastFileOpen=<A>\n" << "<prev>";
        // The path behind <B> is b=1.dzo, so the line holds two equals signs. Unlike an empty
        // value, such a line does not end the search, and the next one is taken.
        QTest::newRow("a second = skips the line") << "LastFileOpen=<B>\nLastFileOpen=<A>\n" << a;
        QTest::newRow("comment") << ";LastFileOpen=<A>\n" << "<prev>";
        QTest::newRow("blank after = is part of the path") << "LastFileOpen= <A>\n" << "<prev>";
        QTest::newRow("a folder is no file") << "LastFileOpen=<folder>\n" << "<prev>";
        QTest::newRow("no such key") << "Top=5\n" << "<prev>";
        // A null string, not an empty one: the test tells them apart with isNull and writes no
        // preferences file at all.
        QTest::newRow("no preferences file") << QString() << "<prev>";
    }

    void lastFileOpen()
    {
        QFETCH(QString, preferences);
        QFETCH(QString, lastFolder);
        // Both files really exist, so when b=1.dzo is passed over the reason can only be the
        // equals sign in its name.
        WriteFile(Path("a.dzo"), "S001,A\r");
        WriteFile(Path("b=1.dzo"), "S001,B\r");
        const auto expand = [this](QString text) {
            return text.replace("<A>", Path("a.dzo"))
                .replace("<B>", Path("b=1.dzo"))
                .replace("<gone>", Path("gone.dzo"))
                .replace("<folder>", m_folder.path())
                .replace("<prev>", Path("prev.dzo"));
        };
        if (!preferences.isNull())
            WriteFile(Path("preferences.vqr"), expand(preferences).toUtf8());
        LastFolder = Path("prev.dzo");
        // The dialog is cancelled, so LastFolder still holds what the look-up put there or left
        // there.
        ClickInWindowFile(1);
        QCOMPARE(FileDialog::shownCount(), 1);
        QCOMPARE(LastFolder, expand(lastFolder));
        QCOMPARE(ConnectionMode, 0);
    }

    void firmwareOfOpenedFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("firmware");
        QTest::newRow("System with Y003") << QByteArray("Y001,DEVICE\rY003,SMTP,,25\r") << "4.99";
        QTest::newRow("System without Y003") << QByteArray("Y001,DEVICE\rY002,APN\r") << "5";
        QTest::newRow("no System records") << QByteArray("S001,Anna\r") << "5";
    }

    void firmwareOfOpenedFile()
    {
        QFETCH(QByteArray, content);
        // Differs in spelling from the expected "5", which shows that the version was assigned by
        // the opening and not just kept.
        FirmwareVersion = QStringLiteral("5.00");
        OpenThroughWindow("unit.dzq", content);
        QTEST(FirmwareVersion, "firmware");
        VerifyFileMode();
    }

    // An opened file replaces the pages; the pages it lacks, and that the
    // model has, get the model's default rows with the template's marks.
    void openedFileFillsMissingPages()
    {
        FillWithOldRows();
        RowEditPending = true;
        // Starts at -1 so that the 0 expected later can only come from selecting the first row of
        // the opened page.
        ModuleSMUsers::SelectedRow = -1;
        // The S records are out of order to make the sorting visible. H009 alone is enough for
        // page 4 to count as present, so that page keeps its single row and gets no defaults.
        OpenThroughWindow("site.dzf", "S002,Bea,+3912345\rS001,Anna,+3911111\rH009,POWER\r");

        VerifyFileMode();
        QCOMPARE(DeviceModel, QStringLiteral("Fenna"));
        QCOMPARE(LastFolder, Path("site.dzf"));
        QCOMPARE(LastFileOpen, Path("site.dzf"));
        QCOMPARE(Main()->windowTitle(), "Corvane   " + Path("site.dzf"));
        QCOMPARE(Main()->LabelMainDeviceType()->text(), QStringLiteral("Fenna"));
        // The file's own pages, sorted and with their first row selected.
        QCOMPARE(RowsOf(List(0)), QStringList({"S001|Anna|+3911111", "S002|Bea|+3912345"}));
        QCOMPARE(List(0)->ListIndex(), 0);
        QCOMPARE(ModuleSMUsers::SelectedRow, 0);
        QCOMPARE(List(4)->RowCount(), 1);
        // Pages it lacks: default rows, none selected.
        QCOMPARE(List(1)->RowCount(), 400);
        QCOMPARE(List(1)->ListIndex(), -1);
        QCOMPARE(List(2)->RowCount(), 100);
        QVERIFY(List(3)->RowCount() > 0);
        QVERIFY(List(6)->RowCount() > 0);
        QCOMPARE(List(9)->RowCount(), 100);
        // Fenna has no Interactive SMS page: it stays empty.
        QVERIFY(!PageButtonEnabled(7));
        QCOMPARE(List(7)->RowCount(), 0);
        // The default rows carry the marks a new configuration gives them.
        for (int row = 0; row < 400; row += 133)
            QCOMPARE(List(1)->CellTag(row, 10).toString(), QStringLiteral("z"));
        QCOMPARE(List(6)->Cell(0, 0), QStringLiteral("P001"));
        QCOMPARE(List(6)->CellTag(0, 12).toString(), QStringLiteral("z"));
    }

    // The same file for a model that has every page, and a file of nothing
    // but lines that are no records: every page gets its defaults.
    void fileWithoutRecords_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        // S000 has a known page letter but the number zero, and X is the letter of no page.
        QTest::newRow("invalid lines") << QByteArray("hello\rS000,zero\rX001,none\r") << "junk.dzo";
        QTest::newRow("empty file") << QByteArray() << "empty.dzo";
    }

    void fileWithoutRecords()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        // Left over from a Fenna configuration.
        SetPageButtonEnabled(7, false);
        OpenThroughWindow(name, content);

        VerifyFileMode();
        QCOMPARE(DeviceModel, QStringLiteral("Orvel"));
        QVERIFY(PageButtonEnabled(7));
        // -1 marks the pages whose number of default rows is not pinned down here; they only have
        // to be non-empty.
        const int counts[] = {999, 400, 100, -1, -1, -1, -1, 9, 10, 100};
        for (int page = 0; page < PageCount; ++page) {
            if (counts[page] < 0)
                QVERIFY2(List(page)->RowCount() > 0, PageName(page));
            else
                QCOMPARE(List(page)->RowCount(), counts[page]);
        }
    }

    // A file whose name ends in none of the model extensions would open as a
    // configuration without pages: it is refused with the four extensions,
    // and the window stays without a configuration.
    void unknownExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("other extension") << "notes.txt";
        QTest::newRow("no extension") << "test1";
    }
    void unknownExtension()
    {
        QFETCH(QString, name);
        OpenThroughWindow(name, "S001,Anna\r");
        QCOMPARE(ConnectionMode, 0);
        QCOMPARE(DeviceModel, QString());
        QCOMPARE(Main()->windowTitle(), AppTitle);
        for (int page = 0; page < PageCount; ++page)
            QCOMPARE(List(page)->RowCount(), 0);
        QCOMPARE(platform::MessageBox::shownTexts().size(), 1);
        const QString message = platform::MessageBox::lastShownText();
        // The message has to name the refused file with its full path as well as the accepted
        // extensions.
        QVERIFY(message.contains(Path(name)));
        QVERIFY2(message.contains(".dzo, .dzf, .dzq, .dzi"), qPrintable(message));
    }

    // A file in ISO-8859-1 opens with its characters, and the prompt line
    // says how it was read; a UTF-8 file leaves the prompt line alone.
    void encodingNoteOnThePromptLine_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("prompt");
        // The byte F6 followed by "r" is not valid UTF-8 and is "ö" in ISO-8859-1; C3 B6 is the
        // same letter in UTF-8. Both rows must therefore end up with the same name in the list,
        // and only the prompt differs.
        QTest::newRow("ISO-8859-1") << QByteArray("S001,J\xF6rg,1\r") << "Not UTF-8: read as ISO-8859-1";
        QTest::newRow("UTF-8") << QByteArray("S001,J\xC3\xB6rg,1\r") << "";
    }
    void encodingNoteOnThePromptLine()
    {
        QFETCH(QByteArray, content);
        // ResetState does not clear this label, so the note from the previous data row would still
        // be there.
        Main()->LabelMainPrompt()->clear();
        OpenThroughWindow("latin.dzo", content);
        VerifyFileMode();
        QCOMPARE(List(0)->Cell(0, 1), QStringLiteral("J\u00F6rg"));
        QTEST(Main()->LabelMainPrompt()->text(), "prompt");
        QTEST(DefaultPromptText, "prompt");
    }

    // File mode from start to end: a new configuration, one record edited,
    // saved, the mode left, and the file opened again.
    void newSaveAndReopen()
    {
        ClickInWindowFile(4);
        QCOMPARE(ConnectionMode, 1);
        // Row index 4 is S005, which leaves S001 to S004 empty in front of it.
        List(0)->SetCell(4, 1, QStringLiteral("Anna"));
        List(0)->SetCell(4, 2, QStringLiteral("+3911111"));
        QStringList saved;
        for (int page = 0; page < PageCount; ++page)
            saved.append(RowsOf(List(page)));

        // Anna sits behind empty slots: the save asks to close the gaps.
        platform::MessageBox::setNextAnswer(platform::MessageBox::No);
        // Like the answer above, this has to be in place before the save asks. Answering No keeps
        // Anna at S005; closing the gaps would move her, and the reopened rows would no longer
        // equal the saved ones.
        FileDialog::setNextFileName(Path("round.dzq"));
        QCOMPARE(SaveConfigurationFile(), 0);
        QCOMPARE(Main()->windowTitle(), "Corvane   " + Path("round.dzq"));

        // Empties the lists and forgets the model, so whatever is compared afterwards has come in
        // through the file.
        ResetState();
        FileDialog::setNextFileName(Path("round.dzq"));
        ClickInWindowFile(1);
        VerifyFileMode();
        QCOMPARE(DeviceModel, QStringLiteral("Quenda"));
        QStringList reopened;
        for (int page = 0; page < PageCount; ++page)
            reopened.append(RowsOf(List(page)));
        // Compares every cell of all pages, so the empty slots and the default rows must survive
        // the round trip too, not just the edited record.
        QCOMPARE(reopened, saved);
    }
};

// The application object comes first because widgets need one, and it outlives the test object.
// qExec returns the number of failed tests, which becomes the exit code, so 0 means success.
int main(int argc, char **argv)
{
    App app(argc, argv);
    testsupport::EnterHeadlessTestMode();
    TestFileWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filewindow.moc"
