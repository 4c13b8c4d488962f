// The edit toolbars of the pages of fixed records (System, Channels,
// Commands, Policy): when restore and confirm may act, the restore of a
// factory record, and the confirm with the check of the form shown.
#include "tests/toolbars/ToolbarFixture.h"

#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/records/FactoryDefaults.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using platform::ImageCanvas;
using platform::ListBox;
using platform::MessageBox;
using namespace toolbartest;
namespace K = ModuleDynamicConstant;

namespace {

// The pointer handlers of one button set as callables, so that one test body can drive every page.
// The result of down tells whether the press was taken.
struct Handlers {
    std::function<void(ImageCanvas *)> enter;
    std::function<bool(ImageCanvas *)> down;
    std::function<void(ImageCanvas *)> up;
    std::function<void(ImageCanvas *)> exit;
};

// The set's name is pasted in front of each handler's suffix: CanvasEditSystem gives a call of
// CanvasEditSystem_MouseEnter, and so on. The handlers are called directly, without Qt events, and
// a press or release is always reported at 0, 0.
#define TOOLBAR_HANDLERS(Set)                                                                                         \
    Handlers{[](ImageCanvas *c) { WindowMainInstance()->Set##_MouseEnter(c); },                                       \
             [](ImageCanvas *c) { return WindowMainInstance()->Set##_MouseDown(c, 0, 0); },                           \
             [](ImageCanvas *c) { WindowMainInstance()->Set##_MouseUp(c, 0, 0); },                                    \
             [](ImageCanvas *c) { WindowMainInstance()->Set##_MouseExit(c); }}

WindowMain *W() { return WindowMainInstance(); }

// What the tests need to know of one page. The list and the members are looked up at each call,
// while selectedRow points at the module's own variable: writing through it changes the row the
// module holds, apart from the selection in the list.
struct Page {
    int page;
    std::function<ListBox *()> list;
    std::function<ImageCanvas *(int)> member;
    int *selectedRow;
    std::function<void()> show;
    void (*loadDefaults)(const QString &);
    Handlers handlers;
};

// Built on the first call. The map is const, so Pages()[name] returns a copy, which the tests'
// const references keep alive to the end of their scope; a misspelt name gives an empty Page whose
// callables throw when called.
const QMap<QString, Page> &Pages()
{
    static const QMap<QString, Page> pages = {
        {"System",
         {3, [] { return W()->SystemListbox(); }, [](int i) { return W()->CanvasEditSystem(i); },
          &ModuleSystem::SelectedRow, ModuleSystem::ShowSystemRecord, MainModule::LoadDefaultSystem,
          TOOLBAR_HANDLERS(CanvasEditSystem)}},
        {"Channels",
         {4, [] { return W()->ChannelsListbox(); }, [](int i) { return W()->CanvasEditChannels(i); },
          &ModuleChannels::SelectedRow, ModuleChannels::ShowChannelsRecord, MainModule::LoadDefaultChannels,
          TOOLBAR_HANDLERS(CanvasEditChannels)}},
        {"Commands",
         {5, [] { return W()->CommandsListbox(); }, [](int i) { return W()->CanvasEditCommands(i); },
          &ModuleCommands::SelectedRow, ModuleCommands::ShowCommandsRecord, MainModule::LoadDefaultCommands,
          TOOLBAR_HANDLERS(CanvasEditCommands)}},
        {"Policy",
         {6, [] { return W()->PolicyListbox(); }, [](int i) { return W()->CanvasEditPolicy(i); },
          &ModulePolicy::SelectedRow, ModulePolicy::ShowPolicyRecord, MainModule::LoadDefaultPolicy,
          TOOLBAR_HANDLERS(CanvasEditPolicy)}},
    };
    return pages;
}

// The values are the members' indexes in the edit button sets of these pages, so they go straight
// to Page::member.
enum Button { Restore = 1, Confirm = 2 };

QString PromptOf(int index)
{
    return index == Restore ? K::KTooltipEditDefaultRow(MainModule::Language) : K::KTooltipConfirm(MainModule::Language);
}
// Restore wears the Delete pictures. The faces are compared as pointers, so a test asks for the
// very picture object, not for one that looks the same.
const QPixmap *OverFace(int index) { return index == Restore ? Delete_O() : Ok_O(); }
const QPixmap *NormalFace(int index) { return index == Restore ? Delete_N() : Ok_N(); }

// The page with its factory records, the row with the ID selected in the
// list and the module, and shown in the pane.
void Open(const Page &p, const QString &id)
{
    ShowPage(p.page);
    // The search below reads the list, so the factory records have to be loaded before it.
    p.loadDefaults(MainModule::DeviceModel);
    for (int row = 0; row < p.list()->RowCount(); ++row) {
        // Column 0 holds the record ID. The list selection and the module's row are both set,
        // because the button conditions are tested with either one missing.
        if (p.list()->Cell(row, 0) == id) {
            p.list()->SetListIndex(row);
            *p.selectedRow = row;
            p.show();
            return;
        }
    }
    // QFAIL records the failure but returns only from Open; the calling slot runs on without the
    // row it asked for.
    QFAIL(qPrintable("no row " + id));
}

// Takes the texts of a row and not its tags, so two equal results say nothing about tags; the
// tests check those on their own.
QStringList Cells(const ListBox *list, int row)
{
    QStringList cells;
    for (int column = 0; column < list->ColumnCount(); ++column)
        cells << list->Cell(row, column);
    return cells;
}

// Event popups of a Tamsel rule with the "NONE" entry and one event.
void OfferTamselEvents()
{
    // The popups are cleared first because they belong to the shared window and init fills them
    // again before every data row. Afterwards index 0 is the "NONE" entry and index 1 the event.
    for (QComboBox *events :
         {W()->ComboPolicyTamselEditEvents(), W()->ComboPolicyTamselEditEvents1(), W()->ComboPolicyTamselEditEvents2()}) {
        events->clear();
        events->addItems({K::KNone(MainModule::Language), "INPUT 1"});
        events->setCurrentIndex(0);
    }
}

// What a button showed: active is the highlighted face after entering, taken is the answer to the
// press, and prompt tells whether the button's own text stood in the prompt line.
struct Look {
    bool active;
    bool taken;
    bool prompt;
};

// Enters, presses and leaves the member; what it showed and answered.
Look Probe(const Page &p, int index)
{
    ImageCanvas *member = p.member(index);
    // A marker text, so that an untouched prompt line can be told from one that took some other
    // text.
    W()->LabelMainPrompt()->setText("before");
    p.handlers.enter(member);
    // Initialisers in braces are evaluated from left to right: the face is read before the press
    // and the prompt line after it. Reordering the fields of Look would change what is measured.
    Look look{member->Backdrop() == OverFace(index), p.handlers.down(member), Prompt() == PromptOf(index)};
    // Disagreements in this function are only printed as warnings; a test fails solely through the
    // Look it compares.
    if (look.active != PointsHand(member))
        qWarning("face and pointer disagree");
    if (!look.prompt && Prompt() != "before")
        qWarning("the prompt line took another text");
    p.handlers.exit(member);
    // "Page prompt" is the default text that init sets, so leaving has to bring back the normal
    // face, the plain pointer and that text.
    if (member->Backdrop() != NormalFace(index) || PointsHand(member) || Prompt() != "Page prompt")
        qWarning("leaving left the member active");
    return look;
}

} // namespace

// Lets Look be a column type of the test tables. The macro specialises a Qt template and therefore
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Look)

class TestFixedToolbars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OpenWindow(); }
    void init()
    {
        ResetState();
        MainModule::DefaultPromptText = "Page prompt";
        // The window outlives each test, so a button left highlighted by the previous one is put
        // back to rest through its own exit handler.
        for (const Page &p : Pages()) {
            for (int index = Restore; index <= Confirm; ++index)
                p.handlers.exit(p.member(index));
        }
        // Text typed by an earlier data row, such as the account "@unit", would otherwise still
        // count when the next row asks whether confirm may act.
        for (QLineEdit *field : {W()->TFSystemTwitterEditAccount(), W()->TFSystemTwitterEditShortCode(),
                                 W()->TFCommandsEditID(), W()->TFPolicyTamselEditName()})
            field->clear();
        OfferTamselEvents();
    }

    // The System buttons: the Twitter record is never restored and is
    // confirmed only while not registered; the prompt line follows the
    // button's activity and stays for a confirm of the Twitter record.
    void systemConditions_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<Look>("restore");
        QTest::addColumn<Look>("confirm");
        // On the System page a button at rest also leaves the prompt line alone; the table of the
        // other pages expects the prompt even then.
        const Look rest{false, false, false};
        QTest::newRow("empty list") << "empty list" << rest << rest;
        QTest::newRow("device record") << "Y001" << Look{true, true, true} << Look{true, true, true};
        QTest::newRow("no module row") << "no module row" << rest << rest;
        QTest::newRow("Twitter registered") << "Y006 registered" << rest << rest;
        // The press is taken although the button does not light up, so face and answer are
        // separate expectations. What the release then does is tested in
        // confirmChecksTheShownForm.
        QTest::newRow("Twitter, no account") << "Y006" << rest << Look{false, true, false};
        QTest::newRow("Twitter, account given") << "Y006 filled" << rest << Look{true, true, false};
    }
    void systemConditions()
    {
        QFETCH(QString, situation);
        QFETCH(Look, restore);
        QFETCH(Look, confirm);
        const Page &p = Pages()["System"];
        if (situation == "empty list") {
            ShowPage(p.page);
        } else if (situation == "no module row") {
            // The list keeps its selected row and only the module's row is taken away, which is
            // enough to hold back both System buttons.
            Open(p, "Y001");
            *p.selectedRow = -1;
        } else {
            // The first four characters are the record ID and the rest names the variation: "Y006
            // filled" opens Y006 and then fills its fields.
            Open(p, situation.left(4));
            // A "1" in column 3 is what marks the Twitter record as registered.
            if (situation.endsWith("registered"))
                p.list()->SetCell(*p.selectedRow, 3, "1");
            if (situation.endsWith("filled")) {
                // Filled after Open, because Open shows the record in the pane and that could
                // replace the text.
                W()->TFSystemTwitterEditAccount()->setText("@unit");
                W()->TFSystemTwitterEditShortCode()->setText("40404");
            }
        }
        // Each Probe leaves its member again, so confirm starts from a button area at rest.
        const Look r = Probe(p, Restore);
        const Look c = Probe(p, Confirm);
        // The fields are compared one by one so that a failure names the one that differs.
        QCOMPARE(r.active, restore.active);
        QCOMPARE(r.taken, restore.taken);
        QCOMPARE(r.prompt, restore.prompt);
        QCOMPARE(c.active, confirm.active);
        QCOMPARE(c.taken, confirm.taken);
        QCOMPARE(c.prompt, confirm.prompt);
    }

    // On the other three pages an entry always writes the prompt; any
    // selected row can be restored, and confirm is held back only by an
    // empty command name and an incomplete Tamsel rule.
    void otherPagesConditions_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<Look>("restore");
        QTest::addColumn<Look>("confirm");
        const Look rest{false, false, true};
        const Look acts{true, true, true};
        for (const char *page : {"Channels", "Commands", "Policy"}) {
            QTest::addRow("%s, empty list", page) << page << "empty list" << rest << rest;
            QTest::addRow("%s, no selected row", page) << page << "no selected row" << rest << rest;
        }
        QTest::newRow("Channels, record") << "Channels" << "H001" << acts << acts;
        // Without a module row the Channels restore lights up but refuses the press, while its
        // confirm still acts; on the Policy page below both buttons light up and refuse.
        QTest::newRow("Channels, no module row") << "Channels" << "no module row" << Look{true, false, true} << acts;
        QTest::newRow("Commands, named") << "Commands" << "C001" << acts << acts;
        // C008 is the factory command used here for the empty name, C001 the one for a name that
        // is filled in.
        QTest::newRow("Commands, no name") << "Commands" << "C008" << acts << rest;
        QTest::newRow("Policy, users") << "Policy" << "P001" << acts << acts;
        QTest::newRow("Policy, no module row") << "Policy" << "no module row" << Look{true, false, true}
                                               << Look{true, false, true};
        QTest::newRow("Policy, rule without event") << "Policy" << "P011" << acts << rest;
        // One event in a single popup is enough; the other two stay at the "NONE" entry.
        QTest::newRow("Policy, rule with event") << "Policy" << "P011 event" << acts << acts;
        QTest::newRow("Policy, rule without name") << "Policy" << "P011 event unnamed" << acts << rest;
    }
    void otherPagesConditions()
    {
        QFETCH(QString, page);
        QFETCH(QString, situation);
        QFETCH(Look, restore);
        QFETCH(Look, confirm);
        const Page &p = Pages()[page];
        const QString firstId = page == "Channels" ? "H001" : page == "Commands" ? "C001" : "P001";
        if (situation == "empty list") {
            ShowPage(p.page);
        } else if (situation == "no selected row") {
            Open(p, firstId);
            // The opposite of the next case: here the list loses its selection, there the list
            // keeps it and the module's row becomes -1.
            p.list()->SetListIndex(-1);
        } else if (situation == "no module row") {
            Open(p, firstId);
            *p.selectedRow = -1;
        } else {
            Open(p, situation.left(4));
            // Also matches "P011 event unnamed", which needs the event so that the missing name is
            // the only thing holding confirm back.
            if (situation.contains("event"))
                W()->ComboPolicyTamselEditEvents2()->setCurrentIndex(1);
            if (situation.contains("unnamed"))
                W()->TFPolicyTamselEditName()->clear();
        }
        const Look r = Probe(p, Restore);
        const Look c = Probe(p, Confirm);
        QCOMPARE(r.active, restore.active);
        QCOMPARE(r.taken, restore.taken);
        QCOMPARE(r.prompt, restore.prompt);
        QCOMPARE(c.active, confirm.active);
        QCOMPARE(c.taken, confirm.taken);
        QCOMPARE(c.prompt, confirm.prompt);
    }

    // Restore asks first; on Yes the factory record of the row's ID stands
    // in the row and the pane shows it, the rest of the list untouched; a
    // record that would have to go to a device first is reported and the
    // row and the pane stay as they were.
    void restorePutsTheFactoryRecord_data()
    {
        // The test compares the row below the restored one, so an ID chosen here must not be the
        // last of its page.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("id");
        QTest::newRow("System") << "System" << "Y002";
        QTest::newRow("Channels") << "Channels" << "H011";
        QTest::newRow("Commands") << "Commands" << "C001";
        QTest::newRow("Policy") << "Policy" << "P004";
    }
    void restorePutsTheFactoryRecord()
    {
        QFETCH(QString, page);
        QFETCH(QString, id);
        const Page &p = Pages()[page];
        Open(p, id);
        const int row = *p.selectedRow;
        // Taken before the row is altered; this is what the row has to equal after the restore.
        const QStringList factory = Cells(p.list(), row);
        p.list()->SetCell(row, 1, "Changed");
        p.list()->SetCell(row, 2, "x");
        // The two tags are expected to fare differently: the restore clears the one in column 0
        // and leaves the "z" in column 2.
        p.list()->SetCellTag(row, 0, QColor(Qt::red));
        p.list()->SetCellTag(row, 2, QString("z"));
        const QStringList changed = Cells(p.list(), row);
        const QStringList neighbour = Cells(p.list(), row + 1);
        const int rows = p.list()->RowCount();
        // A marker in the Commands pane: it must survive a restore that fails, and on the Commands
        // page the successful one replaces it with the factory name.
        W()->TFCommandsEditID()->setText("typed");
        ImageCanvas *restore = p.member(Restore);

        // First round, answered No: the question and one beep come, the button keeps its
        // highlighted face and the altered row stays.
        MessageBox::setNextAnswer(MessageBox::No);
        QVERIFY(p.handlers.down(restore));
        p.handlers.up(restore);
        QCOMPARE(restore->Backdrop(), Delete_O());
        QCOMPARE(Shown(), QStringList{K::KAreYouSure(MainModule::Language)});
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(Cells(p.list(), row), changed);

        // Second round, answered Yes with a device connection. The shown texts pile up since the
        // last reset, so the error is looked for at the end of the list.
        MainModule::ConnectionMode = 2;
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(restore);
        // Every fixed page sends its factory record to the device, whose
        // port does not open here.
        QCOMPARE(Shown().last(), K::KErrorCantOpenComPort(MainModule::Language));
        QCOMPARE(Cells(p.list(), row), changed);
        QCOMPARE(W()->TFCommandsEditID()->text(), QString("typed"));
        QVERIFY(!MainModule::ConfigurationModified);

        // Third round, back in File mode, where the restore goes through. The pending flag is
        // raised by hand so that finding it lowered afterwards proves that the restore did it.
        MainModule::ConnectionMode = 1;
        MainModule::RowEditPending = true;
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(restore);
        QCOMPARE(Cells(p.list(), row), factory);
        QVERIFY(p.list()->CellTag(row, 0).toString().isEmpty());
        QCOMPARE(p.list()->CellTag(row, 2).toString(), QString("z"));
        QCOMPARE(Cells(p.list(), row + 1), neighbour);
        QCOMPARE(p.list()->ListIndex(), row);
        QCOMPARE(p.list()->RowCount(), rows);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(!MainModule::RowEditPending);
        // The other pages have no marker in their panes, so only the Commands page can show here
        // that the pane was filled again; column 1 is the command's name.
        if (page == "Commands")
            QCOMPARE(W()->TFCommandsEditID()->text(), factory[1]);
    }

    // Confirm runs the check of the form the pane shows, then the write;
    // the forms without a check write at once, the empty form does nothing,
    // and an incomplete Twitter record ends the release silently.
    void confirmChecksTheShownForm_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("id");
        // The value of the page's form panel. It does not follow from the record's number: Y007
        // has form 8, and Y001 is also tried with form 0, the empty one.
        QTest::addColumn<int>("form");
        QTest::addColumn<bool>("writes");
        QTest::newRow("System, device") << "System" << "Y001" << 1 << true;
        QTest::newRow("System, remote trace") << "System" << "Y005" << 5 << true;
        QTest::newRow("System, IFTTT") << "System" << "Y007" << 8 << true;
        QTest::newRow("System, Twitter incomplete") << "System" << "Y006" << 6 << false;
        QTest::newRow("System, empty form") << "System" << "Y001" << 0 << false;
        QTest::newRow("Channels, geofence") << "Channels" << "H020" << 8 << true;
        QTest::newRow("Channels, inputs") << "Channels" << "H001" << 1 << true;
        QTest::newRow("Channels, empty form") << "Channels" << "H001" << 0 << false;
        QTest::newRow("Policy, web link") << "Policy" << "P008" << 8 << true;
    }
    void confirmChecksTheShownForm()
    {
        QFETCH(QString, page);
        QFETCH(QString, id);
        QFETCH(int, form);
        QFETCH(bool, writes);
        const Page &p = Pages()[page];
        Open(p, id);
        // On System and Channels the form is set by hand, which allows a form that does not belong
        // to the record; on Policy the test only checks that Open chose the expected one.
        if (page == "System")
            W()->PagePanelSystem()->SetValue(form);
        else if (page == "Channels")
            W()->PagePanelChannels()->SetValue(form);
        else
            QCOMPARE(W()->PagePanelPolicy()->Value(), form);
        // A completed write clears this tag, so its state after the release tells whether the row
        // was written.
        p.list()->SetCellTag(*p.selectedRow, 0, QColor(Qt::red));
        MessageBox::setNextAnswer(MessageBox::Yes);
        // The press has to be taken in every row of the table, also where nothing is written; the
        // difference shows only in the release.
        QVERIFY(p.handlers.down(p.member(Confirm)));
        p.handlers.up(p.member(Confirm));
        QCOMPARE(p.member(Confirm)->Backdrop(), Ok_O());
        // Writing asks one question with one beep. Where nothing is written there is neither a
        // message nor a beep, although a Yes is waiting.
        QCOMPARE(Shown(), writes ? QStringList{K::KAreYouSure(MainModule::Language)} : QStringList());
        QCOMPARE(platform::BeepCount(), writes ? 1 : 0);
        QCOMPARE(p.list()->CellTag(*p.selectedRow, 0).toString().isEmpty(), writes);
        QCOMPARE(MainModule::ConfigurationModified, writes);
    }

    // A Twitter record that is not registered and has its account and short
    // code is written from the pane.
    void twitterRecordIsWrittenFromThePane()
    {
        const Page &p = Pages()["System"];
        Open(p, "Y006");
        QCOMPARE(W()->PagePanelSystem()->Value(), 6);
        W()->TFSystemTwitterEditAccount()->setText("@unit");
        W()->TFSystemTwitterEditShortCode()->setText("40404");
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(p.handlers.down(p.member(Confirm)));
        p.handlers.up(p.member(Confirm));
        // The account lands in column 2 and the short code in column 4 of the row.
        QCOMPARE(p.list()->Cell(*p.selectedRow, 2), QString("@unit"));
        QCOMPARE(p.list()->Cell(*p.selectedRow, 4), QString("40404"));
    }

    // While the Twitter record is shown the restore button and the QR-code
    // group button are hidden; any other System record shows them again.
    void twitterRecordHidesRestoreAndQrCode()
    {
        const Page &p = Pages()["System"];
        // The Twitter record comes first, so that opening Y001 afterwards has to bring hidden
        // buttons back rather than find them visible.
        Open(p, "Y006");
        QVERIFY(W()->CanvasEditSystem(1)->isHidden());
        QVERIFY(W()->CanvasGroupsSystems(2)->isHidden());
        QVERIFY(!W()->CanvasEditSystem(2)->isHidden());
        QVERIFY(!W()->CanvasGroupsSystems(1)->isHidden());
        Open(p, "Y001");
        QVERIFY(!W()->CanvasEditSystem(1)->isHidden());
        QVERIFY(!W()->CanvasGroupsSystems(2)->isHidden());
    }

    // The Commands confirm: a placeholder still in the AT text is shown to
    // the user and selected; marks that stand the wrong way round are no
    // placeholder and are left to the field check; a plain text is written.
    void commandsConfirm_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("outcome"); // placeholder, refused, written
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        // Start and length give the expected selection in the AT text; a written command ends the
        // test before they are read.
        QTest::newRow("plain") << "status" << "written" << 0 << 0;
        // The mark < stands at 3 and > at 5, so the selection covers "<n>" from 3 to 6. With <
        // alone, in the next row, it runs from the mark to the end of the text.
        QTest::newRow("placeholder") << "out<n>=1" << "placeholder" << 3 << 3;
        QTest::newRow("lone < ") << "out<n" << "placeholder" << 3 << 2;
        // A lone > with nothing behind it selects the whole text, 0 to 5. In the next row > stands
        // at 3 with text behind it, and the selection is that text, "n=1", from 4 to 7.
        QTest::newRow("lone > at the end") << "outn>" << "placeholder" << 0 << 5;
        QTest::newRow("lone > inside") << "out>n=1" << "placeholder" << 4 << 3;
        QTest::newRow("> before <") << "a>b<c" << "refused" << 0 << 5;
        // Four characters, the line break and four more make 9: a refused text is selected as a
        // whole, as in the row above.
        QTest::newRow("two lines") << "out1\nout2" << "refused" << 0 << 9;
    }
    void commandsConfirm()
    {
        QFETCH(QString, command);
        QFETCH(QString, outcome);
        QFETCH(int, start);
        QFETCH(int, length);
        const Page &p = Pages()["Commands"];
        Open(p, "C002");
        QPlainTextEdit *at = W()->TextAreaCommandsEditATCommand();
        at->setPlainText(command);
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(p.handlers.down(p.member(Confirm)));
        p.handlers.up(p.member(Confirm));
        // Column 5 of a command row holds the AT text.
        if (outcome == "written") {
            QCOMPARE(Shown(), QStringList{K::KAreYouSure(MainModule::Language)});
            QCOMPARE(p.list()->Cell(*p.selectedRow, 5), command);
            return;
        }
        // A refusal by the field check shows no message; the beep, the selection and the focus are
        // all the user gets.
        QCOMPARE(Shown(), outcome == "placeholder" ? QStringList{K::KActivityError(MainModule::Language)} : QStringList());
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(at->textCursor().selectionStart(), start);
        QCOMPARE(at->textCursor().selectionEnd(), start + length);
        // Holds only while the main window is active, which OpenWindow waits for.
        QCOMPARE(QApplication::focusWidget(), at);
        // The stored text of C002, which must not have changed.
        QCOMPARE(p.list()->Cell(*p.selectedRow, 5), QString("out1=1,"));
        QVERIFY(!MainModule::ConfigurationModified);
    }

    // After a Tamsel rule's write the pane's title takes the rule's name as
    // its row holds it, whatever the question's answer.
    void tamselConfirmRetitlesThePane()
    {
        const Page &p = Pages()["Policy"];
        Open(p, "P011");
        QCOMPARE(W()->PagePanelPolicy()->Value(), 7);
        const QString stored = p.list()->Cell(*p.selectedRow, 1);
        W()->TFPolicyTamselEditName()->setText("Door rule");
        // Confirm acts only for a rule with a name and at least one event, so one is picked before
        // the press.
        W()->ComboPolicyTamselEditEvents()->setCurrentIndex(1);
        // A marker, so that finding the stored name below proves that the release set the title
        // even though the answer was No.
        W()->LblGroupPolicyPrompt1()->setText("title");
        MessageBox::setNextAnswer(MessageBox::No);
        QVERIFY(p.handlers.down(p.member(Confirm)));
        p.handlers.up(p.member(Confirm));
        QCOMPARE(W()->LblGroupPolicyPrompt1()->text(), stored);
        // The same release again with Yes: now the row takes the typed name, and the title follows
        // the row.
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(p.member(Confirm));
        QCOMPARE(p.list()->Cell(*p.selectedRow, 1), QString("Door rule"));
        QCOMPARE(W()->LblGroupPolicyPrompt1()->text(), QString("Door rule"));
    }
};

QTEST_MAIN(TestFixedToolbars)
#include "tst_fixed.moc"
