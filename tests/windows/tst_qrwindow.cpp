// The QR-code window: the fields it offers, the keys and pastes it lets in,
// the confirm rule, and the page it writes for the record on show.
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/windows/QRCodePage.h"
#include "corvane/windows/WindowBrowser.h"
#include "corvane/windows/WindowQRCodeConfirm.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"
#include "tests/windows/WindowsFixture.h"
#include "tests/windows/WindowsTests.h"
#include "tests/support/FileProbes.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QUrl>

using namespace MainModule;

namespace {

// The background expected on a field whose text the confirm rule refuses; editMenu() compares
// against this exact colour after pasting letters into the number.
const QColor Amber(0xEE, 0xCC, 0x66);

// Reads the Base role, the background a line edit paints behind its text. Any colour other than
// pure white counts as refused, so the check does not depend on the amber value.
bool white(const QLineEdit *field) { return field->palette().color(QPalette::Base) == QColor(Qt::white); }
// Canvas 1 is the confirm button, and its enabled state carries the verdict of the confirm rule on
// both fields together.
bool confirmEnabled(const WindowQRCodeConfirm *window) { return window->CanvasQRCode(1)->isEnabled(); }

// Builds one complete Y001 record: "+3955" and "58" give "Y001,DEVICE,,+3955,0,,58,\r". The
// closing \r lets a caller append further records, and opening() chops it off again before
// splitting the record into cells.
QString systemText(const QString &number, const QString &password)
{
    return QStringLiteral("Y001,DEVICE,,%1,0,,%2,\r").arg(number, password);
}

// A page that cannot be opened reads as an empty string, so the contains() checks of the callers
// fail instead of the test stopping here.
QString readPage(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Takes the pages that the program hands to the system's own application.
class SystemOpener : public QObject {
    Q_OBJECT
public:
    // Qt keeps one handler per scheme for the whole process and calls it by slot name, so openUrl
    // must stay a slot. The destructor has to unregister it, or a later hand-over would go to a
    // destroyed object.
    SystemOpener() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl"); }
    ~SystemOpener() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public slots:
    // Keeps every hand-over in order, repeats included, so comparing the list also shows that a
    // page was handed over just once.
    void openUrl(const QUrl &url) { opened << url; }
};

// Exercises the window through its fields, its canvases and its mouse and menu handlers. Each test
// that opens a window has a fixture of its own and holds the window in a QPointer, because closing
// destroys it later through a deferred delete. LastDeviceNumber is global and outlives a test, so
// a test that relies on it sets it first.
class TestQRCodeWindow : public QObject {
    Q_OBJECT
private slots:
    void opening_data()
    {
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("lastNumber");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("passwordWhite");
        QTest::addColumn<bool>("confirm");
        // An empty number is acceptable: the field stays white and confirm is enabled as long as
        // the password passes.
        QTest::newRow("no number yet") << systemText("", "4321") << "" << "" << "4321" << true << true;
        // With no number in the Y001 record, the one used for the last page is offered.
        QTest::newRow("number of the last page") << systemText("", "4321") << "0039123" << "0039123" << "4321" << true
                                                 << true;
        QTest::newRow("empty password: factory one") << systemText("+3955", "") << "" << "+3955" << "5827" << true
                                                     << true;
        // Three characters are too few, while the four of "4321" pass. The next row has five
        // characters and fails for its underscore.
        QTest::newRow("password of 3") << systemText("+3955", "abc") << "" << "+3955" << "abc" << false << false;
        QTest::newRow("password with _") << systemText("+3955", "ab_cd") << "" << "+3955" << "ab_cd" << false << false;
        // "second" is not a number but a mark telling opening() to add another Y001 row; the
        // expected values are those of that added row.
        QTest::newRow("later Y001 counts") << systemText("+391", "1111") << "second" << "+392" << "2222" << true
                                           << true;
        // A missing Y001 record gives the same password as one whose password cell is empty, 5827.
        QTest::newRow("no Y001") << "" << "" << "" << "5827" << true << true;
    }
    void opening()
    {
        QFETCH(QString, system);
        QFETCH(QString, lastNumber);
        WindowsFixture fixture;
        fixture.load(QStringLiteral("Orvel"), system);
        if (lastNumber == QLatin1String("second")) {
            // Without its \r the record splits at the commas into eight cells, the last one empty.
            // Adding the row straight to the list box puts two Y001 rows there.
            fixture.window()->SystemListbox()->AddRow(systemText("+392", "2222").chopped(1).split(QLatin1Char(',')));
            lastNumber.clear();
        }
        // Set before the window is made, since the number is checked right after it opens, and set
        // in every row, so that no value is carried over from the row before.
        LastDeviceNumber = lastNumber;
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QFETCH(QString, number);
        QFETCH(QString, password);
        QFETCH(bool, passwordWhite);
        QFETCH(bool, confirm);
        QCOMPARE(window->TextFieldDeviceNumber()->text(), number);
        QVERIFY(white(window->TextFieldDeviceNumber()));
        QCOMPARE(window->TextFieldKOpen()->text(), password);
        QCOMPARE(white(window->TextFieldKOpen()), passwordWhite);
        QCOMPARE(confirmEnabled(window), confirm);
        QCOMPARE(window->TextFieldKOpen()->echoMode(), QLineEdit::Password);
        QCOMPARE(window->windowTitle(), AppTitle + QStringLiteral(" - Generate QRCode / SMS"));
        QVERIFY(window->LabelQRCodePrompt()->text().isEmpty());
        window->close();
    }

    void keys_data()
    {
        QTest::addColumn<bool>("numberField");
        QTest::addColumn<QString>("before");
        // A start of -1 means that no selection is made and typing goes on at the end of the text.
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        // A refused key is dropped alone and the ones after it are still judged: "ab c-d" loses
        // the space and the minus and leaves "abcd".
        QTest::newRow("password: space and minus refused") << false << "" << -1 << 0 << "ab c-d" << "abcd";
        QTest::newRow("password: at most 10") << false << "" << -1 << 0 << "abcdefghijk" << "abcdefghij";
        QTest::newRow("number: plus first") << true << "" << -1 << 0 << "+39+" << "+39";
        // A leading 0 may be followed by another 0 but not by 1, so "01" stops at "0" while the
        // next row keeps "00".
        QTest::newRow("number: 0 then 1 refused") << true << "" << -1 << 0 << "01" << "0";
        QTest::newRow("number: 0 then 0") << true << "" << -1 << 0 << "00" << "00";
        QTest::newRow("number: # then 1") << true << "" << -1 << 0 << "#1" << "#1";
        QTest::newRow("number: 1 then # refused") << true << "" << -1 << 0 << "1#" << "1";
        // Once "12*" stands, both the 3 and the second * are refused.
        QTest::newRow("number: nothing after *") << true << "" << -1 << 0 << "12*3*" << "12*";
        QTest::newRow("number: letters and quote refused") << true << "" << -1 << 0 << "1a\" 2" << "12";
        // The key is judged against the text it would produce. With the 2 of "123" selected, #
        // would make "1#3" and is refused, leaving the selected digit in place; in the next row 5
        // makes "153".
        QTest::newRow("number: selection replaced, # refused") << true << "123" << 1 << 1 << "#" << "123";
        QTest::newRow("number: selection replaced, 5 taken") << true << "123" << 1 << 1 << "5" << "153";
    }
    void keys()
    {
        QFETCH(bool, numberField);
        QFETCH(QString, before);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        WindowsFixture fixture;
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QLineEdit *field = numberField ? window->TextFieldDeviceNumber() : window->TextFieldKOpen();
        // setText() sends no key events, so the starting text does not pass through the key filter
        // under test.
        field->setText(before);
        if (selectionStart >= 0)
            field->setSelection(selectionStart, selectionLength);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), after);
        QVERIFY(window);
        window->close();
    }

    void returnAndEscape()
    {
        WindowsFixture fixture;
        // The password "58" is too short, which keeps the confirm button disabled for the key
        // presses below.
        fixture.load(QStringLiteral("Orvel"), systemText("+3955", "58"));
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        window->ShowWithin(fixture.window(), -1);
        QVERIFY(!confirmEnabled(window));
        // Return with the confirm button disabled does nothing.
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        // Key_Enter is the keypad's key, a different code from Key_Return, so both are tried, one
        // in each field.
        QTest::keyClick(window->TextFieldDeviceNumber(), Qt::Key_Enter);
        // Visibility is checked as well as the pointer, because a closed window would still exist
        // until its deferred delete is delivered.
        QVERIFY(window && window->isVisible());
        QTest::keyClick(window->TextFieldDeviceNumber(), Qt::Key_Escape);
        // Deferred deletes wait for the event loop, which does not run inside a test function.
        // Without delivering them here the pointer would still be set on the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!QFile::exists(QRCodePagePath()));
        // A new window starts afresh.
        QVERIFY(WindowQRCodeConfirmInstance() != nullptr);
        WindowQRCodeConfirmInstance()->close();
    }

    void editMenu()
    {
        WindowsFixture fixture;
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QLineEdit *number = window->TextFieldDeviceNumber();
        QGuiApplication::clipboard()->clear();
        QMenu menu;
        // With an empty clipboard the builder still returns true but adds no action. The menu is
        // therefore still empty when it is used again below, and the count of one belongs to the
        // second call alone.
        QVERIFY(window->TextFieldDeviceNumber_ConstructContextualMenu(number, &menu, 1, 1));
        QVERIFY(menu.actions().isEmpty());

        // Pasted text passes no key filter; only the confirm rule judges it.
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        QVERIFY(window->TextFieldDeviceNumber_ConstructContextualMenu(number, &menu, 1, 1));
        QCOMPARE(menu.actions().size(), 1);
        // The action is recognised by its data rather than by its visible text.
        QCOMPARE(menu.actions().at(0)->data().toString(), QStringLiteral("Paste"));
        QVERIFY(window->TextFieldDeviceNumber_ContextualMenuAction(number, menu.actions().at(0)));
        QCOMPARE(number->text(), QStringLiteral("abc"));
        QCOMPARE(number->palette().color(QPalette::Base), Amber);
        QVERIFY(!confirmEnabled(window));
        QGuiApplication::clipboard()->clear();
        window->close();
    }

    void disabledConfirmUnderThePointer()
    {
        WindowsFixture fixture;
        fixture.load(QStringLiteral("Orvel"), systemText("+3955", "58"));
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        platform::ImageCanvas *confirm = window->CanvasQRCode(1);
        // The handlers are called directly, so the test needs no real pointer. Hovering over the
        // disabled button still shows its prompt, but the picture stays Confirm_N() and no cursor
        // is set on the canvas.
        window->CanvasQRCode_MouseEnter(confirm);
        QCOMPARE(window->LabelQRCodePrompt()->text(), QStringLiteral("Confirm"));
        QCOMPARE(confirm->Backdrop(), Confirm_N());
        QVERIFY(!confirm->testAttribute(Qt::WA_SetCursor));
        window->CanvasQRCode_MouseExit(confirm);
        QVERIFY(window->LabelQRCodePrompt()->text().isEmpty());
        window->close();
    }

    void recordLineOfThePageOnShow_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("line");
        QTest::newRow("SM users keep the trailing comma") << 0 << "S001,Ann,\rS002,Bob,+39\r" << 0 << "S001,Ann,";
        // The expected line ends in one comma fewer than the loaded record, whereas the SM user
        // line above keeps its last comma.
        QTest::newRow("recipients drop one") << 2 << "R001,Ann,1,,,,,,,\r" << 0 << "R001,Ann,1,,,,,,";
        // A comma or quote inside a field appears as \2C or \22 in the line, so it cannot be
        // mistaken for a separator.
        QTest::newRow("escaped fields") << 0 << "S001,A\\2CB,\\22x\r" << 0 << "S001,A\\2CB,\\22x";
        QTest::newRow("no row selected") << 0 << "S001,Ann,1\r" << -1 << "";
        // The record belongs to page 0, so page 7 has no row to select and the line is empty.
        QTest::newRow("empty page") << 7 << "S001,Ann,1\r" << 0 << "";
    }
    void recordLineOfThePageOnShow()
    {
        QFETCH(int, page);
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(QString, line);
        WindowsFixture fixture;
        fixture.load(QStringLiteral("Orvel"), text);
        fixture.window()->PagePanelGroups()->SetValue(page);
        fixture.window()->PageListbox(page)->SetListIndex(row);
        QCOMPARE(QRCodeRecordLineOfPageOnShow(), line);
    }

    // Confirm by the button: the page of the selected Channels row is
    // written and, without an HTML view, handed to the system.
    void pageOfTheSelectedRecord()
    {
        WindowsFixture fixture;
        SystemOpener opener;
        fixture.load(QStringLiteral("Orvel"), systemText("+39555", "4321"));
        LoadDefaultChannels(QStringLiteral("Orvel"));
        WindowMain *main = fixture.window();
        main->PagePanelGroups()->SetValue(4);
        platform::ListBox *channels = main->ChannelsListbox();
        QVERIFY(channels->RowCount() > 3);
        // The comma and the quotes make the cell need escaping, which the marker below checks.
        channels->SetCell(3, 1, QStringLiteral("Door, \"back\""));
        channels->SetListIndex(3);

        // A stale page of an earlier run is replaced.
        QFile stale(QRCodePagePath());
        // The open succeeds only because QRCodePagePath() has already made the folder that the
        // page goes into.
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old");
        stale.close();

        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        window->ShowWithin(main, -1);
        platform::ImageCanvas *confirm = window->CanvasQRCode(1);
        QVERIFY(window->CanvasQRCode_MouseDown(confirm, 1, 1));
        // The release comes at 300, 300, far from the press at 1, 1, and the page is still
        // expected.
        window->CanvasQRCode_MouseUp(confirm, 300, 300);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);

        const QString page = readPage(QRCodePagePath());
        // Two encodings are stacked: a comma becomes \2C and then %5C2C, a quote becomes \22 and
        // then %5C22. The space stays as it is, and %22 is the quote that opens the record line.
        const QString marker = QStringLiteral("+39555:4321 WRITE=%22") + QString(channels->Cell(3, 0))
                               + QStringLiteral(",Door%5C2C %5C22back%5C22,");
        QVERIFY2(page.contains(QStringLiteral("var m='") + marker), qPrintable(page.mid(page.indexOf("var m="), 120)));
        QVERIFY(page.contains(QLatin1String("%22',t=m;")));
        // Masks out the owner's bits and expects nothing to remain: neither group nor others may
        // read or write the page, even though a file of that name was there before.
        QCOMPARE(QFile(QRCodePagePath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                          | QFileDevice::WriteGroup | QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QCOMPARE(opener.opened, QList<QUrl>{QUrl::fromLocalFile(QRCodePagePath())});
        QCOMPARE(LastDeviceNumber, QStringLiteral("+39555"));
        QVERIFY(!HasWindowBrowser() || !WindowBrowserInstance()->isVisible());
    }

    // The page holds the device password in clear: it is written into a
    // folder of the run's own, for the owner alone, never into the program's
    // folder, and goes with that folder when the program ends (a page that
    // an earlier version left in the program's folder too).
    void pageStaysOutOfTheProgramFolder()
    {
        WindowsFixture fixture;
        SystemOpener opener;
        fixture.load(QStringLiteral("Orvel"), systemText("+39555", "4321"));
        fixture.window()->PagePanelGroups()->SetValue(3);
        fixture.window()->SystemListbox()->SetListIndex(0);
        const QString earlier = fixture.folder() + QStringLiteral("/QR.html");
        QFile left(earlier);
        QVERIFY(left.open(QIODevice::WriteOnly));
        left.close();

        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString path = QRCodePagePath();
        QVERIFY(readPage(path).contains(QStringLiteral("+39555:4321 WRITE=")));
        QVERIFY(!path.startsWith(fixture.folder()));
        QVERIFY(IsQRCodePagePath(path));
        const QFileInfo folder(QFileInfo(path).absolutePath());
        QVERIFY(folder.absoluteFilePath().startsWith(QDir::tempPath()));
        // Qt reports the rights of the current user apart from those of the owner, so both sets
        // are allowed; any bit left over would open the folder to group or others.
        QCOMPARE(folder.permissions() & ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 QFileDevice::Permissions());

        RemoveQRCodePage();
        QVERIFY(!QFile::exists(path));
        // The static exists() asks the disk again, while the QFileInfo object may answer from what
        // it cached before the removal.
        QVERIFY(!QFileInfo::exists(folder.absoluteFilePath()));
        QVERIFY(!QFile::exists(earlier));
        QVERIFY(!IsQRCodePagePath(path));
        // The next page gets a folder afresh.
        QVERIFY(!QRCodePagePath().isEmpty());
        // Asking for the path made a new folder, which has to be removed again so that the test
        // leaves none behind.
        RemoveQRCodePage();
    }

    // Only a regular file of the page's name in the program's folder is
    // an earlier page: a pipe or a folder there, also behind a link, and
    // the link itself, are left as they are.
    void otherThingsOfThePageNameStay_data() { testsupport::AddNotRegularFileRows(); }
    void otherThingsOfThePageNameStay()
    {
        QFETCH(QString, kind);
        QFETCH(bool, behindLink);
        WindowsFixture fixture;
        const QString name = fixture.folder() + QStringLiteral("/QR.html");
        // Behind a link, the thing itself is called "thing" and the link takes the page's name;
        // otherwise the thing takes that name directly and no link is asked for.
        const testsupport::NotRegularFile thing(kind, behindLink ? fixture.folder() + QStringLiteral("/thing") : name,
                                                behindLink ? name : QString());
        QVERIFY(thing.made());
        RemoveQRCodePage();
        QVERIFY(thing.kept());
    }

    void nothingSelectedMakesNoPage()
    {
        WindowsFixture fixture;
        SystemOpener opener;
        // The S001 record gives page 0 a row, so it is the missing selection and not an empty list
        // that prevents the page.
        fixture.load(QStringLiteral("Orvel"), systemText("+39555", "4321") + QStringLiteral("S001,Ann,1\r"));
        fixture.window()->PagePanelGroups()->SetValue(0);
        fixture.window()->SMUsersListbox()->SetListIndex(-1);
        // Seeded with a number other than the device's, so the last check shows that a confirm
        // without a page does not replace it with +39555.
        LastDeviceNumber = QStringLiteral("0039");
        QPointer<WindowQRCodeConfirm> window = WindowQRCodeConfirmInstance();
        QTest::keyClick(window->TextFieldKOpen(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!window);
        QVERIFY(!QFile::exists(QRCodePagePath()));
        QVERIFY(opener.opened.isEmpty());
        QVERIFY(!HasWindowBrowser());
        QCOMPARE(LastDeviceNumber, QStringLiteral("0039"));
    }
};

WINDOWS_TEST(TestQRCodeWindow)
#include "tst_qrwindow.moc"
