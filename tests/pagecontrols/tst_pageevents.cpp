#include "corvane/pages/common/PageControls.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"
#include "tests/support/WhenReady.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using platform::ImageCanvas;
using platform::ListBox;

namespace {

// A key as the notes show it: control characters by their code.
QString Shown(const QString &key)
{
    if (key.size() == 1 && (key.at(0).unicode() < 32 || key.at(0).unicode() == 127))
        return QString("#%1").arg(key.at(0).unicode());
    return key;
}

// A main window that notes the calls of a handful of its handlers, with the
// index of the member that raised the event and the event's arguments.
class RecordingWindow : public WindowMain {
public:
    QStringList calls;

    void note(const char *handler, const QObject *control, const QStringList &args = {})
    {
        QString call = handler;
        if (pages::IndexOf(control) >= 0)
            call += QString("[%1]").arg(pages::IndexOf(control));
        if (!args.isEmpty())
            call += " " + args.join(' ');
        calls << call;
    }
    static QStringList xy(int x, int y) { return {QString::number(x), QString::number(y)}; }

    bool CanvasEditRecipients_MouseDown(ImageCanvas *c, int x, int y) override
    {
        note("CanvasEditRecipients_MouseDown", c, xy(x, y));
        return true;
    }
    void CanvasEditRecipients_MouseUp(ImageCanvas *c, int x, int y) override
    {
        note("CanvasEditRecipients_MouseUp", c, xy(x, y));
    }
    bool CanvasGroupsPolicy_MouseDown(ImageCanvas *c, int x, int y) override
    {
        note("CanvasGroupsPolicy_MouseDown", c, xy(x, y));
        return true;
    }
    void CanvasGroupsPolicy_MouseUp(ImageCanvas *c, int x, int y) override
    {
        note("CanvasGroupsPolicy_MouseUp", c, xy(x, y));
    }
    // Its MouseDown keeps the least form, which takes no press.
    void CanvasGroupsSchedule_MouseUp(ImageCanvas *c, int x, int y) override
    {
        note("CanvasGroupsSchedule_MouseUp", c, xy(x, y));
    }
    bool TFStartMEUsers_MouseDown(QLineEdit *c, int x, int y) override
    {
        note("TFStartMEUsers_MouseDown", c, xy(x, y));
        return true;
    }
    void TFStartMEUsers_MouseUp(QLineEdit *c, int x, int y) override { note("TFStartMEUsers_MouseUp", c, xy(x, y)); }
    bool TFSystemApnEditUser_KeyDown(QLineEdit *c, const QString &key) override
    {
        note("TFSystemApnEditUser_KeyDown", c, {Shown(key)});
        return key == "x";
    }
    void TFForwardingEditKeyword_TextChange(QLineEdit *c) override
    {
        note("TFForwardingEditKeyword_TextChange", c, {c->text()});
    }
    void TextAreaCommandsEditATCommand_TextChange(QPlainTextEdit *c) override
    {
        note("TextAreaCommandsEditATCommand_TextChange", c, {c->toPlainText()});
    }
    void ComboPolicyCallsInTime_Change(QComboBox *c) override
    {
        note("ComboPolicyCallsInTime_Change", c, {QString::number(c->currentIndex())});
    }
    void CBPolicyUsersWeekday_Action(QCheckBox *c) override
    {
        note("CBPolicyUsersWeekday_Action", c, {c->isChecked() ? "on" : "off"});
    }
    void RBChannelsAnalogInputsEnable_Action(QRadioButton *c) override { note("RBChannelsAnalogInputsEnable_Action", c); }
    void ButtonSystemTwitterRegistration_Action(QPushButton *c) override
    {
        note("ButtonSystemTwitterRegistration_Action", c);
    }
    void PagePanelChannels_Change(platform::PagePanel *c) override
    {
        note("PagePanelChannels_Change", c, {QString::number(c->Value())});
    }
    bool SystemListbox_CellClick(ListBox *c, int row, int column, int x, int y) override
    {
        note("SystemListbox_CellClick", c, {QString::number(row), QString::number(column), QString::number(x), QString::number(y)});
        return true;
    }
    void MEUsersListbox_KeyUp(ListBox *c, const QString &key) override { note("MEUsersListbox_KeyUp", c, {Shown(key)}); }
    bool InteractiveSmsListbox_CellBackgroundPaint(ListBox *c, QPainter *, int row, int column) override
    {
        note("InteractiveSmsListbox_CellBackgroundPaint", c, {QString::number(row), QString::number(column)});
        return false;
    }
    void TFChannelsBattTempEditThrB_GotFocus(QLineEdit *c) override { note("TFChannelsBattTempEditThrB_GotFocus", c); }
    void TFChannelsBattTempEditThrB_LostFocus(QLineEdit *c) override { note("TFChannelsBattTempEditThrB_LostFocus", c); }
    void LblSystemTwitterDescription_MouseEnter(QLabel *c) override { note("LblSystemTwitterDescription_MouseEnter", c); }
    void LblSystemTwitterDescription_MouseExit(QLabel *c) override { note("LblSystemTwitterDescription_MouseExit", c); }
    bool TFRecipientsEditEmail_ConstructContextualMenu(QLineEdit *c, QMenu *base, int x, int y) override
    {
        note("TFRecipientsEditEmail_ConstructContextualMenu", c, xy(x, y));
        // An empty menu: nothing to show, and the field's own menu stays away.
        return base->isEmpty();
    }
};

using Poke = std::function<void(RecordingWindow *)>;

void Click(QWidget *control, QPoint at = QPoint(3, 5))
{
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

void Send(QWidget *control, QEvent::Type type)
{
    if (type == QEvent::Enter) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control, &enter);
    } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
        QFocusEvent focus(type, Qt::TabFocusReason);
        QCoreApplication::sendEvent(control, &focus);
    } else {
        QEvent event(type);
        QCoreApplication::sendEvent(control, &event);
    }
}

// A list of some rows, sized so that its cells are on show.
void Fill(ListBox *list, int rows)
{
    // A page's list keeps its place on its page and follows the page's height.
    if (list->parentWidget())
        list->parentWidget()->resize(774, 456);
    else
        list->setGeometry(0, 0, 600, 300);
    for (int row = 0; row < rows; ++row)
        list->AddRow({QString("R%1").arg(row), "a", "b"});
}

QPoint CellCentre(ListBox *list, int row, int column)
{
    return list->visualRect(list->model()->index(row, column)).center();
}

} // namespace

Q_DECLARE_METATYPE(Poke)

// Events of the page controls on their way to the handlers.
class TestPageEvents : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { testsupport::EnterHeadlessTestMode(); }

    void init()
    {
        m_window = new RecordingWindow;
        // The pages are built with their open events before anything is poked.
        m_window->BuildAllPages();
        m_window->calls.clear();
    }
    void cleanup()
    {
        delete m_window;
        m_window = nullptr;
    }

    // Events of controls of several kinds and pages reach the handler named
    // after the control and the event, with the member that raised them.
    void eventsReachTheirHandlers_data()
    {
        QTest::addColumn<Poke>("poke");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("press and release on the fourth edit button")
            << Poke([](RecordingWindow *w) { Click(w->CanvasEditRecipients(4)); })
            << QStringList{"CanvasEditRecipients_MouseDown[4] 3 5", "CanvasEditRecipients_MouseUp[4] 3 5"};
        QTest::newRow("group button 2 of a set starting at 1")
            << Poke([](RecordingWindow *w) { Click(w->CanvasGroupsPolicy(2), {7, 2}); })
            << QStringList{"CanvasGroupsPolicy_MouseDown[2] 7 2", "CanvasGroupsPolicy_MouseUp[2] 7 2"};
        QTest::newRow("no MouseUp after a press nobody took")
            << Poke([](RecordingWindow *w) { Click(w->CanvasGroupsSchedule(1)); }) << QStringList{};
        QTest::newRow("date field takes its press")
            << Poke([](RecordingWindow *w) { Click(w->TFStartMEUsers(), {4, 4}); })
            << QStringList{"TFStartMEUsers_MouseDown 4 4", "TFStartMEUsers_MouseUp 4 4"};
        QTest::newRow("keys typed into a field")
            << Poke([](RecordingWindow *w) {
                   QTest::keyClicks(w->TFSystemApnEditUser(), "ax");
                   QTest::keyClick(w->TFSystemApnEditUser(), Qt::Key_Left);
               })
            << QStringList{"TFSystemApnEditUser_KeyDown a", "TFSystemApnEditUser_KeyDown x",
                           "TFSystemApnEditUser_KeyDown #28"};
        QTest::newRow("text set in keyword 3")
            << Poke([](RecordingWindow *w) { w->TFForwardingEditKeyword(3)->setText("ON"); })
            << QStringList{"TFForwardingEditKeyword_TextChange[3] ON"};
        QTest::newRow("text set in a text area")
            << Poke([](RecordingWindow *w) { w->TextAreaCommandsEditATCommand()->setPlainText("AT"); })
            << QStringList{"TextAreaCommandsEditATCommand_TextChange AT"};
        QTest::newRow("filling a popup is no change, choosing is")
            << Poke([](RecordingWindow *w) {
                   // The popup holds its seconds from its open event on,
                   // with 003 s chosen.
                   w->ComboPolicyCallsInTime(2)->addItems({"5", "10", "15"});
                   w->ComboPolicyCallsInTime(2)->setCurrentIndex(301);
               })
            << QStringList{"ComboPolicyCallsInTime_Change[2] 301"};
        QTest::newRow("Sunday's check box")
            // The day boxes start ticked.
            << Poke([](RecordingWindow *w) { w->CBPolicyUsersWeekday(6)->click(); })
            << QStringList{"CBPolicyUsersWeekday_Action[6] off"};
        QTest::newRow("the chosen radio button of a set, not the one left")
            << Poke([](RecordingWindow *w) {
                   w->RBChannelsAnalogInputsEnable(2)->click();
                   w->RBChannelsAnalogInputsEnable(0)->click();
               })
            << QStringList{"RBChannelsAnalogInputsEnable_Action[2]", "RBChannelsAnalogInputsEnable_Action[0]"};
        QTest::newRow("bevel button")
            << Poke([](RecordingWindow *w) {
                   // Emptied Twitter fields leave the button off; a shown record turns it on.
                   w->ButtonSystemTwitterRegistration()->setEnabled(true);
                   w->ButtonSystemTwitterRegistration()->click();
               })
            << QStringList{"ButtonSystemTwitterRegistration_Action"};
        QTest::newRow("form panel shows another form")
            << Poke([](RecordingWindow *w) { w->PagePanelChannels()->SetValue(5); })
            << QStringList{"PagePanelChannels_Change 5"};
        QTest::newRow("key released on a list")
            << Poke([](RecordingWindow *w) { QTest::keyClick(w->MEUsersListbox(), Qt::Key_Down); })
            << QStringList{"MEUsersListbox_KeyUp #31"};
        QTest::newRow("focus in and out")
            << Poke([](RecordingWindow *w) {
                   Send(w->TFChannelsBattTempEditThrB(), QEvent::FocusIn);
                   Send(w->TFChannelsBattTempEditThrB(), QEvent::FocusOut);
               })
            << QStringList{"TFChannelsBattTempEditThrB_GotFocus", "TFChannelsBattTempEditThrB_LostFocus"};
        QTest::newRow("pointer over a description label")
            << Poke([](RecordingWindow *w) {
                   Send(w->LblSystemTwitterDescription(), QEvent::Enter);
                   Send(w->LblSystemTwitterDescription(), QEvent::Leave);
               })
            << QStringList{"LblSystemTwitterDescription_MouseEnter", "LblSystemTwitterDescription_MouseExit"};
        QTest::newRow("short-cut menu asked for")
            << Poke([](RecordingWindow *w) {
                   QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(6, 2), QPoint(6, 2));
                   QCoreApplication::sendEvent(w->TFRecipientsEditEmail(), &ask);
               })
            << QStringList{"TFRecipientsEditEmail_ConstructContextualMenu 6 2"};
    }
    void eventsReachTheirHandlers()
    {
        QFETCH(Poke, poke);
        QFETCH(QStringList, calls);
        poke(m_window);
        QCOMPARE(m_window->calls, calls);
    }

    // A key handler that answers true keeps the key from its field.
    void takenKeysStayOutOfTheField()
    {
        QTest::keyClicks(m_window->TFSystemApnEditUser(), "axb");
        QCOMPARE(m_window->TFSystemApnEditUser()->text(), QString("ab"));
    }

    // A cell click that the handler takes leaves the list's selection alone;
    // x and y are within the cell.
    void takenCellClickSelectsNothing()
    {
        ListBox *list = m_window->SystemListbox();
        Fill(list, 3);
        const QRect cell = list->visualRect(list->model()->index(1, 1));
        Click(list->viewport(), cell.topLeft() + QPoint(4, 3));
        QCOMPARE(m_window->calls, QStringList{"SystemListbox_CellClick 1 1 4 3"});
        QCOMPARE(list->ListIndex(), -1);
    }

    // With the handlers in their least form every control behaves as it
    // would without them: keys arrive, a click selects its row, text areas
    // take their text.
    void leastHandlersLeaveTheControlsAlone()
    {
        QTest::keyClicks(m_window->TFSystemApnEdit(), "web.apn");
        QCOMPARE(m_window->TFSystemApnEdit()->text(), QString("web.apn"));
        // The AT text takes input once the action has a name.
        m_window->TextAreaScheduleEditATCommand()->setEnabled(true);
        QTest::keyClicks(m_window->TextAreaScheduleEditATCommand(), "AT+X");
        QCOMPARE(m_window->TextAreaScheduleEditATCommand()->toPlainText(), QString("AT+X"));

        ListBox *list = m_window->ScheduleListbox();
        Fill(list, 3);
        Click(list->viewport(), CellCentre(list, 2, 0));
        QCOMPARE(list->ListIndex(), 2);
        QVERIFY(m_window->calls.isEmpty());
    }

    // The list's cells are painted through its paint handlers.
    void cellsArePaintedThroughTheHandlers()
    {
        ListBox *list = m_window->InteractiveSmsListbox();
        Fill(list, 2);
        list->grab();
        QVERIFY2(m_window->calls.contains("InteractiveSmsListbox_CellBackgroundPaint 1 1"), qPrintable(m_window->calls.join('|')));
        QVERIFY(m_window->calls.contains("InteractiveSmsListbox_CellBackgroundPaint 0 0"));
    }

    // Open events wait until the page runs them, then run once, in order.
    void openEventsRunOnceInOrder()
    {
        pages::ControlEvents events;
        QStringList opened;
        events.Open([&] { opened << "first"; });
        events.Open([&] { opened << "second"; });
        QVERIFY(opened.isEmpty());
        events.RunOpenEvents();
        events.RunOpenEvents();
        QCOMPARE(opened, (QStringList{"first", "second"}));
    }

    // Keys reach KeyDown as typed text or the control character of a key
    // that types none; keys that stand for nothing are not reported.
    void keysAsHandlersSeeThem_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("letter") << int(Qt::Key_A) << "a" << QStringList{"a"};
        QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << QStringList{"#13"};
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << "\r" << QStringList{"#3"};
        QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << QStringList{"#9"};
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << QStringList{"#8"};
        QTest::newRow("Delete") << int(Qt::Key_Delete) << "" << QStringList{"#127"};
        QTest::newRow("Escape") << int(Qt::Key_Escape) << "" << QStringList{"#27"};
        QTest::newRow("Right") << int(Qt::Key_Right) << "" << QStringList{"#29"};
        QTest::newRow("Up") << int(Qt::Key_Up) << "" << QStringList{"#30"};
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << QStringList{};
    }
    void keysAsHandlersSeeThem()
    {
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(QStringList, seen);
        QLineEdit field;
        pages::ControlEvents events;
        QStringList keys;
        events.KeyDown(&field, [&](const QString &k) {
            keys << Shown(k);
            return false;
        });
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&field, &press);
        QCOMPARE(keys, seen);
    }

    // Focus that moves to a popup or another window is no focus change of
    // the field: a validator on LostFocus must not run when a message opens.
    void focusReasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("reported");
        QTest::newRow("tab") << int(Qt::TabFocusReason) << true;
        QTest::newRow("click") << int(Qt::MouseFocusReason) << true;
        QTest::newRow("by code") << int(Qt::OtherFocusReason) << true;
        QTest::newRow("popup") << int(Qt::PopupFocusReason) << false;
        QTest::newRow("other window") << int(Qt::ActiveWindowFocusReason) << false;
    }
    void focusReasons()
    {
        QFETCH(int, reason);
        QFETCH(bool, reported);
        QLineEdit field;
        pages::ControlEvents events;
        int got = 0;
        int lost = 0;
        events.GotFocus(&field, [&] { ++got; });
        events.LostFocus(&field, [&] { ++lost; });
        QFocusEvent in(QEvent::FocusIn, Qt::FocusReason(reason));
        QFocusEvent out(QEvent::FocusOut, Qt::FocusReason(reason));
        QCoreApplication::sendEvent(&field, &in);
        QCoreApplication::sendEvent(&field, &out);
        QCOMPARE(got, reported ? 1 : 0);
        QCOMPARE(lost, reported ? 1 : 0);
    }

    // A menu built by the handler is shown, and the item chosen in it goes
    // to the ContextualMenuAction handler.
    void builtMenuChoiceReachesItsHandler()
    {
        QLineEdit field;
        field.show();
        pages::ControlEvents events;
        QAction *built = nullptr;
        QString chosen;
        events.ConstructContextualMenu(&field, [&](QMenu *base, int, int) {
            base->addAction("Special recipients");
            built = base->addAction("Clear");
            return true;
        });
        events.ContextualMenuAction(&field, [&](QAction *hit) {
            chosen = hit == built ? hit->text() : QString("another item");
            return true;
        });
        // The item is chosen once the menu is up; a menu is never left open,
        // whatever happens to the choice.
        testsupport::WhenReady choose([] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); }, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            menu->setActiveAction(built);
            QTest::keyClick(menu, Qt::Key_Return);
        });
        testsupport::GiveUpAfter guard(30000, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
        });
        QContextMenuEvent ask(QContextMenuEvent::Mouse, QPoint(2, 2), field.mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(&field, &ask);
        QCOMPARE(chosen, QString("Clear"));
    }

    // Once a page's routes are gone no handler runs, though its controls
    // live on (the window's pages go before the window's widgets).
    void routesEndWithTheirPage()
    {
        QLineEdit field;
        QComboBox popup;
        ListBox list(2);
        Fill(&list, 1);
        int calls = 0;
        auto events = std::make_unique<pages::ControlEvents>();
        events->TextChange(&field, [&] { ++calls; });
        events->KeyDown(&field, [&](const QString &) { return ++calls, true; });
        events->Change(&popup, [&] { ++calls; });
        events->CellBackgroundPaint(&list, [&](QPainter *, int, int) { return ++calls, false; });
        events.reset();

        field.setText("x");
        QTest::keyClicks(&field, "y");
        popup.addItems({"a", "b"});
        popup.setCurrentIndex(1);
        list.grab();
        QCOMPARE(calls, 0);
        QCOMPARE(field.text(), QString("xy"));
    }

private:
    RecordingWindow *m_window = nullptr;
};

QTEST_MAIN(TestPageEvents)
#include "tst_pageevents.moc"
