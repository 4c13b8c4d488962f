/*
 * Tests the platform layer the programs stand on: list boxes, message and file dialogs, keyed
 * texts, pictures, serial port names, dialog placement and waits. Most tests call the code
 * directly and compare what it returns or keeps. Dialogs answer from a script in test mode, and
 * the tests that need a real message box switch that mode off and drive the box from a timer,
 * since showing it blocks the caller. Test mode, scripted answers, the program-ending flag,
 * registered text tables and the picture folder are shared by the whole process, so what one test
 * sets can reach the next unless it is put back.
 */
#include "platform/DialogPlacement.h"
#include "platform/EventPump.h"
#include "platform/FileDialog.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/LocalizedText.h"
#include "platform/MessageBox.h"
#include "platform/PictureCache.h"
#include "platform/SerialPorts.h"
#include "tests/support/Headless.h"
#include "tests/support/StateGuards.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QtTest>

using platform::ListBox;
using platform::MessageBox;

// Qt Test runs the private slots in the order they are declared. initTestCase runs once, init and
// cleanup run around each test and each data row, and a slot whose name ends in _data supplies the
// rows of its namesake.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // Must come before the first test, since several of them show windows.
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }
    // Tests that compare exact counts, such as two beeps or two file dialogs, rely on this fresh
    // start.
    void init() { testsupport::ResetScriptedDialogs(); }
    // Runs even when a check has failed: a failed QCOMPARE or QVERIFY returns from the test
    // function at once and skips the rest of it, including lines there that restore state.
    void cleanup()
    {
        // What a test that failed half-way may have left set.
        platform::MessageBox::setTestMode(true);
        // The flag is process-wide. Left set by waitsGiveUpOnceTheProgramQuits, it would make
        // waits in later tests return at once.
        platform::SetProgramEnding(false);
        testsupport::ResetScriptedDialogs();
    }

    // Tags are set by row number before the sort and looked up at the new row numbers after it.
    // S003 goes from row 0 to 1, S001 from 1 to 0, and zS002 stays at 2, so tags kept by position
    // would turn up on the wrong rows.
    void tagsTravelWithTheirRowsWhenSorted()
    {
        ListBox list(3);
        list.AddRow({"S003", "c"});
        list.AddRow({"S001", "a"});
        list.AddRow({"zS002", "b"});
        list.SetRowTag(0, "tag3");
        list.SetRowTag(2, "z");
        // Row 1 was added with two values in a three-column list, so this tags a cell that was
        // given no text.
        list.SetCellTag(1, 2, "z");
        list.SetCellTag(0, 0, "red");
        list.Sort();
        QCOMPARE(list.Cell(0, 0), QString("S001"));
        QCOMPARE(list.CellTag(0, 2).toString(), QString("z"));
        QCOMPARE(list.Cell(1, 0), QString("S003"));
        QCOMPARE(list.RowTag(1).toString(), QString("tag3"));
        QCOMPARE(list.CellTag(1, 0).toString(), QString("red"));
        QCOMPARE(list.Cell(2, 0), QString("zS002"));
        QCOMPARE(list.RowTag(2).toString(), QString("z"));
    }

    // Removing row 0 moves the tagged M003 from row 2 to row 1, and its row tag and cell tag must
    // move along. M002, now row 0, was never tagged and must not pick one up.
    void tagsSurviveRowRemoval()
    {
        ListBox list(2);
        for (const char *id : {"M001", "M002", "M003"})
            list.AddRow({id});
        list.SetRowTag(2, "z");
        list.SetCellTag(2, 1, "z");
        list.RemoveRow(0);
        QCOMPARE(list.RowCount(), 2);
        QCOMPARE(list.RowTag(1).toString(), QString("z"));
        QCOMPARE(list.CellTag(1, 1).toString(), QString("z"));
        QVERIFY(list.RowTag(0).isNull());
    }

    // Reading outside the list gives an empty text and writing there does nothing. In particular,
    // setting a cell in row 5 does not make the list grow.
    void cellsOutsideTheListAreEmptyAndIgnored()
    {
        ListBox list(2);
        // The third value has no column to go to and is dropped, which is why reading column 2
        // below gives an empty text.
        list.AddRow({"C001", "x", "dropped"});
        QCOMPARE(list.Cell(0, 1), QString("x"));
        QCOMPARE(list.Cell(0, 2), QString());
        QCOMPARE(list.Cell(5, 0), QString());
        list.SetCell(5, 0, "nothing");
        list.SetRowTag(-1, "nothing");
        QCOMPARE(list.RowCount(), 1);
        // Adding a row selects nothing; -1 stands for no selection, both here and when passed to
        // SetListIndex.
        QCOMPARE(list.ListIndex(), -1);
        list.SetListIndex(0);
        QCOMPARE(list.ListIndex(), 0);
        list.SetListIndex(-1);
        QCOMPARE(list.ListIndex(), -1);
        list.DeleteAllRows();
        QCOMPARE(list.RowCount(), 0);
    }

    // Rows added at once behave as rows added one by one: every cell holds an
    // item that takes tags, short rows are padded, extra cells dropped, the
    // rows follow those already there, and a view watching the model sees
    // them all.
    void rowsAddedAtOnceAreWholeRows()
    {
        ListBox list(3);
        list.AddRow({"S002", "first"});
        // The spies are attached after the first AddRow, so they count only what AddRows emits.
        QSignalSpy inserted(list.model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
        // AddRows returns the number of the first row it added, here 1 because one row was there
        // before. Three rows arrive with a single rowsInserted and a single dataChanged signal, so
        // a view updates once and not once per row.
        QCOMPARE(list.AddRows({{"S004"}, {"S001", "a", "b", "dropped"}, {}}, Qt::AlignCenter), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.RowCount(), 4);
        QCOMPARE(list.Cell(2, 2), QString("b"));
        QCOMPARE(list.Cell(3, 0), QString());
        // Reads through the model, the way a view does, and not through the list's own accessor.
        QCOMPARE(list.model()->data(list.model()->index(2, 1)).toString(), QString("a"));
        QCOMPARE(list.item(1, 0)->textAlignment(), int(Qt::AlignCenter));
        // The alignment passed to AddRows goes to the first column only; column 1 keeps the same
        // default as a row added without one.
        QCOMPARE(list.item(1, 1)->textAlignment(), list.item(0, 0)->textAlignment());
        // Row 3 came from an empty list of values, yet its last cell must hold an item, or the tag
        // would have nowhere to stay.
        list.SetCellTag(3, 2, "z");
        list.SetRowTag(1, "tag");
        QCOMPARE(list.CellTag(3, 2).toString(), QString("z"));
        list.Sort();
        // An empty text sorts first, so the order becomes empty, S001, S002, S004, and the tag set
        // on S004 in row 1 is found in row 3.
        QCOMPARE(list.Cell(0, 0), QString());
        QCOMPARE(list.Cell(1, 0), QString("S001"));
        QCOMPARE(list.Cell(3, 0), QString("S004"));
        QCOMPARE(list.RowTag(3).toString(), QString("tag"));
        // Adding no rows returns the number the next row would get, 4, and emits no rowsInserted.
        QCOMPARE(list.AddRows({}), 4);
        QCOMPARE(inserted.count(), 1);
    }

    // Replacing the rows leaves what deleting them all and adding the new
    // ones would: reused cells lose their tags and marks, the list grows or
    // shrinks to the count, nothing is selected, and a view hears of the
    // texts once. Each row is asked for once, in order.
    void replacedRowsAreWholeNewRows()
    {
        // The old rows are given each kind of leftover the checks below look for: a row tag, a
        // cell tag, an alignment, a background and a selection.
        ListBox list(3);
        list.AddRows({{"S001", "a", "b"}, {"S002", "c"}, {"S003"}});
        list.SetRowTag(0, "z");
        list.SetCellTag(1, 2, "z");
        list.item(0, 1)->setTextAlignment(Qt::AlignRight);
        list.item(1, 1)->setBackground(Qt::red);
        list.SetListIndex(1);

        QList<int> asked;
        // Builds the callback that ReplaceRows asks for each row, noting the row numbers it was
        // asked for. The rows are captured by value because the list passed in is a temporary that
        // may be gone when the callback runs.
        auto rowsFrom = [&asked](const QList<QStringList> &rows) {
            return [&asked, rows](int row) {
                asked.append(row);
                return rows.at(row);
            };
        };
        QSignalSpy changed(list.model(), &QAbstractItemModel::dataChanged);
        // Shrinks the list from three rows to two. The empty second row must blank the old texts
        // S002 and c, not leave them standing.
        list.ReplaceRows(2, rowsFrom({{"S010", "x", "y", "dropped"}, {}}), Qt::AlignCenter);
        QCOMPARE(asked, QList<int>({0, 1}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(list.RowCount(), 2);
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.Cell(0, 0), QString("S010"));
        QCOMPARE(list.Cell(0, 2), QString("y"));
        QCOMPARE(list.Cell(1, 0), QString());
        QCOMPARE(list.Cell(1, 1), QString());
        QVERIFY(!list.RowTag(0).isValid());
        QVERIFY(!list.CellTag(1, 2).isValid());
        QCOMPARE(list.item(0, 0)->textAlignment(), int(Qt::AlignCenter));
        // A reused cell is compared with a newly made item, so the check holds whatever Qt's
        // defaults are.
        QCOMPARE(list.item(0, 1)->textAlignment(), QTableWidgetItem().textAlignment());
        QCOMPARE(list.item(1, 1)->background(), QTableWidgetItem().background());
        QCOMPARE(list.item(1, 1)->flags(), QTableWidgetItem().flags());
        QCOMPARE(list.model()->data(list.model()->index(0, 1)).toString(), QString("x"));

        asked.clear();
        // Grows the list from two rows to four, so rows 0 and 1 reuse cells while rows 2 and 3
        // need new ones.
        list.ReplaceRows(4, rowsFrom({{"S001"}, {"S002"}, {"S003"}, {"S004", "new"}}));
        QCOMPARE(asked, QList<int>({0, 1, 2, 3}));
        QCOMPARE(list.RowCount(), 4);
        QCOMPARE(list.Cell(3, 1), QString("new"));
        // QTableWidget returns null for a cell without an item, so this proves that the padded
        // cell of a new row has one.
        QVERIFY(list.item(3, 2));
        list.SetCellTag(3, 2, "tag");
        QCOMPARE(list.CellTag(3, 2).toString(), QString("tag"));

        changed.clear();
        // With a count of 0 the callback must not be called at all, as its list has no row 0 to
        // give, and no dataChanged is emitted.
        list.ReplaceRows(0, rowsFrom({}));
        QCOMPARE(list.RowCount(), 0);
        QCOMPARE(changed.count(), 0);
    }

    // A list out of sight selects at once and brings the selected row into
    // view when it is shown; a shown list scrolls at once.
    void selectedRowComesIntoViewWhenTheListIsShown()
    {
        QWidget window;
        window.resize(300, 200);
        // Declared after the window it becomes a child of, so it is destroyed first and takes
        // itself off the window. In the other order the window would try to delete an object that
        // lives on the stack.
        ListBox list(2);
        list.setParent(&window);
        list.setGeometry(0, 0, 300, 200);
        // A hundred rows in a list 200 pixels high make sure there is something to scroll.
        for (int row = 0; row < 100; ++row)
            list.AddRow({QString::number(row)});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        list.SetListIndex(99);
        // The scroll position with the last row in view, kept as the reference for the checks
        // below.
        const int bottom = list.verticalScrollBar()->value();
        QVERIFY(bottom > 0);

        list.hide();
        list.SetListIndex(0);
        QCOMPARE(list.ListIndex(), 0);
        // While the list is hidden the selection changes but the scroll position does not; the
        // scrolling waits for the show below.
        QCOMPARE(list.verticalScrollBar()->value(), bottom);
        list.show();
        QCOMPARE(list.verticalScrollBar()->value(), 0);

        list.hide();
        // Clearing the selection while hidden leaves nothing to bring into view, so showing the
        // list again must not scroll it.
        list.SetListIndex(-1);
        list.show();
        QCOMPARE(list.ListIndex(), -1);
        QCOMPARE(list.verticalScrollBar()->value(), 0);
        list.SetListIndex(99);
        QCOMPARE(list.verticalScrollBar()->value(), bottom);
    }

    // The background hook returns true to say it has painted the cell, and the text hook must
    // still be called for that cell, after it. The hooks log their calls, so the order can be read
    // from the positions in the log.
    void textHookRunsAfterABackgroundHookThatPaintedTheCell()
    {
        ListBox list(2);
        list.resize(200, 100);
        list.AddRow({"Y001", "x"});
        QStringList calls;
        list.SetCellBackgroundPaint([&](QPainter *, int row, int column, const QRect &) {
            calls << QString("bg %1,%2").arg(row).arg(column);
            return true;
        });
        list.SetCellTextPaint([&](QPainter *, int row, int column, const QRect &) {
            calls << QString("text %1,%2").arg(row).arg(column);
            return false;
        });
        list.show();
        // Renders the list at once, so the hooks have run by the next line without waiting for a
        // paint event.
        list.grab();
        QVERIFY(calls.contains("bg 0,0"));
        QVERIFY(calls.contains("text 0,0"));
        QVERIFY(calls.indexOf("bg 0,1") < calls.indexOf("text 0,1"));
    }

    void messageBoxesTakeScriptedAnswersAndRecordTexts()
    {
        // Queued answers are used up in the order they were queued, one for each box.
        MessageBox::setNextAnswer(MessageBox::No);
        MessageBox::setNextAnswer(MessageBox::Cancel);
        QCOMPARE(MessageBox::Show("Save?", MessageBox::YesNoCancel), MessageBox::No);
        QCOMPARE(MessageBox::Show("Really?", MessageBox::YesNoCancel), MessageBox::Cancel);
        // Nothing queued: the box's default button answers.
        QCOMPARE(MessageBox::Show("Done", MessageBox::OkOnly), MessageBox::Ok);
        // The last argument picks the default button, counted from 0: in YesNo, 1 is No.
        QCOMPARE(MessageBox::Show("Second is default", MessageBox::YesNo, {}, MessageBox::Question, nullptr, 1),
                 MessageBox::No);
        // Texts are recorded in the order shown, whether the answer came from the queue or from
        // the default button.
        QCOMPARE(MessageBox::shownTexts(), QStringList({"Save?", "Really?", "Done", "Second is default"}));
        platform::Beep();
        platform::Beep();
        QCOMPARE(platform::BeepCount(), 2);
    }

    // The real box: a click answers with its button, Return with the
    // default button, Escape with Cancel, or No where there is no Cancel.
    void messageBoxAnswersByButtonAndKey_data()
    {
        // When key is not 0, the clicked column is unused and holds 0.
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultIndex");
        QTest::addColumn<int>("key"); // 0: a click on the button of clicked
        QTest::addColumn<int>("clicked");
        QTest::addColumn<int>("answer");
        QTest::newRow("Return, first default") << int(MessageBox::YesNo) << 0 << int(Qt::Key_Return) << 0 << int(MessageBox::Yes);
        QTest::newRow("Return, second default") << int(MessageBox::YesNo) << 1 << int(Qt::Key_Return) << 0 << int(MessageBox::No);
        QTest::newRow("Return, ok") << int(MessageBox::OkOnly) << 0 << int(Qt::Key_Return) << 0 << int(MessageBox::Ok);
        QTest::newRow("Escape, yes or no") << int(MessageBox::YesNo) << 0 << int(Qt::Key_Escape) << 0 << int(MessageBox::No);
        QTest::newRow("Escape, with cancel") << int(MessageBox::YesNoCancel) << 0 << int(Qt::Key_Escape) << 0
                                            << int(MessageBox::Cancel);
        // The default here is No, so an answer of Yes can only come from the click.
        QTest::newRow("Yes clicked") << int(MessageBox::YesNo) << 1 << 0 << int(MessageBox::Yes) << int(MessageBox::Yes);
        QTest::newRow("No clicked") << int(MessageBox::YesNoCancel) << 0 << 0 << int(MessageBox::No) << int(MessageBox::No);
    }
    // Show blocks until the box closes, so a timer started beforehand acts on the box from inside
    // the box's own event loop.
    void messageBoxAnswersByButtonAndKey()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultIndex);
        QFETCH(int, key);
        QFETCH(int, clicked);
        QFETCH(int, answer);
        testsupport::MessageBoxTestModeGuard testMode;
        platform::MessageBox::setTestMode(false);
        // QMessageBox looks its buttons up by Qt's own values, so the platform's values are
        // translated first.
        static const QMap<int, QMessageBox::StandardButton> standard{
            {MessageBox::Ok, QMessageBox::Ok}, {MessageBox::Cancel, QMessageBox::Cancel},
            {MessageBox::Yes, QMessageBox::Yes}, {MessageBox::No, QMessageBox::No}};
        bool acted = false;
        QTimer timer;
        timer.setInterval(10);
        // Ticks every 10 ms until a visible message box is up, then acts once. The acted flag
        // keeps later ticks from sending a second key or click while the box is closing.
        connect(&timer, &QTimer::timeout, &timer, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || acted)
                return;
            acted = true;
            if (key != 0)
                QTest::keyClick(box, Qt::Key(key));
            else if (QAbstractButton *button = box->button(standard.value(clicked)))
                button->click();
            else
                box->done(0);
        });
        timer.start();
        const MessageBox::Answer given =
            MessageBox::Show(QStringLiteral("Go on?"), MessageBox::Buttons(buttons), QString(), MessageBox::Question,
                             nullptr, defaultIndex);
        // Comes before the checks, as a failing check would leave the function with real boxes
        // still switched on.
        platform::MessageBox::setTestMode(true);
        QVERIFY(acted);
        QCOMPARE(int(given), answer);
    }

    // One name is queued and the first dialog takes it. The second finds none and returns an empty
    // name, and open and save dialogs share one count.
    void fileDialogsTakeScriptedNames()
    {
        platform::FileDialog::setNextFileName("/tmp/a.dzo");
        QCOMPARE(platform::FileDialog::GetOpenFileName("Open", "/tmp", "*"), QString("/tmp/a.dzo"));
        QCOMPARE(platform::FileDialog::GetSaveFileName("Save", "/tmp/b.dzo", "*"), QString());
        QCOMPARE(platform::FileDialog::shownCount(), 2);
    }

    // The rule in rows: the code is matched whatever its case, and the English text is used when
    // there is no table for the code or the table lacks the full key.
    void keyedTextLookupRule_data()
    {
        QTest::addColumn<QString>("fullKey");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        QTest::newRow("translated") << "Module.KYes" << "it" << QString::fromUtf8("Sì");
        QTest::newRow("code in capitals") << "Module.KYes" << "IT" << QString::fromUtf8("Sì");
        QTest::newRow("english") << "Module.KYes" << "en" << "Yes";
        QTest::newRow("no table for the code") << "Module.KYes" << "pl" << "Yes";
        QTest::newRow("table lacks the key") << "Module.KMaybe" << "it" << "Maybe";
        QTest::newRow("bare key is not the full key") << "Module.KNo" << "it" << "No";
    }

    void keyedTextLookupRule()
    {
        QFETCH(QString, fullKey);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        platform::RegisterTranslationTable("it", ":/tst_tables/tiny_it.qm");
        // The English text handed in as the fallback is chosen by the key's ending, so an expected
        // Sì can come only from the registered table.
        const QString english = fullKey.endsWith("KYes") ? "Yes" : fullKey.endsWith("KNo") ? "No" : "Maybe";
        QCOMPARE(platform::LocalizedText(fullKey.toUtf8().constData(), english, code), expected);
    }

    // With an empty code the language is taken from QLocale's default at the time of the call, so
    // switching from Italian to English changes the text without registering anything again.
    void emptyCodeFollowsThePlatformLanguage()
    {
        platform::RegisterTranslationTable("it", ":/tst_tables/tiny_it.qm");
        const QLocale before;
        // Restores the default locale on the way out, also when a check fails and returns early,
        // since it holds for the whole process.
        const auto restore = qScopeGuard([before] { QLocale::setDefault(before); });
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        QCOMPARE(platform::PlatformLanguageCode(), QString("it"));
        QCOMPARE(platform::LocalizedText("Module.KYes", "Yes", QString()), QString::fromUtf8("Sì"));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(platform::LocalizedText("Module.KYes", "Yes", QString()), QString("Yes"));
    }

    // The closing carriage return belongs to the text and must come back untrimmed.
    void textsKeepTrailingLineBreaks()
    {
        QCOMPARE(platform::LocalizedText("Module.KBad", "Destination is invalid\r", "it"),
                 QString("Destination is invalid\r"));
    }

    // A backdrop given by its getter is fetched when the canvas is first
    // drawn or asked for it, once; a picture set afterwards replaces it.
    void backdropFromAGetterIsFetchedWhenFirstNeeded()
    {
        // Static, so the getter below can use both without capturing anything. They outlive the
        // test function, hence the reset of calls.
        static int calls = 0;
        static QPixmap picture;
        calls = 0;
        picture = QPixmap(4, 4);
        picture.fill(Qt::red);
        const platform::ImageCanvas::PictureGetter getter = [] {
            ++calls;
            // The cast only adds const, which makes the lambda return a pointer to a const
            // picture.
            return const_cast<const QPixmap *>(&picture);
        };

        platform::ImageCanvas asked;
        asked.SetBackdrop(getter);
        QCOMPARE(calls, 0);
        // The first request runs the getter and the second reuses its result, so calls stands at 1
        // after both.
        QCOMPARE(asked.Backdrop(), &picture);
        QCOMPARE(asked.Backdrop(), &picture);
        QCOMPARE(calls, 1);

        platform::ImageCanvas drawn;
        drawn.resize(4, 4);
        drawn.SetBackdrop(getter);
        QCOMPARE(calls, 1);
        // Grabbing draws the canvas, which fetches the backdrop for the first time and brings
        // calls to 2. The red pixel shows that the fetched picture was really painted.
        QCOMPARE(drawn.grab().toImage().pixelColor(1, 1), QColor(Qt::red));
        QCOMPARE(calls, 2);

        platform::ImageCanvas replaced;
        replaced.SetBackdrop(getter);
        const QPixmap other(2, 2);
        // Set before anything asked for the backdrop, so the getter is dropped without ever
        // running and calls stays at 2.
        replaced.SetBackdrop(&other);
        QCOMPARE(replaced.Backdrop(), &other);
        QCOMPARE(calls, 2);
    }

    // Pictures are compared by address: the same name must give the same object each time, and
    // another file another object, even though both files hold the same image.
    void picturesAreOneObjectPerFile()
    {
        QTemporaryDir dir;
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dir.filePath("A_N.png")));
        QVERIFY(image.save(dir.filePath("A_O.png")));
        platform::PictureCache::SetFolder(dir.path());
        const QPixmap *a = platform::PictureCache::Get("A_N.png");
        QVERIFY(a);
        QCOMPARE(platform::PictureCache::Get("A_N.png"), a);
        QVERIFY(platform::PictureCache::Get("A_O.png") != a);

        // A missing file gives nothing and is tried again until it appears.
        QVERIFY(!platform::PictureCache::Get("Late_N.png"));
        QVERIFY(!platform::PictureCache::Get("Late_N.png"));
        QCOMPARE(platform::PictureCache::LoadAttempts("Late_N.png"), 2);
        QVERIFY(image.save(dir.filePath("Late_N.png")));
        const QPixmap *late = platform::PictureCache::Get("Late_N.png");
        QVERIFY(late);
        QCOMPARE(platform::PictureCache::Get("Late_N.png"), late);
        // Two failed attempts and the one that loaded the file make 3; the repeated Get just above
        // came from the cache and did not count.
        QCOMPARE(platform::PictureCache::LoadAttempts("Late_N.png"), 3);

        platform::ImageCanvas canvas(nullptr, 4);
        canvas.SetBackdrop(a);
        // The canvas hands back the very pointer it was given, not a copy, so the picture has to
        // outlive the canvas.
        QCOMPARE(canvas.Backdrop(), platform::PictureCache::Get("A_N.png"));
        QCOMPARE(canvas.Index(), 4);
    }

    // The variable holds names separated by colons. From 90, 91, an empty entry and 90 again, the
    // list ends in 90, 91: the empty entry is skipped and the repeat dropped.
    void extraSerialPortsFollowTheSystemPorts()
    {
        testsupport::EnvironmentGuard environment("EXTRA_SERIAL_PORTS");
        // A name given twice is listed once.
        qputenv("EXTRA_SERIAL_PORTS", "/dev/pts/90:/dev/pts/91::/dev/pts/90");
        const QStringList names = platform::SerialPortNames();
        QVERIFY(names.size() >= 2);
        // Only the last two names are compared, because the system's own ports come first and
        // differ from machine to machine.
        QCOMPARE(names.mid(names.size() - 2), QStringList({"/dev/pts/90", "/dev/pts/91"}));
        QCOMPARE(names.count(QStringLiteral("/dev/pts/90")), 1);
    }

    // A dialog goes centred over its owner, moved the least needed to lie
    // wholly on the screen: an owner at the left edge (x -120 before),
    // right, top and bottom edges, one larger than the screen.
    void placementOverTheOwner_data()
    {
        QTest::addColumn<QSize>("dialog");
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QPoint>("place");
        const QSize remote(535, 95);
        // Half sizes are whole numbers: the owner's centre is 100 + 392 = 492 across, and half of
        // 535 is 267, so the dialog starts at x 225. Down, 100 + 282 - 47 gives 335.
        QTest::newRow("centred") << remote << QRect(100, 100, 785, 565) << QPoint(100 + 392 - 267, 100 + 282 - 47);
        QTest::newRow("owner at the left edge") << remote << QRect(10, 50, 275, 95) << QPoint(0, 50 + 47 - 47);
        QTest::newRow("owner at the right edge") << remote << QRect(1200, 50, 275, 95) << QPoint(1280 - 535, 50);
        // The owner spans x 100 to 399, so its centre rounds down to 249, and 249 - 150 gives 99,
        // not 100. Vertically the dialog would lie above the screen and is moved down to 0.
        QTest::newRow("owner off the top") << QSize(300, 200) << QRect(100, -300, 300, 100)
                                           << QPoint(99, 0);
        QTest::newRow("owner at the bottom") << QSize(300, 200) << QRect(100, 950, 300, 100)
                                             << QPoint(99, 1024 - 200);
        QTest::newRow("exactly the screen") << QSize(1280, 1024) << QRect(5, 5, 10, 10) << QPoint(0, 0);
        // What cannot fit is placed at the screen's top left corner, so the overflow is at the
        // right and bottom.
        QTest::newRow("larger than the screen") << QSize(1400, 1100) << QRect(5, 5, 10, 10) << QPoint(0, 0);
        // An empty owner rectangle means centring on the screen, whose centre is 639, 511 because
        // a QRect's right and bottom edges are its size less one.
        QTest::newRow("no owner") << QSize(200, 100) << QRect() << QPoint(639 - 100, 511 - 50);
    }
    void placementOverTheOwner()
    {
        QFETCH(QSize, dialog);
        QFETCH(QRect, owner);
        QFETCH(QPoint, place);
        // The screen is a fixed 1280 by 1024 rectangle, so the result does not depend on the
        // display the test runs on.
        QCOMPARE(platform::PlacedOver(dialog, owner, QRect(0, 0, 1280, 1024)), place);
    }

    // A message box without a named owner opens over the program's main
    // window, even when no window has the focus, and wholly on the screen.
    void messageBoxOpensOverItsWindow()
    {
        QMainWindow main;
        const QRect available = main.screen()->availableGeometry();
        // A narrow window close to the left edge: a wider box centred over it would stick out of
        // the screen, so this exercises both the centring and the shift back.
        main.setGeometry(available.left() + 2, available.top() + 40, 275, 95);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        testsupport::MessageBoxTestModeGuard testMode;
        platform::MessageBox::setTestMode(false);
        QRect shown;
        QWidget *owner = nullptr;
        // Queued before Show blocks, this runs once the box's event loop does. It notes the box's
        // place and parent while the box still exists, then closes it so that Show returns.
        QTimer::singleShot(0, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                shown = box->frameGeometry();
                owner = box->parentWidget();
                box->done(0);
            }
        });
        platform::MessageBox::Show(QStringLiteral("A rather long text that makes the box wider than its window"));
        platform::MessageBox::setTestMode(true);
        QCOMPARE(owner, &main);
        QVERIFY(shown.isValid());
        QVERIFY2(available.contains(shown), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        // Over its window: the box's middle is as near the window's middle
        // as the screen's edge lets it be.
        QVERIFY(shown.intersects(main.frameGeometry()));

        // A window that places itself over its owner does the same.
        QDialog dialog(&main);
        dialog.resize(535, 95);
        platform::PlaceOver(&dialog, &main);
        // The dialog is never shown, so its position and size are used here and not a frame.
        QVERIFY(available.contains(QRect(dialog.pos(), dialog.size())));
        // Centred, it would start roughly 128 pixels left of the screen's edge, so it must end up
        // exactly on that edge.
        QCOMPARE(dialog.pos().x(), available.left());
    }

    // Once the program has been told to quit, its event loops no longer run:
    // a wait then returns at once, and says that the program is ending, so
    // that no wait for the device goes on for ever under a closed window.
    void waitsGiveUpOnceTheProgramQuits()
    {
        testsupport::ProgramEndingGuard ending;
        QVERIFY(!platform::ProgramEnding());
        // An ordinary short wait that runs to its end must not be taken for the end of the
        // program.
        platform::RunEvents(1);
        QVERIFY(!platform::ProgramEnding());
        // Stays -1 if the timer's function never runs, which the check on waited below tells apart
        // from a quick return.
        qint64 waited = -1;
        QTimer::singleShot(0, [&] {
            // Quits first and waits afterwards, all inside the running event loop, like code that
            // is still busy when the user closes the program.
            QCoreApplication::quit();
            QElapsedTimer clock;
            clock.start();
            platform::RunEvents(5000);
            // An empty buffer never gets any input, so only the program's ending can cut this wait
            // short.
            QBuffer device;
            device.open(QIODevice::ReadOnly);
            platform::RunEventsUntilInput(device, 5000);
            waited = clock.elapsed();
        });
        QCoreApplication::exec();
        // Either wait that went on would take its five seconds.
        QVERIFY2(waited >= 0 && waited < 4000, qPrintable(QString::number(waited)));
        // The flag is still set after the main loop has returned, so waits begun later give up as
        // well.
        QVERIFY(platform::ProgramEnding());
    }
};

// Supplies main, which creates the application object and runs the slots. The moc file is included
// below because a class with Q_OBJECT defined in a source file needs its generated code in that
// same file.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
