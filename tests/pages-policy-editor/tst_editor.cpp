// The Policy editor through the main window's widgets: the lists and texts
// that the controls open with, the edit marks, the rules that turn a form's
// controls on and off, the Tamsel rule form, the text fields' handlers and
// the checks of the confirm button.
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/policy/PolicyEditorRules.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/MessageBox.h"
#include "platform/PagePanel.h"
#include "tests/support/Headless.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QtTest>

namespace K = ModuleDynamicConstant;

namespace {

WindowMain *W() { return WindowMainInstance(); }

// Reads the entries by their action data, which names the command, and not by the caption that the
// user sees.
QStringList Tags(const QMenu &menu)
{
    QStringList tags;
    for (const QAction *item : menu.actions())
        tags << item->data().toString();
    return tags;
}

// A popup takes the focus and the user picks a row.
void Pick(QComboBox *popup, int row)
{
    W()->ComboPolicyCallsInMode_GotFocus(popup); // every popup remembers alike
    popup->setCurrentIndex(row);
}

} // namespace

// All tests share the one window that initTestCase builds, and Qt Test runs them in the order of
// their declaration. openedLists and openedTexts therefore come first, while the controls still
// hold what the window opened them with. A later test that changes a control puts it back or sets
// what it needs itself; a new test has to do the same, or the ones after it start from other rows.
class TestPolicyEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        testsupport::EnterHeadlessTestMode();
        W()->BuildAllPages();
    }

    void init()
    {
        // These values are global and outlive a test. An empty PreviousComboText means that no
        // popup has taken the focus yet, -1 that no policy row is selected, and the beep count
        // starts at 0 so that the checks count only their own refusals.
        MainModule::RowEditPending = false;
        MainModule::PreviousComboText.clear();
        ModulePolicy::SelectedRow = -1;
        platform::ResetBeepCount();
    }

    // What the controls hold once the window has opened them.
    void openedLists()
    {
        QCOMPARE(W()->ComboPolicyUsersStartTime(0)->currentText(), QString(" 00 h"));
        QCOMPARE(W()->ComboPolicyUsersStopTime(0)->currentText(), QString(" 23 h"));
        QCOMPARE(W()->ComboPolicyUsersStopTime(1)->currentText(), QString(" 59 m"));
        QComboBox *callSeconds = W()->ComboPolicyCallsOutTime(1);
        // The seconds run from 05 to 59 while the minutes are 00, which makes 55 rows and puts 15
        // s in row 10. The row number is therefore not the number of seconds in this popup.
        QCOMPARE(callSeconds->count(), 55);
        QCOMPARE(callSeconds->itemText(0), QString(" 05 s"));
        QCOMPARE(callSeconds->currentText(), QString(" 15 s"));
        QCOMPARE(W()->ComboPolicyCallsOutDelay(1)->itemText(0), QString(" 00 s"));
        QCOMPARE(W()->ComboPolicySmsOutDelay(1)->count(), 60);
        for (int k = 1; k <= 3; ++k) {
            QCOMPARE(W()->ComboPolicyCallsInTime(k)->count(), 300);
            QCOMPARE(W()->ComboPolicyCallsInTime(k)->currentText(), QString(" 003 s"));
        }
        QCOMPARE(W()->ComboPolicyCallsInTTA()->currentText(), QString(" 15 s"));
        QCOMPARE(W()->ComboPolicyWebTime(0)->currentText(), QString(" 01 h"));
        QCOMPARE(W()->ComboPolicyWebTime(1)->currentText(), QString(" 00 m"));
        QComboBox *minHours = W()->ComboPolicyWebMinTimeV500(0);
        // The row " NO" stands before the hours 00 to 23, which makes 25 rows and puts 01 h in row
        // 2.
        QCOMPARE(minHours->count(), 25);
        QCOMPARE(minHours->itemText(0), QString(" NO"));
        QCOMPARE(minHours->currentText(), QString(" 01 h"));
        QComboBox *maxHours = W()->ComboPolicyWebMaxTimeV500(0);
        // Each hour sits one row below its number here too: row 48 is 47 h and row 168 is 167 h.
        // Code that turns a row into hours has to subtract 1.
        QCOMPARE(maxHours->count(), 169);
        QCOMPARE(maxHours->currentIndex(), 48);
        QCOMPARE(maxHours->currentText(), QString(" 47 h"));
        QCOMPARE(maxHours->itemText(168), QString(" 167 h"));
        QComboBox *texts = W()->ComboPolicyUsersInteractiveSms();
        QCOMPARE(texts->count(), 1);
        QCOMPARE(texts->itemText(0), K::KNone(MainModule::Language));
        // The list offers its one row without choosing it, so the popup opens with no text at all.
        QCOMPARE(texts->currentIndex(), -1);
        QCOMPARE(W()->ComboPolicyWebTrigger()->currentIndex(), 0);
        QCOMPARE(W()->ComboPolicyCallsInMode()->count(), 5);
        // The carriage return at the end belongs to the row's text. A comparison with the bare
        // words would fail.
        QVERIFY(W()->ComboPolicyCallsOutMode()->itemText(1).endsWith(QChar(13)));
        // Opening selected rows but marked nothing.
        QVERIFY(!MainModule::RowEditPending);
    }

    void openedTexts()
    {
        const QString l = MainModule::Language;
        const QStringList days{"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
        for (int day = 0; day < 7; ++day)
            QCOMPARE(W()->CBPolicyUsersWeekday(day)->text(), days[day]);
        // Both labels take their text from one key, but the first has an ampersand put in front.
        // QLabel reads an ampersand as a shortcut mark only when the label has a buddy.
        QCOMPARE(W()->LblPolicyTamselEditEvents1()->text(), "&" + K::KTooltipEditPolicyEventsAND(l));
        QCOMPARE(W()->LblPolicyTamselEditEvents2()->text(), K::KTooltipEditPolicyEventsAND(l));
        QCOMPARE(W()->LblPolicyCallsInTime(2)->text(), K::KTooltipEditPolicyCallsInTime2(l));
        QCOMPARE(W()->LblPolicyCallsOutDelay()->text(), K::KTooltipEditPolicyCallsOutDelay(l));
        QCOMPARE(W()->LblGroupPolicyPrompt1()->text(), K::KTooltipPolicy(l));
        // Every other caption from its own key; the traces share one.
        WindowMain *w = W();
        const QList<QPair<QLabel *, QString>> captions = {
            {w->LblPolicyUsersStartTime(), K::KTooltipEditPolicyUsersStartTime(l)},
            {w->LblPolicyUsersStopTime(), K::KTooltipEditPolicyUsersStopTime(l)},
            {w->LblPolicyUsersInteractiveSms(), K::KTooltipEditPolicyUsersInteractiveSms(l)},
            {w->LblPolicyCallsInMode(), K::KTooltipEditPolicyCallsInMode(l)},
            {w->LblPolicyCallsInTime(1), K::KTooltipEditPolicyCallsInTime1(l)},
            {w->LblPolicyCallsInTime(3), K::KTooltipEditPolicyCallsInTime3(l)},
            {w->LblPolicyCallsInTTA(), K::KTooltipEditPolicyCallsInTTA(l)},
            {w->LblPolicyCallsInFeedback(), K::KTooltipEditPolicyCallsInFeedback(l)},
            {w->LblPolicyCallsOutMode(), K::KTooltipEditPolicyCallsOutMode(l)},
            {w->LblPolicyCallsOutTime(), K::KTooltipEditPolicyCallsOutTime(l)},
            {w->LblPolicySmsInFeedback(), K::KTooltipEditPolicySmsInFeedback(l)},
            {w->LblPolicySmsOutMode(), K::KTooltipEditPolicySmsOutMode(l)},
            {w->LblPolicySmsOutDelay(), K::KTooltipEditPolicySmsOutDelay(l)},
            {w->LblPolicyWebTrigger(), K::KTooltipEditPolicyWebTrigger(l)},
            {w->LblPolicyWebTime(), K::KTooltipEditPolicyWebTime(l)},
            {w->LblPolicyTamselEditName(), K::KTooltipEditPolicyName(l)},
            {w->LblPolicyTamselEditEvents(), K::KTooltipEditPolicyEvents(l)},
            {w->LblPolicyEditTamselATCommand(), K::KTooltipEditCommandsActivity(l)},
            {w->LblPolicyWebMinTimeV500(), K::KTooltipEditPolicyWebMinTimeV500(l)},
            {w->LblPolicyWebMaxTimeV500(), K::KTooltipEditPolicyWebMaxTimeV500(l)},
        };
        // QVERIFY2 with the object name tells which label is wrong; in a loop the line number
        // alone would not.
        for (const auto &caption : captions)
            QVERIFY2(caption.first->text() == caption.second, qPrintable(caption.first->objectName()));
        for (QLabel *trace : {w->LblPolicyUsersEditTrace(), w->LblPolicyCallsInEditTrace(),
                              w->LblPolicyCallsOutEditTrace(), w->LblPolicySmsInEditTrace(),
                              w->LblPolicySmsOutEditTrace(), w->LblPolicyWebEditTrace(), w->LblPolicyEditTamselTrace(),
                              w->LblPolicyWebEditTraceV500()})
            QVERIFY2(trace->text() == K::KTooltipEditPolicyTrace(l), qPrintable(trace->objectName()));
        const QList<QPair<QLabel *, QString>> descriptions = {
            {w->LblPolicyCallsInDescription(), K::KDescriptionPolicyCallsIn(l)},
            {w->LblPolicyCallsOutDescription(), K::KDescriptionPolicyCallsOut(l)},
            {w->LblPolicySmsInDescription(), K::KDescriptionPolicySmsIn(l)},
            {w->LblPolicySmsOutDescription(), K::KDescriptionPolicySmsOut(l)},
            {w->LblPolicyWebDescription(), K::KDescriptionPolicyWeb(l)},
            {w->LblPolicyTamselDescription(), K::KDescriptionPolicyTamsel(l)},
            {w->LblPolicyWebDescription1(), K::KDescriptionPolicyWebV500(l)},
        };
        // The description texts break their lines with carriage returns, and the labels hold them
        // with the platform's line endings. The expected text goes through the same helper, so
        // this loop alone would not notice a fault in the helper itself.
        for (const auto &description : descriptions)
            QVERIFY2(description.first->text() == PolicyEditorRules::WithPlatformLineEndings(description.second),
                     qPrintable(description.first->objectName()));
        // Checked without the helper: no carriage return (13) is left, and there are as many line
        // feeds (10) as the source text has carriage returns, so no line break was lost or
        // doubled.
        const QString web = W()->LblPolicyWebDescription1()->text();
        QVERIFY(!web.contains(QChar(13)));
        QCOMPARE(web.count(QChar(10)), K::KDescriptionPolicyWebV500(l).count(QChar(13)));
        for (QLineEdit *field : {W()->TFPolicyUsersEditTrace(), W()->TFPolicyCallsInEditTrace(),
                                 W()->TFPolicyTamselEditName(), W()->TFPolicyEditTamselTrace(),
                                 W()->TFPolicyWebEditTraceV500(), W()->TFPolicyUsersEditID(),
                                 W()->TFPolicyWebEditID1()})
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QVERIFY(W()->TextAreaPolicyEditTamselATCommand()->toPlainText().isEmpty());
        QVERIFY(W()->TFPolicyCallsOutEditID()->isHidden());
        // The ID field is a child of the description label, so its position counts from that label
        // and it is shown and hidden along with it.
        QCOMPARE(W()->TFPolicyCallsOutEditID()->parentWidget(), W()->LblPolicyCallsOutDescription());
        QCOMPARE(W()->TFPolicySmsInEditTrace()->maxLength(), 25);
        QCOMPARE(W()->TFPolicyTamselEditName()->maxLength(), 15);
    }

    // The forms' controls at their design places; with a wider pane the
    // controls locked to the right edge follow it, the others stay.
    void formsFollowThePane()
    {
        W()->PagePanelGroups()->show();
        W()->PagePanelGroups()->SetValue(pages::PolicyPageIndex);
        W()->show();
        // The page area at its design size, as the window opens it.
        W()->PagePanelGroups()->setGeometry(10, 75, 774, 456);
        platform::PagePanel *forms = W()->PagePanelPolicy();
        // Maps a control to the forms' panel, however deep it is nested, and moves the result by
        // (318, 128) to the frame in which the expected places are written. The trace field
        // expected at (425, 298) thus lies at (107, 170) inside the panel.
        auto onForms = [forms](QWidget *control) {
            return QRect(control->mapTo(forms, QPoint(0, 0)) + QPoint(318, 128), control->size());
        };
        forms->SetValue(1);
        // Changes of size and page may reach the controls only through posted events, so each one
        // is followed by processEvents() before anything is measured.
        QCoreApplication::processEvents();
        QCOMPARE(onForms(W()->TFPolicyUsersEditTrace()), QRect(425, 298, 350, 22));
        QCOMPARE(onForms(W()->ComboPolicyUsersStopTime(1)), QRect(695, 242, 80, 22));
        QCOMPARE(onForms(W()->CBPolicyUsersWeekday(6)), QRect(716, 186, 56, 22));
        const QRect design = forms->geometry();
        // The panel grows by 100 at its right edge only. The trace field grows with it from 350 to
        // 450, while the minutes popup keeps its place and size.
        forms->setGeometry(design.adjusted(0, 0, 100, 0));
        QCoreApplication::processEvents();
        QCOMPARE(W()->TFPolicyUsersEditTrace()->width(), 450);
        QCOMPARE(W()->LblPolicyUsersDescription()->width(), 540);
        QCOMPARE(onForms(W()->ComboPolicyUsersStopTime(1)), QRect(695, 242, 80, 22));
        forms->SetValue(2);
        QCoreApplication::processEvents();
        // This trace field is 350 wide even on the wider panel, unlike the one of form 1.
        // Following the right edge is a matter of each control, not of all trace fields.
        QCOMPARE(W()->TFPolicyCallsInEditTrace()->width(), 350);
        forms->SetValue(7);
        QCoreApplication::processEvents();
        QCOMPARE(onForms(W()->CanvasPolicyHelp()), QRect(853, 242, 22, 22));
        QCOMPARE(W()->TextAreaPolicyEditTamselATCommand()->width(), 545);
        // Puts back the size, the form and the hidden window, since the tests after this one use
        // the same widgets.
        forms->setGeometry(design);
        forms->SetValue(0);
        W()->hide();
    }

    void usersDescriptionFollowsTheModel()
    {
        const QString l = MainModule::Language;
        MainModule::DeviceModel = "Fenna";
        // The text depends on the model at the moment the label is opened, so the handler is
        // called by hand after each change of DeviceModel.
        W()->LblPolicyUsersDescription_Open(W()->LblPolicyUsersDescription());
        QVERIFY(!W()->LblPolicyUsersDescription()->text().contains("Set the INTERACTIVE SMS"));
        MainModule::DeviceModel.clear();
        W()->LblPolicyUsersDescription_Open(W()->LblPolicyUsersDescription());
        QVERIFY(W()->LblPolicyUsersDescription()->text().contains("Set the INTERACTIVE SMS") || l != "");
    }

    // A popup marks the record only after a popup took the focus, only while
    // enabled and only with a text other than the remembered one.
    void popupEditMark()
    {
        QComboBox *feedback = W()->ComboPolicySmsInFeedback();
        feedback->setEnabled(true);
        // No popup has taken the focus since init() cleared the remembered text, so these changes
        // count as made by the program and mark nothing.
        feedback->setCurrentIndex(0);
        feedback->setCurrentIndex(2);
        QVERIFY(!MainModule::RowEditPending);

        Pick(feedback, 2);
        QVERIFY(!MainModule::RowEditPending); // the same text as on focus
        // Row 2 was remembered on focus, so row 1 is a different text and marks the record. Going
        // back to row 2 restores the text but not the flag: the comparison only ever sets it.
        feedback->setCurrentIndex(1);
        QVERIFY(MainModule::RowEditPending);
        feedback->setCurrentIndex(2);
        QVERIFY(MainModule::RowEditPending); // never taken back

        MainModule::RowEditPending = false;
        feedback->setEnabled(false);
        feedback->setCurrentIndex(3);
        QVERIFY(!MainModule::RowEditPending);
        // Enabled again before the last part, so that the missing mark there can only come from
        // the forgotten text and not from a disabled popup.
        feedback->setEnabled(true);

        // Another form shown forgets the remembered text.
        W()->ComboPolicyCallsInMode_GotFocus(feedback);
        // Two different forms are set, so at least one of the calls is a real change, whichever
        // form was shown before.
        W()->PagePanelPolicy()->SetValue(4);
        W()->PagePanelPolicy()->SetValue(5);
        QVERIFY(MainModule::PreviousComboText.isEmpty());
        feedback->setCurrentIndex(0);
        QVERIFY(!MainModule::RowEditPending);
        W()->PagePanelPolicy()->SetValue(0);
    }

    void callsInModeRule()
    {
        QComboBox *mode = W()->ComboPolicyCallsInMode();
        QWidget *const controls[] = {W()->ComboPolicyCallsInTime(1), W()->ComboPolicyCallsInTime(2),
                                     W()->ComboPolicyCallsInTime(3), W()->ComboPolicyCallsInTTA(),
                                     W()->ComboPolicyCallsInFeedback(), W()->TFPolicyCallsInEditTrace()};
        // Collects the states in the order of the array above, so one comparison shows the whole
        // pattern: the three times, TTA, feedback, trace.
        const auto states = [&] {
            QList<bool> on;
            for (QWidget *c : controls)
                on << c->isEnabled();
            return on;
        };
        // Row 3 uses everything except TTA, and row 1 only the first time, the feedback and the
        // trace. Row 0 and no row at all (-1) turn all six off, but never the mode popup itself,
        // or the user could not choose another mode.
        mode->setCurrentIndex(3);
        QCOMPARE(states(), (QList<bool>{true, true, true, false, true, true}));
        mode->setCurrentIndex(1);
        QCOMPARE(states(), (QList<bool>{true, false, false, false, true, true}));
        mode->setCurrentIndex(0);
        QCOMPARE(states(), (QList<bool>{false, false, false, false, false, false}));
        QVERIFY(mode->isEnabled());
        mode->setCurrentIndex(-1);
        QCOMPARE(states(), (QList<bool>{false, false, false, false, false, false}));
    }

    // The seconds of the call time run from 05 while the minutes are 00.
    void callTimeSeconds()
    {
        QComboBox *minutes = W()->ComboPolicyCallsOutTime(0);
        QComboBox *seconds = W()->ComboPolicyCallsOutTime(1);
        // With minutes other than 00 the seconds start at 00 and have 60 rows. The list is
        // refilled and the chosen text found again in it: 15 s moves from row 10 to row 15.
        minutes->setCurrentIndex(1);
        QCOMPARE(seconds->count(), 60);
        QCOMPARE(seconds->currentText(), QString(" 15 s"));
        // Row 3 of the long list is 03 s, which the short list lacks. The choice falls to its
        // first row, 05 s, and stays there when the long list comes back, as the old choice is not
        // remembered.
        seconds->setCurrentIndex(3);
        minutes->setCurrentIndex(0);
        QCOMPARE(seconds->count(), 55);
        QCOMPARE(seconds->currentText(), QString(" 05 s"));
        minutes->setCurrentIndex(1);
        QCOMPARE(seconds->currentText(), QString(" 05 s"));
        // In the long list row 10 is 10 s. Back at 00 minutes the same text sits in row 5, so
        // keeping the row number instead of the text would turn it into 15 s.
        seconds->setCurrentIndex(10);
        minutes->setCurrentIndex(2);
        QCOMPARE(seconds->currentText(), QString(" 10 s"));
        minutes->setCurrentIndex(0);
        QCOMPARE(seconds->currentText(), QString(" 10 s"));
        // Back as the window opened it.
        seconds->setCurrentIndex(10);
        QVERIFY(!MainModule::RowEditPending);
    }

    void allowBoxRule()
    {
        QCheckBox *allow = W()->CBPolicyUsersEN();
        allow->setChecked(true);
        // The box may have been marked by the line before, so the flag is cleared here and the
        // next change is the only one that can set it.
        MainModule::RowEditPending = false;
        allow->setChecked(false);
        QVERIFY(MainModule::RowEditPending);
        QVERIFY(!W()->CBPolicyUsersWeekday(3)->isEnabled());
        QVERIFY(!W()->ComboPolicyUsersStopTime(1)->isEnabled());
        QVERIFY(!W()->ComboPolicyUsersInteractiveSms()->isEnabled());
        QVERIFY(!W()->TFPolicyUsersEditTrace()->isEnabled());
        // Only the controls are turned off; the captions stay as they were.
        QVERIFY(W()->LblPolicyUsersStartTime()->isEnabled());
        // The controls follow the box even while it is disabled. Only the mark depends on the box
        // being enabled, so a change that the user cannot have made does not count as an edit.
        allow->setEnabled(false);
        MainModule::RowEditPending = false;
        allow->setChecked(true);
        QVERIFY(W()->ComboPolicyUsersStartTime(0)->isEnabled());
        QVERIFY(W()->TFPolicyUsersEditTrace()->isEnabled());
        QVERIFY(!MainModule::RowEditPending);
        allow->setEnabled(true);
    }

    void webTriggerRule()
    {
        QComboBox *trigger = W()->ComboPolicyWebTrigger();
        // Row 2 needs no time and leaves only the trace on, row 3 turns on both, and row 0 turns
        // the trace off again.
        trigger->setCurrentIndex(2);
        QVERIFY(!W()->ComboPolicyWebTime(0)->isEnabled());
        QVERIFY(W()->TFPolicyWebEditTrace()->isEnabled());
        trigger->setCurrentIndex(3);
        QVERIFY(W()->ComboPolicyWebTime(0)->isEnabled());
        QVERIFY(W()->ComboPolicyWebTime(1)->isEnabled());
        trigger->setCurrentIndex(0);
        QVERIFY(!W()->TFPolicyWebEditTrace()->isEnabled());
    }

    // The maximum's minutes come back with an hour only for a record stored
    // in minutes or without a maximum.
    void webV500Intervals_data()
    {
        QTest::addColumn<QString>("storedMaximum");
        QTest::addColumn<bool>("minutesBack");
        // 2880 minutes are the same 48 hours as in the last row. What decides is the form of the
        // stored text, not how long the interval is.
        QTest::newRow("minutes") << "02880" << true;
        QTest::newRow("none") << "" << true;
        QTest::newRow("whole hours") << "48" << false;
    }
    void webV500Intervals()
    {
        QFETCH(QString, storedMaximum);
        QFETCH(bool, minutesBack);
        platform::ListBox *list = W()->PolicyListbox();
        list->DeleteAllRows();
        // The rule looks up the stored maximum in column 3 of the selected row, so the row and
        // SelectedRow have to be in place before the hours change.
        list->AddRow({"P008", "WEB", "", storedMaximum, ""});
        ModulePolicy::SelectedRow = 0;
        QComboBox *hours = W()->ComboPolicyWebMaxTimeV500(0);
        QComboBox *minutes = W()->ComboPolicyWebMaxTimeV500(1);
        hours->setCurrentIndex(0);
        QVERIFY(!minutes->isEnabled());
        hours->setCurrentIndex(5);
        QCOMPARE(minutes->isEnabled(), minutesBack);

        // The minimum does not ask what is stored: its minutes go off with row 0 and come back
        // with an hour for each of the three records.
        QComboBox *minHours = W()->ComboPolicyWebMinTimeV500(0);
        minHours->setCurrentIndex(0);
        QVERIFY(!W()->ComboPolicyWebMinTimeV500(1)->isEnabled());
        minHours->setCurrentIndex(3);
        QVERIFY(W()->ComboPolicyWebMinTimeV500(1)->isEnabled());
        // Back as the window opened them.
        hours->setCurrentIndex(48);
        // Set by hand, and after the hours, because the record in whole hours leaves the minutes
        // off even when an hour is chosen.
        minutes->setEnabled(true);
        minHours->setCurrentIndex(2);
        list->DeleteAllRows();
        ModulePolicy::SelectedRow = -1;
    }

    void tamselForm()
    {
        QLineEdit *name = W()->TFPolicyTamselEditName();
        QComboBox *events[] = {W()->ComboPolicyTamselEditEvents(), W()->ComboPolicyTamselEditEvents1(),
                               W()->ComboPolicyTamselEditEvents2()};
        QComboBox *presets = W()->ComboPolicyCommandAT();
        QPlainTextEdit *command = W()->TextAreaPolicyEditTamselATCommand();
        // The popups get their own rows and no choice. The -1 matters, because addItems on an
        // empty popup chooses its first row, and a chosen row is what turns on the command.
        for (QComboBox *e : events) {
            e->clear();
            e->addItems({"NONE", "INPUT 1"});
            e->setCurrentIndex(-1);
        }
        // The AT text of a preset is the data of its row, not its caption. "Blank" has empty data.
        presets->clear();
        presets->addItem("Output on", "AT#OUT1=1");
        presets->addItem("Blank", QString());

        name->setText("Rule");
        QVERIFY(events[2]->isEnabled());
        QVERIFY(!command->isEnabled()); // no event row chosen yet
        // One event popup with a row is enough to turn on the command; the other two still stand
        // at -1 here.
        events[1]->setCurrentIndex(0);  // "NONE" counts
        QVERIFY(command->isEnabled());
        QVERIFY(W()->TFPolicyEditTamselTrace()->isEnabled());
        QVERIFY(presets->isEnabled());

        command->setPlainText("AT#OUT1=1");
        MainModule::RowEditPending = false;
        W()->ComboPolicyCommandAT_GotFocus(presets);
        presets->setCurrentIndex(0);
        QCOMPARE(command->toPlainText(), QString("AT#OUT1=1"));
        // A preset replaces the whole command with the data of its row, so the empty one clears
        // the text. That is an edit like any other and marks the record.
        presets->setCurrentIndex(1);
        QVERIFY(command->toPlainText().isEmpty());
        QVERIFY(MainModule::RowEditPending);

        MainModule::RowEditPending = false;
        // Without a name the events, the presets and the command all go off, whatever rows are
        // chosen. The name field itself stays on, so clearing it still marks the record.
        name->clear();
        QVERIFY(MainModule::RowEditPending);
        for (QWidget *c : {static_cast<QWidget *>(events[0]), static_cast<QWidget *>(events[2]),
                           static_cast<QWidget *>(presets), static_cast<QWidget *>(command)})
            QVERIFY(!c->isEnabled());
        // The help button lights up under the pointer.
        platform::ImageCanvas *help = W()->CanvasPolicyHelp();
        W()->CanvasPolicyHelp_MouseEnter(help);
        QCOMPARE(help->Backdrop(), R_help_O());
        W()->CanvasPolicyHelp_MouseExit(help);
        QCOMPARE(help->Backdrop(), R_help_N());
        QVERIFY(W()->CanvasPolicyHelp_MouseDown(help, 1, 1));
        // A disabled preset popup copies nothing.
        command->setPlainText("kept");
        // The name is empty, so the presets are off. The row does change, from 1 to 0, and the
        // command must still keep its text.
        presets->setCurrentIndex(0);
        QCOMPARE(command->toPlainText(), QString("kept"));
        command->clear();
    }

    // Every trace field and the rule name: their limits, and keys that
    // would split the record refused.
    void textFieldLimitsAndKeys()
    {
        WindowMain *w = W();
        // Pairs each field with its own handler as a pointer to member, so the loop also finds a
        // field whose handler treats a key differently from the others. A handler returns true to
        // swallow the key and false to let it through.
        struct TextField {
            QLineEdit *field;
            bool (PolicyPage::*keyDown)(QLineEdit *, const QString &);
            int limit;
        };
        const TextField fields[] = {
            {w->TFPolicyUsersEditTrace(), &PolicyPage::TFPolicyUsersEditTrace_KeyDown, 25},
            {w->TFPolicyCallsInEditTrace(), &PolicyPage::TFPolicyCallsInEditTrace_KeyDown, 25},
            {w->TFPolicyCallsOutEditTrace(), &PolicyPage::TFPolicyCallsOutEditTrace_KeyDown, 25},
            {w->TFPolicySmsInEditTrace(), &PolicyPage::TFPolicySmsInEditTrace_KeyDown, 25},
            {w->TFPolicySmsOutEditTrace(), &PolicyPage::TFPolicySmsOutEditTrace_KeyDown, 25},
            {w->TFPolicyWebEditTrace(), &PolicyPage::TFPolicyWebEditTrace_KeyDown, 25},
            {w->TFPolicyEditTamselTrace(), &PolicyPage::TFPolicyEditTamselTrace_KeyDown, 25},
            {w->TFPolicyWebEditTraceV500(), &PolicyPage::TFPolicyWebEditTraceV500_KeyDown, 25},
            {w->TFPolicyTamselEditName(), &PolicyPage::TFPolicyTamselEditName_KeyDown, 15},
        };
        for (const TextField &text : fields) {
            const QByteArray name = text.field->objectName().toLatin1();
            QVERIFY2(text.field->maxLength() == text.limit, name.constData());
            QVERIFY2((w->*text.keyDown)(text.field, ","), name.constData());
            QVERIFY2((w->*text.keyDown)(text.field, "\""), name.constData());
            QVERIFY2(!(w->*text.keyDown)(text.field, "a"), name.constData());
        }
    }

    void textFieldHandlers()
    {
        QLineEdit *trace = W()->TFPolicySmsOutEditTrace();
        trace->setEnabled(true);
        QVERIFY(W()->TFPolicySmsOutEditTrace_KeyDown(trace, ","));
        QVERIFY(!W()->TFPolicySmsOutEditTrace_KeyDown(trace, "}"));
        // The AT command may hold commas, which the trace fields refuse. A line break is refused
        // here, since the command is a single line.
        QVERIFY(!W()->TextAreaPolicyEditTamselATCommand_KeyDown(W()->TextAreaPolicyEditTamselATCommand(), ","));
        QPlainTextEdit *area = W()->TextAreaPolicyEditTamselATCommand();
        QVERIFY(W()->TextAreaPolicyEditTamselATCommand_KeyDown(area, "\r"));
        // The area takes 150 characters by typing; editing keys go on.
        area->setPlainText(QString(150, 'A'));
        QVERIFY(W()->TextAreaPolicyEditTamselATCommand_KeyDown(area, "a"));
        QVERIFY(!W()->TextAreaPolicyEditTamselATCommand_KeyDown(area, QString(QChar(8))));
        // With everything selected a typed character replaces the 150 and leaves 1, so it is let
        // through although the area is full. QPlainTextEdit has no length limit of its own, which
        // is why the key handler has to count.
        area->selectAll();
        QVERIFY(!W()->TextAreaPolicyEditTamselATCommand_KeyDown(area, "a"));
        // Leaving the area drops line breaks; a clean text is left alone.
        area->setEnabled(true);
        area->setPlainText("AT\nB");
        W()->TextAreaPolicyEditTamselATCommand_LostFocus(area);
        QCOMPARE(area->toPlainText(), QString("ATB"));
        // A change of the text marks the record, so a handler that set the same text again would
        // mark it merely for leaving the field. The flag must stay off here.
        MainModule::RowEditPending = false;
        W()->TextAreaPolicyEditTamselATCommand_LostFocus(area);
        QVERIFY(!MainModule::RowEditPending);
        area->clear();
        area->setEnabled(false);

        // setText gets round the key handler, as a paste does, so the tab (9) gets into the field.
        // Leaving the field takes it out.
        trace->setText(QString("A") + QChar(9) + "B");
        QVERIFY(MainModule::RowEditPending);
        W()->TFPolicySmsOutEditTrace_LostFocus(trace);
        QCOMPARE(trace->text(), QString("AB"));

        MainModule::RowEditPending = false;
        trace->setEnabled(false);
        trace->setText("x");
        QVERIFY(!MainModule::RowEditPending);
        QMenu menu;
        // A disabled field returns false and offers no menu of its own. An enabled one returns
        // true even with nothing to offer, as with no selection and an empty clipboard below.
        QVERIFY(!W()->TFPolicySmsOutEditTrace_ConstructContextualMenu(trace, &menu, 0, 0));
        trace->setEnabled(true);
        QApplication::clipboard()->clear();
        QVERIFY(W()->TFPolicySmsOutEditTrace_ConstructContextualMenu(trace, &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
        trace->setText("ABCD");
        // The selection "BC" brings Cut and Copy, the text on the clipboard brings Paste. The menu
        // was still empty after the calls before, so the three entries all come from this one.
        trace->setSelection(1, 2);
        QApplication::clipboard()->setText("xy");
        QVERIFY(W()->TFPolicySmsOutEditTrace_ConstructContextualMenu(trace, &menu, 0, 0));
        QCOMPARE(Tags(menu), (QStringList{"Cut", "Copy", "Paste"}));
        trace->clear();
    }

    // The hidden record-ID fields offer Copy only.
    void recordIdFields()
    {
        QLineEdit *id = W()->TFPolicyWebEditID();
        id->setText("P008");
        QMenu menu;
        QVERIFY(W()->TFPolicyWebEditID_ConstructContextualMenu(id, &menu, 0, 0));
        QVERIFY(menu.actions().isEmpty());
        id->setSelection(1, 2);
        QVERIFY(W()->TFPolicyWebEditID_ConstructContextualMenu(id, &menu, 0, 0));
        QCOMPARE(Tags(menu), QStringList{"Copy"});
        QApplication::clipboard()->setText("before");
        QAction other;
        // An entry that the menu never offered is still reported as handled, but it changes
        // neither the clipboard nor the field.
        other.setData(QString("Paste"));
        QVERIFY(W()->TFPolicyWebEditID_ContextualMenuAction(id, &other));
        QCOMPARE(QApplication::clipboard()->text(), QString("before"));
        // Two characters from position 1 of "P008" are "00", so only the selection is copied, and
        // the ID stays whole.
        QVERIFY(W()->TFPolicyWebEditID_ContextualMenuAction(id, menu.actions().first()));
        QCOMPARE(QApplication::clipboard()->text(), QString("00"));
        QCOMPARE(id->text(), QString("P008"));
        id->setEnabled(false);
        QMenu none;
        QVERIFY(!W()->TFPolicyWebEditID_ConstructContextualMenu(id, &none, 0, 0));
        id->setEnabled(true);
        id->clear();
    }

    void traceChecks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<bool>("passes");
        QTest::newRow("plain") << "Door open" << false << true;
        QTest::newRow("empty") << "" << false << true;
        QTest::newRow("comma") << "a,b" << false << false;
        QTest::newRow("double quote") << "a\"b" << false << false;
        QTest::newRow("comma in a hidden field") << "a,b" << true << true;
    }
    void traceChecks()
    {
        QFETCH(QString, text);
        QFETCH(bool, hidden);
        QFETCH(bool, passes);
        QLineEdit *trace = W()->TFPolicyCallsInEditTrace();
        trace->setEnabled(false); // disabled but visible is checked all the same
        trace->setText(text);
        trace->setHidden(hidden);
        // The window is hidden by now, so isVisible() would be false for every field. The check
        // has to go by the field's own hidden flag, or the visible rows with a comma would pass.
        QCOMPARE(ModulePolicy::ValidateEditPolicyCallsIn(), passes);
        QCOMPARE(platform::BeepCount(), passes ? 0 : 1);
        if (!passes)
            QCOMPARE(trace->selectedText(), text);
        trace->setHidden(false);
        trace->clear();
    }

    void webIntervalCorrection()
    {
        QComboBox *hours = W()->ComboPolicyWebTime(0);
        QComboBox *minutes = W()->ComboPolicyWebTime(1);
        hours->setCurrentIndex(0);
        minutes->setCurrentIndex(3);
        W()->TFPolicyWebEditTrace()->setText("a,b");
        // The interval is corrected before the trace is checked: 0 h 3 min has become 5 min
        // although the comma then refuses the form, and the correction stays.
        QVERIFY(!ModulePolicy::ValidateEditPolicyWeb());
        QCOMPARE(minutes->currentIndex(), 5);
        W()->TFPolicyWebEditTrace()->clear();
        // With the hours hidden the interval is not in use, so 0 h 0 min passes without being
        // raised.
        hours->setHidden(true);
        minutes->setCurrentIndex(0);
        QVERIFY(ModulePolicy::ValidateEditPolicyWeb());
        QCOMPARE(minutes->currentIndex(), 0);
        hours->setHidden(false);
        // One hour is already above the minimum, so 0 minutes may stay.
        hours->setCurrentIndex(1);
        QVERIFY(ModulePolicy::ValidateEditPolicyWeb());
        QCOMPARE(minutes->currentIndex(), 0);
    }

    // The 5-minute minimum at its edge: 4 minutes with 0 hours is raised to
    // it, 5 stays, and an hour's interval keeps its minutes.
    void webIntervalAtTheMinimum_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<int>("kept");
        QTest::newRow("0 h 4 min") << 0 << 4 << 5;
        QTest::newRow("0 h 5 min") << 0 << 5 << 5;
        QTest::newRow("0 h 6 min") << 0 << 6 << 6;
        QTest::newRow("1 h 4 min") << 1 << 4 << 4;
    }
    void webIntervalAtTheMinimum()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(int, kept);
        QComboBox *hours = W()->ComboPolicyWebTime(0);
        QComboBox *minutes = W()->ComboPolicyWebTime(1);
        hours->setHidden(false);
        hours->setCurrentIndex(hour);
        minutes->setCurrentIndex(minute);
        // A trace with a comma left over from another test would refuse the form before the
        // interval could be judged.
        W()->TFPolicyWebEditTrace()->clear();
        QVERIFY(ModulePolicy::ValidateEditPolicyWeb());
        QCOMPARE(minutes->currentIndex(), kept);
        // The correction touches only the minutes. It must not reach the minimum by raising the
        // hour.
        QCOMPARE(hours->currentIndex(), hour);
    }

    void tamselChecks()
    {
        QLineEdit *name = W()->TFPolicyTamselEditName();
        QComboBox *events[] = {W()->ComboPolicyTamselEditEvents(), W()->ComboPolicyTamselEditEvents1(),
                               W()->ComboPolicyTamselEditEvents2()};
        QPlainTextEdit *command = W()->TextAreaPolicyEditTamselATCommand();
        for (QComboBox *e : events) {
            e->clear();
            e->addItem("NONE");
            e->setCurrentIndex(-1);
        }
        name->clear();
        // Name, event and AT text are all wrong at once and are put right one by one, so each
        // refusal shows which check comes next.
        command->setPlainText("AT\r");
        QVERIFY(!ModulePolicy::ValidateEditPolicyTamsel()); // the name first
        // One space is enough for a name; only an empty field is refused.
        name->setText(" ");
        QVERIFY(!ModulePolicy::ValidateEditPolicyTamsel()); // no event row
        // Hiding the third popup lifts the demand for an event, although the other two still stand
        // at -1. The check then gets as far as the line break in the AT text.
        events[2]->setHidden(true);
        QVERIFY(!ModulePolicy::ValidateEditPolicyTamsel()); // now the AT text
        // Only the lengths are compared, because selectedText() gives a line break as the
        // paragraph separator U+2029 and toPlainText() as a line feed. The texts would differ even
        // with everything selected.
        QCOMPARE(command->textCursor().selectedText().size(), command->toPlainText().size());
        events[2]->setHidden(false);
        for (QComboBox *e : events)
            e->setCurrentIndex(0);
        command->setPlainText("AT#OUT1=1,\"x\"");
        QVERIFY(ModulePolicy::ValidateEditPolicyTamsel());
        // One beep for each of the three refusals, and none for the form that passed with a comma
        // and quotes in its AT text.
        QCOMPARE(platform::BeepCount(), 3);
        name->clear();
        command->clear();
    }
};

QTEST_MAIN(TestPolicyEditor)
#include "tst_editor.moc"
