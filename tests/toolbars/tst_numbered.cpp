// The edit toolbars of the pages of numbered records (SM users, ME users,
// Recipients, Interactive SMS, Forwarding, Schedule): when each button may
// act, its faces and prompt, and delete, clone and confirm in File mode.
#include "tests/toolbars/ToolbarFixture.h"

#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"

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

struct Handlers {
    std::function<void(ImageCanvas *)> enter;
    std::function<bool(ImageCanvas *)> down;
    std::function<void(ImageCanvas *)> up;
    std::function<void(ImageCanvas *)> exit;
};

#define TOOLBAR_HANDLERS(Set)                                                                                         \
    Handlers{[](ImageCanvas *c) { WindowMainInstance()->Set##_MouseEnter(c); },                                       \
             [](ImageCanvas *c) { return WindowMainInstance()->Set##_MouseDown(c, 0, 0); },                           \
             [](ImageCanvas *c) { WindowMainInstance()->Set##_MouseUp(c, 0, 0); },                                    \
             [](ImageCanvas *c) { WindowMainInstance()->Set##_MouseExit(c); }}

// One page of numbered records as the tests drive it.
struct Page {
    int page;
    QChar letter;
    std::function<ListBox *()> list;
    std::function<ImageCanvas *(int)> member;
    int *selectedRow;
    std::function<void()> show;
    // The field of the key condition; column 1 of a row shows it.
    std::function<QLineEdit *()> keyField;
    // What else the key condition needs besides the key field.
    std::function<void()> completeKey;
    QLabel *(*indexLabel)();
    QString goodKey;
    QString refusedKey;
    Handlers handlers;
};

WindowMain *W() { return WindowMainInstance(); }

const QMap<QString, Page> &Pages()
{
    static const QMap<QString, Page> pages = {
        {"SM users",
         {0, 'S', [] { return W()->SMUsersListbox(); }, [](int i) { return W()->CanvasEditSMUsers(i); },
          &ModuleSMUsers::SelectedRow, ModuleSMUsers::ShowSMUsersRecord, [] { return W()->TFSMUsersEditName(); },
          [] {}, [] { return W()->LblSMUserIndex(); }, "Ann", "An,n", TOOLBAR_HANDLERS(CanvasEditSMUsers)}},
        {"ME users",
         {1, 'U', [] { return W()->MEUsersListbox(); }, [](int i) { return W()->CanvasEditMEUsers(i); },
          &ModuleMEUsers::SelectedRow, ModuleMEUsers::ShowMEUsersRecord, [] { return W()->TFMEUsersEditName(); },
          [] {}, [] { return W()->LblMEUserIndex(); }, "Ann", "An\"n", TOOLBAR_HANDLERS(CanvasEditMEUsers)}},
        {"Recipients",
         {2, 'R', [] { return W()->RecipientsListbox(); }, [](int i) { return W()->CanvasEditRecipients(i); },
          &ModuleRecipients::SelectedRow, ModuleRecipients::ShowRecipientsRecord,
          [] { return W()->TFRecipientsEditName(); },
          [] {
              W()->ComboRecipientsEvents()->clear();
              W()->ComboRecipientsEvents()->addItem("3");
              W()->ComboRecipientsEvents()->setCurrentIndex(0);
              W()->TFRecipientsEditPhone1()->setText("+39021234");
          },
          [] { return W()->LblRecipientIndex(); }, "Ann", "An,n", TOOLBAR_HANDLERS(CanvasEditRecipients)}},
        {"Interactive SMS",
         {7, 'M', [] { return W()->InteractiveSmsListbox(); }, [](int i) { return W()->CanvasEditInteractiveSms(i); },
          &ModuleInteractiveSms::SelectedRow, ModuleInteractiveSms::ShowInteractiveSmsRecord,
          [] { return W()->TFInteractiveSmsEditSmsText(); }, [] {}, [] { return W()->LblInteractiveSmsIndex(); },
          "Hello", "Say \"hi\"", TOOLBAR_HANDLERS(CanvasEditInteractiveSms)}},
        {"Forwarding",
         {8, 'F', [] { return W()->ForwardingListbox(); }, [](int i) { return W()->CanvasEditForwarding(i); },
          &ModuleForwarding::SelectedRow, ModuleForwarding::ShowForwardingRecord,
          [] { return W()->TFFarwardingEditRecipient(); }, [] {}, [] { return W()->LblForwardingIndex(); },
          "+39333123", "+39 abc", TOOLBAR_HANDLERS(CanvasEditForwarding)}},
        {"Schedule",
         {9, 'T', [] { return W()->ScheduleListbox(); }, [](int i) { return W()->CanvasEditSchedule(i); },
          &ModuleSchedule::SelectedRow, ModuleSchedule::ShowScheduleRecord, [] { return W()->TFScheduleEditName(); },
          [] { W()->TFScheduleDateTime()->setText("01/02/2024   10:00"); }, [] { return W()->LblScheduleIndex(); },
          "Wake", "Wa,ke", TOOLBAR_HANDLERS(CanvasEditSchedule)}},
    };
    return pages;
}

enum Button { Delete = 1, Clone = 2, Confirm = 3 };

const QPixmap *OverFace(int index) { return index == Delete ? Delete_O() : index == Clone ? Clone_O() : Ok_O(); }
const QPixmap *NormalFace(int index) { return index == Delete ? Delete_N() : index == Clone ? Clone_N() : Ok_N(); }
QString PromptOf(int index)
{
    const QString l = MainModule::Language;
    return index == Delete ? K::KTooltipEditDeleteRow(l) : index == Clone ? K::KTooltipEditClone(l) : K::KTooltipConfirm(l);
}

// The page shown with the list's row selected and shown in the pane.
void Select(const Page &p, int row)
{
    p.list()->SetListIndex(row);
    *p.selectedRow = row;
    p.show();
}

void FillKey(const Page &p, const QString &key)
{
    p.keyField()->setText(key);
    p.completeKey();
}

void AddPageRows(const Page &p, int count, const QStringList &names) { AddRows(p.list(), p.letter, count, names); }

QString Id(const Page &p, int number) { return p.letter + QString("%1").arg(number, 3, 10, QLatin1Char('0')); }

void AddPages()
{
    QTest::addColumn<QString>("page");
    for (const QString &name : Pages().keys())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class TestNumberedToolbars : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OpenWindow(); }
    void init()
    {
        ResetState();
        MainModule::DefaultPromptText = "Page prompt";
        W()->TFScheduleDateTime()->show();
        W()->TextAreaScheduleEditATCommand()->show();
        W()->TextAreaScheduleEditATCommand()->clear();
        // Every button at rest, as after the pointer left it.
        for (const Page &p : Pages()) {
            for (int index = Delete; index <= Confirm; ++index)
                p.handlers.exit(p.member(index));
        }
        W()->LabelMainPrompt()->clear();
    }

    // Which buttons may act: delete needs a selected row; clone and confirm
    // also the key field; clone also a free row. An entry always writes the
    // button's text into the prompt line (a clone into a full group says that
    // there is no free position instead) and turns only a button that may act
    // active; a press always moves the focus to the list and is taken only
    // by a button that may act; leaving puts the default prompt back.
    void availability_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QList<bool>>("acts"); // delete, clone, confirm
        for (const QString &name : Pages().keys()) {
            const auto row = [&](const char *situation, QList<bool> acts) {
                QTest::addRow("%s, %s", qPrintable(name), situation) << name << QString(situation) << acts;
            };
            row("empty list", {false, false, false});
            row("no selected row", {false, false, false});
            row("key field empty", {true, false, false});
            row("key field filled", {true, true, true});
            row("no free row", {true, false, true});
            row("only the first row free", {true, true, true});
        }
    }
    void availability()
    {
        QFETCH(QString, page);
        QFETCH(QString, situation);
        QFETCH(QList<bool>, acts);
        const Page &p = Pages()[page];
        ShowPage(p.page);
        if (situation == "no free row") {
            AddPageRows(p, 5, {"One", "Two", "Three"});
            MarkAbsent(p.list(), 3);
            MarkAbsent(p.list(), 4);
        } else if (situation == "only the first row free") {
            AddPageRows(p, 3, {"", "Two", "Three"});
        } else if (situation != "empty list") {
            AddPageRows(p, 3, {"One"});
        }
        if (situation != "empty list" && situation != "no selected row")
            Select(p, situation == "only the first row free" ? 2 : 0);
        FillKey(p, situation == "key field empty" ? QString() : p.goodKey);

        for (int index = Delete; index <= Confirm; ++index) {
            ImageCanvas *member = p.member(index);
            const bool may = acts[index - 1];
            W()->LabelMainPrompt()->setText("before");
            p.keyField()->setFocus();
            p.handlers.enter(member);
            const bool full = situation == "no free row" && index == Clone;
            QCOMPARE(Prompt(), full ? K::KErrorNoFreeRow(MainModule::Language) : PromptOf(index));
            QCOMPARE(member->Backdrop(), may ? OverFace(index) : NormalFace(index));
            QCOMPARE(PointsHand(member), may);
            QCOMPARE(p.handlers.down(member), may);
            QCOMPARE(QApplication::focusWidget(), p.list());
            p.handlers.exit(member);
            QCOMPARE(Prompt(), QString("Page prompt"));
            QCOMPARE(member->Backdrop(), NormalFace(index));
            QVERIFY(!PointsHand(member));
        }
        QVERIFY(Shown().isEmpty());
        QCOMPARE(platform::BeepCount(), 0);
    }

    // Clone writes the pane into the first free row, passing over rows of
    // records the model lacks, after the question; the free row becomes the
    // selected record and the row shown before keeps its record.
    void cloneWritesIntoTheFirstFreeRow_data() { AddPages(); }
    void cloneWritesIntoTheFirstFreeRow()
    {
        QFETCH(QString, page);
        const Page &p = Pages()[page];
        ShowPage(p.page);
        AddPageRows(p, 5, {"Old", "Other"});
        MarkAbsent(p.list(), 2);
        Select(p, 0);
        FillKey(p, p.goodKey);
        ImageCanvas *clone = p.member(Clone);

        MessageBox::setNextAnswer(MessageBox::No);
        QVERIFY(p.handlers.down(clone));
        p.handlers.up(clone);
        QCOMPARE(Shown(), QStringList{K::KAreYouSure(MainModule::Language)});
        QVERIFY(p.list()->Cell(3, 1).isEmpty());
        QCOMPARE(p.list()->ListIndex(), 0);
        QVERIFY(!MainModule::ConfigurationModified);

        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(p.handlers.down(clone));
        p.handlers.up(clone);
        QCOMPARE(clone->Backdrop(), Clone_O());
        QCOMPARE(p.list()->Cell(3, 1), p.goodKey);
        QCOMPARE(p.list()->Cell(3, 0), Id(p, 4));
        QCOMPARE(p.list()->Cell(2, 0), "z" + Id(p, 3));
        QVERIFY(p.list()->Cell(2, 1).isEmpty());
        QCOMPARE(p.list()->Cell(0, 1), QString("Old"));
        QCOMPARE(p.list()->ListIndex(), 3);
        QCOMPARE(*p.selectedRow, 3);
        QCOMPARE(p.indexLabel()->text(), Id(p, 4));
        QCOMPARE(p.keyField()->text(), p.goodKey);
        QVERIFY(MainModule::ConfigurationModified);
        QVERIFY(W()->windowTitle().endsWith('*'));
        QVERIFY(!MainModule::RowEditPending);
    }

    // With every real row in use the rows of absent records do not count as
    // free: clone stays at rest and refuses, and nothing is written into a
    // row the model lacks.
    void cloneFindsNoFreeRowAmongAbsentRecords_data() { AddPages(); }
    void cloneFindsNoFreeRowAmongAbsentRecords()
    {
        QFETCH(QString, page);
        const Page &p = Pages()[page];
        ShowPage(p.page);
        AddPageRows(p, 3, {"One", "Two"});
        MarkAbsent(p.list(), 2);
        Select(p, 0);
        FillKey(p, p.goodKey);
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.enter(p.member(Clone));
        QCOMPARE(p.member(Clone)->Backdrop(), Clone_N());
        QVERIFY(!p.handlers.down(p.member(Clone)));
        QVERIFY(Shown().isEmpty());
        QVERIFY(p.list()->Cell(2, 1).isEmpty());
        QCOMPARE(p.list()->Cell(2, 0), "z" + Id(p, 3));
    }

    // Confirm writes the pane into the row it shows and clears its mark.
    void confirmWritesTheShownRow_data() { AddPages(); }
    void confirmWritesTheShownRow()
    {
        QFETCH(QString, page);
        const Page &p = Pages()[page];
        ShowPage(p.page);
        AddPageRows(p, 3, {"One", "Two"});
        p.list()->SetCellTag(1, 0, QColor(Qt::red));
        Select(p, 1);
        FillKey(p, p.goodKey);
        MessageBox::setNextAnswer(MessageBox::Yes);
        QVERIFY(p.handlers.down(p.member(Confirm)));
        p.handlers.up(p.member(Confirm));
        QCOMPARE(p.list()->Cell(1, 1), p.goodKey);
        QCOMPARE(p.list()->Cell(1, 0), Id(p, 2));
        QVERIFY(p.list()->CellTag(1, 0).toString().isEmpty());
        QCOMPARE(p.list()->Cell(0, 1), QString("One"));
        QCOMPARE(p.list()->ListIndex(), 1);
        QVERIFY(MainModule::ConfigurationModified);
    }

    // A pane that fails its check is not written: the check has beeped and
    // selected and focused the offending field; no question is asked.
    void checkRefusesThePane_data() { AddPages(); }
    void checkRefusesThePane()
    {
        QFETCH(QString, page);
        const Page &p = Pages()[page];
        ShowPage(p.page);
        AddPageRows(p, 3, {"One"});
        Select(p, 0);
        FillKey(p, p.refusedKey);
        for (int index : {Clone, Confirm}) {
            platform::ResetBeepCount();
            QVERIFY(p.handlers.down(p.member(index)));
            p.handlers.up(p.member(index));
            QCOMPARE(platform::BeepCount(), 1);
            QCOMPARE(QApplication::focusWidget(), p.keyField());
            QCOMPARE(p.keyField()->selectedText(), p.refusedKey);
            QCOMPARE(p.member(index)->Backdrop(), OverFace(index));
        }
        QVERIFY(Shown().isEmpty());
        QCOMPARE(p.list()->Cell(0, 1), QString("One"));
        QVERIFY(p.list()->Cell(1, 1).isEmpty());
        QVERIFY(!MainModule::ConfigurationModified);
    }

    // Delete empties every cell but the record ID after the question, also
    // of a record already empty; No changes nothing; a record that would
    // have to go to a device first is reported and stays.
    void deleteAsksFirst_data() { AddPages(); }
    void deleteAsksFirst()
    {
        QFETCH(QString, page);
        const Page &p = Pages()[page];
        ShowPage(p.page);
        AddPageRows(p, 3, {"One", "Two"});
        if (p.list()->ColumnCount() > 2)
            p.list()->SetCell(1, p.list()->ColumnCount() - 1, "last");
        p.list()->SetCellTag(1, 0, QColor(Qt::red));
        Select(p, 1);
        ImageCanvas *del = p.member(Delete);

        MessageBox::setNextAnswer(MessageBox::No);
        QVERIFY(p.handlers.down(del));
        p.handlers.up(del);
        QCOMPARE(p.list()->Cell(1, 1), QString("Two"));

        MainModule::ConnectionMode = 2;
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(del);
        // A page that speaks to the device finds no port here; one that
        // cannot yet reports the record as not sent.
        QVERIFY(Shown().last() == K::KErrorComPort(MainModule::Language) ||
                Shown().last() == K::KErrorCantOpenComPort(MainModule::Language));
        QCOMPARE(p.list()->Cell(1, 1), QString("Two"));
        QVERIFY(!MainModule::ConfigurationModified);

        MainModule::ConnectionMode = 1;
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(del);
        QCOMPARE(p.list()->Cell(1, 0), Id(p, 2));
        for (int column = 1; column < p.list()->ColumnCount(); ++column)
            QVERIFY(p.list()->Cell(1, column).isEmpty());
        QVERIFY(p.list()->CellTag(1, 0).toString().isEmpty());
        QVERIFY(p.keyField()->text().isEmpty());
        QCOMPARE(p.list()->Cell(0, 1), QString("One"));
        QVERIFY(MainModule::ConfigurationModified);

        // The emptied record can be deleted again.
        p.handlers.enter(del);
        QCOMPARE(del->Backdrop(), Delete_O());
        QVERIFY(p.handlers.down(del));
    }

    // Through the window's routes: a refused press takes the focus from the
    // field being edited and brings no release; a taken press acts on its
    // release wherever the pointer then is.
    void pressAndReleaseThroughTheRoutes()
    {
        const Page &p = Pages()["SM users"];
        ShowPage(p.page);
        AddPageRows(p, 2, {"One"});
        Select(p, 0);
        p.keyField()->clear();
        p.keyField()->setFocus();
        ImageCanvas *clone = p.member(Clone);
        Enter(clone);
        QCOMPARE(Prompt(), PromptOf(Clone));
        QCOMPARE(clone->Backdrop(), Clone_N());
        Press(clone);
        QCOMPARE(QApplication::focusWidget(), p.list());
        Release(clone);
        QVERIFY(Shown().isEmpty());
        Leave(clone);
        QCOMPARE(Prompt(), QString("Page prompt"));

        MessageBox::setNextAnswer(MessageBox::No);
        ImageCanvas *del = p.member(Delete);
        Press(del);
        Release(del, QPoint(300, 200));
        QCOMPARE(Shown(), QStringList{K::KAreYouSure(MainModule::Language)});
    }

    // The prompt line's default text is empty until a page was chosen.
    void leavingBeforeAnyPageWasChosenEmptiesThePrompt()
    {
        MainModule::DefaultPromptText.clear();
        const Page &p = Pages()["Interactive SMS"];
        W()->LabelMainPrompt()->setText("Clone");
        p.handlers.exit(p.member(Clone));
        QVERIFY(Prompt().isEmpty());
    }

    // The Schedule confirm refuses an AT command that still holds a
    // placeholder: the message, then the placeholder selected and the text
    // area focused; nothing is written.
    void scheduleConfirmShowsThePlaceholder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::newRow("between marks") << "ATX<y>ABC" << 3 << 3;
        QTest::newRow("lone <") << "ATX<ABC" << 3 << 4;
        QTest::newRow("lone > at the end") << "ATXY>" << 0 << 5;
        QTest::newRow("lone > inside") << "AT>XY" << 3 << 2;
        QTest::newRow("> before <") << "A>B<C" << 3 << 0;
    }
    void scheduleConfirmShowsThePlaceholder()
    {
        QFETCH(QString, command);
        QFETCH(int, start);
        QFETCH(int, length);
        const Page &p = Pages()["Schedule"];
        ShowPage(p.page);
        AddPageRows(p, 2, {"One"});
        Select(p, 0);
        FillKey(p, p.goodKey);
        QPlainTextEdit *at = W()->TextAreaScheduleEditATCommand();
        at->setPlainText(command);
        QVERIFY(p.handlers.down(p.member(Confirm)));
        p.handlers.up(p.member(Confirm));
        QCOMPARE(Shown(), QStringList{K::KActivityError(MainModule::Language)});
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(at->textCursor().selectionStart(), start);
        QCOMPARE(at->textCursor().selectionEnd(), start + length);
        QCOMPARE(QApplication::focusWidget(), at);
        QCOMPARE(p.list()->Cell(0, 1), QString("One"));
    }

    // The Schedule clone leaves the marks to the check, which refuses them
    // silently while the AT command is shown and lets them pass while it is
    // hidden; the confirm refuses them either way.
    void scheduleCloneLeavesMarksToTheCheck()
    {
        const Page &p = Pages()["Schedule"];
        ShowPage(p.page);
        AddPageRows(p, 3, {"One"});
        Select(p, 0);
        FillKey(p, p.goodKey);
        QPlainTextEdit *at = W()->TextAreaScheduleEditATCommand();
        at->setPlainText("out<n>");
        QVERIFY(p.handlers.down(p.member(Clone)));
        p.handlers.up(p.member(Clone));
        QVERIFY(Shown().isEmpty());
        QCOMPARE(platform::BeepCount(), 1);
        QCOMPARE(at->textCursor().selectedText(), QString("out<n>"));
        QVERIFY(p.list()->Cell(1, 1).isEmpty());

        at->hide();
        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(p.member(Clone));
        QCOMPARE(p.list()->Cell(1, 1), p.goodKey);
        QCOMPARE(p.list()->Cell(1, 5), QString("out<n>"));

        MessageBox::setNextAnswer(MessageBox::Yes);
        p.handlers.up(p.member(Confirm));
        QCOMPARE(Shown().last(), K::KActivityError(MainModule::Language));
    }

    // On the Schedule page a shown date and time is part of the key; a
    // hidden one is not. Forwarding and Schedule check their key field
    // again at the release and then do nothing, without a beep.
    void scheduleAndForwardingKeys()
    {
        const Page &t = Pages()["Schedule"];
        ShowPage(t.page);
        AddPageRows(t, 3, {"One"});
        Select(t, 0);
        FillKey(t, t.goodKey);
        W()->TFScheduleDateTime()->clear();
        QVERIFY(!t.handlers.down(t.member(Clone)));
        QVERIFY(!t.handlers.down(t.member(Confirm)));
        W()->TFScheduleDateTime()->hide();
        QVERIFY(t.handlers.down(t.member(Clone)));
        QVERIFY(t.handlers.down(t.member(Confirm)));

        const Page &f = Pages()["Forwarding"];
        ShowPage(f.page);
        AddPageRows(f, 3, {"+3901"});
        Select(f, 0);
        QVERIFY(f.handlers.down(f.member(Confirm)));
        f.keyField()->clear();
        MessageBox::setNextAnswer(MessageBox::Yes);
        f.handlers.up(f.member(Confirm));
        QVERIFY(Shown().isEmpty());
        QCOMPARE(platform::BeepCount(), 0);
        QCOMPARE(f.list()->Cell(0, 1), QString("+3901"));
    }
};

QTEST_MAIN(TestNumberedToolbars)
#include "tst_numbered.moc"
