// The Tamsel rules P011 to P020: a name, up to three events that must occur
// together, the AT commands the device then runs and a trace text.
#include "corvane/pages/policy/ModulePolicy.h"

#include "corvane/pages/policy/PolicyFormSupport.h"
#include "corvane/pages/policy/PolicyRecords.h"
#include "corvane/pages/policy/TamselEvents.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "platform/PagePanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace ModulePolicy {

namespace {

using namespace PolicyForm;

// Identifies this form to Arrives, the page panel and Finish, so all three must get the same
// value.
constexpr int TamselForm = 7;

// The order matters: position i shows event i of the cell, and WritePolicyTamsel stores the events
// in this order.
QList<QComboBox *> EventPopups()
{
    WindowMain *w = WindowMainInstance();
    return {w->ComboPolicyTamselEditEvents(), w->ComboPolicyTamselEditEvents1(), w->ComboPolicyTamselEditEvents2()};
}

// The first row whose tag is the event, else NONE; a popup without rows
// keeps none.
void SelectEvent(QComboBox *popup, int event)
{
    for (int row = 0; row < popup->count(); ++row) {
        if (popup->itemData(row).toInt() == event) {
            popup->setCurrentIndex(row);
            return;
        }
    }
    Select(popup, 0);
}

} // namespace

// Sets up the controls only when Arrives returns true, but reloads the fields from the record's
// cells on every call.
void ShowPolicyTamsel()
{
    WindowMain *w = WindowMainInstance();
    if (Arrives(TamselForm, IconTamsel())) {
        w->LblPolicyTamselEditName()->show();
        w->TFPolicyTamselEditName()->show();
        const bool events = Applies(2);
        for (QWidget *control : std::vector<QWidget *>{
                 w->LblPolicyTamselEditEvents(), w->ComboPolicyTamselEditEvents(), w->LblPolicyTamselEditEvents1(),
                 w->ComboPolicyTamselEditEvents1(), w->LblPolicyTamselEditEvents2(), w->ComboPolicyTamselEditEvents2()})
            control->setVisible(events);
        // The lists must be filled before SelectEvent runs below, because it can only choose among
        // rows that already exist.
        if (events)
            FillTamselEventLists();
        ShowByTags({{4, {w->LblPolicyEditTamselATCommand(), w->ComboPolicyCommandAT(),
                         w->TextAreaPolicyEditTamselATCommand()}},
                    {3, {w->LblPolicyEditTamselTrace(), w->TFPolicyEditTamselTrace()}}});
        w->PagePanelPolicy()->SetValue(TamselForm);
    }
    ShowHeader();
    w->TFPolicyTamselEditName()->setText(Cell(1));
    const QList<int> events = PolicyRecords::TamselEventsOfCell(Cell(2));
    const QList<QComboBox *> popups = EventPopups();
    // TamselEventsOfCell returns three entries, one per popup, so at(i) stays in range; a fourth
    // popup would need a longer list.
    for (int i = 0; i < popups.size(); ++i)
        SelectEvent(popups.at(i), events.at(i));

    const QString command = Cell(4);
    QComboBox *presets = w->ComboPolicyCommandAT();
    // Row 0 stays chosen when no preset matches the stored command. The comparison ignores case
    // and the first match wins, while the text area still gets the command exactly as stored.
    Select(presets, 0);
    for (int row = 0; row < presets->count(); ++row) {
        if (presets->itemData(row).toString().compare(command, Qt::CaseInsensitive) == 0) {
            presets->setCurrentIndex(row);
            break;
        }
    }
    // After the preset, which may have put its own text into the area.
    w->TextAreaPolicyEditTamselATCommand()->setPlainText(command);
    w->TFPolicyEditTamselTrace()->setText(Cell(3));
    Finish(TamselForm);
}

// Stores the fields in the cell order that ShowPolicyTamsel reads: 1 name, 2 events, 3 trace, 4
// command. Cell 0 is passed through unchanged.
void WritePolicyTamsel()
{
    WindowMain *w = WindowMainInstance();
    QList<int> chosen;
    for (QComboBox *popup : EventPopups()) {
        // Skipping row 0 closes gaps: NONE, 5, 12 is stored as "0512", so the next display shows 5
        // and 12 in the first two popups and NONE in the third. With nothing chosen the cell is
        // empty.
        if (popup->currentIndex() > 0)
            chosen << popup->currentData().toInt();
    }
    WritePolicyFields({Cell(0), w->TFPolicyTamselEditName()->text(), PolicyRecords::TamselEventsCell(chosen),
                       w->TFPolicyEditTamselTrace()->text(), w->TextAreaPolicyEditTamselATCommand()->toPlainText()});
}

} // namespace ModulePolicy
