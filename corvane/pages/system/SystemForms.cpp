/*
 * Describes the sub-pages of the System page as data and moves a record between its list row and
 * the widgets. Each builder returns a Form whose columns tie a cell to its controls and to the
 * functions that show and read it. Show settles heading, icon and visibility when the panel turns
 * to the page, fills the fields and then runs the form's last step; WriteList reads the columns
 * back as one record in cell order. The functions hold plain pointers to the main window's
 * widgets, which must outlive the Form.
 */
#include "corvane/pages/system/SystemForms.h"

#include "corvane/device/InputChecks.h"
#include "corvane/pages/system/SystemRecords.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace systemforms {

namespace {

namespace K = ModuleDynamicConstant;

// Marks a cell that does not apply to the record; Show compares it with the cell's tag, not with
// its text.
const QLatin1String NotApplicable("z");

WindowMain *W() { return WindowMainInstance(); }

Column Text(int cell, QLineEdit *field, std::vector<QWidget *> controls)
{
    // Both functions run after the builder has returned, so they copy the pointer; a reference to
    // the parameter would dangle. The last member, setApplies, stays empty, so Show toggles the
    // controls itself.
    return {cell, std::move(controls), [field](const QString &text) { field->setText(text); },
            [field] { return field->text(); }, {}};
}

Column Text(int cell, QLineEdit *field, QLabel *label) { return Text(cell, field, {label, field}); }

// A check box that is ticked for "1" and gives `on` or `off`.
Column Check(int cell, QCheckBox *box, const QString &off)
{
    // Any text but "1" unticks the box, and reading then gives `off`: an IFTTT cell holding "0" is
    // written back empty.
    return {cell, {box}, [box](const QString &text) { box->setChecked(text == QLatin1String("1")); },
            [box, off] { return box->isChecked() ? QStringLiteral("1") : off; }, {}};
}

} // namespace

Form DeviceForm()
{
    WindowMain *w = W();
    QComboBox *clock = w->ComboSystemDeviceEditClock();
    // The popup's index is the cell's text. With no row chosen the index is -1, which qMax lifts
    // to 0, so "0" is written.
    Column clockColumn{4, {w->LblSystemDeviceEditClock(), clock},
                       [clock](const QString &text) {
                           clock->setCurrentIndex(SystemRecords::ClockRow(text, clock->count()));
                       },
                       [clock] { return QString::number(qMax(0, clock->currentIndex())); }, {}};
    // Handed over as onEntry, so the text is chosen only when the panel turns to this page, not at
    // each refill.
    auto description = [w] {
        // Here an empty version text reads as 0, not as the newest.
        const bool from5 = MainModule::FirmwareVersionValue(MainModule::FirmwareVersion) >= 5;
        const QString text = from5 ? K::KDescriptionSystemDevice500(MainModule::Language)
                                   : K::KDescriptionSystemDevice(MainModule::Language);
        w->LblSystemDeviceDescription()->setText(SystemRecords::ScreenLines(text));
    };
    return {1,
            IconDevice(),
            {Text(2, w->TFSystemDeviceEditName(), w->LblSystemDeviceEditName()),
             Text(3, w->TFSystemDeviceEditPhone(), w->LblSystemDeviceEditPhone()), clockColumn,
             Text(5, w->TFSystemDeviceEditEmail(), w->LblSystemDeviceEditEmail()),
             Text(6, w->TFSystemDeviceEditPassword(), w->LblSystemDeviceEditPassword()),
             Text(7, w->TFSystemDeviceEditWebID(), w->LblSystemDeviceEditWebID())},
            description,
            {}};
}

// The columns stand in the order in which Show fills them: cells 3, 4, 2. WriteList sorts by cell,
// so the record still carries cell 2 first.
Form ApnForm()
{
    WindowMain *w = W();
    return {2,
            IconApn(),
            {Text(3, w->TFSystemApnEditUser(), w->LblSystemApnEditUser()),
             Text(4, w->TFSystemApnEditPassword(), w->LblSystemApnEditPassword()),
             Text(2, w->TFSystemApnEdit(), w->LblSystemApnEdit())},
            {},
            {}};
}

Form SmtpForm()
{
    WindowMain *w = W();
    return {3,
            IconSmtp(),
            {Text(3, w->TFSystemSmtpEditPort(), w->LblSystemSmtpEditPort()),
             Text(4, w->TFSystemSmtpEditUser(), w->LblSystemSmtpEditUser()),
             Text(5, w->TFSystemSmtpEditPassword(), w->LblSystemSmtpEditPassword()),
             Text(2, w->TFSystemSmtpEdit(), w->LblSystemSmtpEdit())},
            {},
            {}};
}

// Cell 6 is one text in the record but three popups on the form, so a single column shows, reads
// and hides them together.
Form Pop3Form()
{
    WindowMain *w = W();
    QComboBox *days = w->ComboSystemPop3EditTime(0);
    QComboBox *hours = w->ComboSystemPop3EditTime(1);
    QComboBox *minutes = w->ComboSystemPop3EditTime(2);
    Column interval{6, {w->LblSystemPop3EditTime(), days, hours, minutes},
                    [days, hours, minutes](const QString &text) {
                        // The split is given the popups' present row counts, so their rows must be
                        // in place before a record is shown.
                        const SystemRecords::PollTimeEntries entries =
                            SystemRecords::SplitPollTime(text, days->count(), hours->count(), minutes->count());
                        days->setCurrentIndex(entries.days);
                        hours->setCurrentIndex(entries.hours);
                        minutes->setCurrentIndex(entries.minutes);
                    },
                    [days, hours, minutes] {
                        // Row indexes are passed, not units of time: 10 minutes is row 2 of a
                        // popup that steps by five.
                        return SystemRecords::PollTimeMinutes(
                            {days->currentIndex(), hours->currentIndex(), minutes->currentIndex()});
                    },
                    {}};
    return {4,
            IconPop3(),
            {Text(3, w->TFSystemPop3EditPort(), w->LblSystemPop3EditPort()),
             Text(4, w->TFSystemPop3EditUser(), w->LblSystemPop3EditUser()),
             Text(5, w->TFSystemPop3EditPassword(), w->LblSystemPop3EditPassword()), interval,
             Text(2, w->TFSystemPop3Edit(), w->LblSystemPop3Edit())},
            {},
            {}};
}

// Unticked, this box writes "0", where the one in IftttForm writes an empty field.
Form RemoteTraceForm()
{
    return {5, IconRemoteTrace(), {Check(2, W()->CBSystemRemoteTraceEN(), QStringLiteral("0"))}, {}, {}};
}

Form TwitterForm()
{
    WindowMain *w = W();
    QLineEdit *shortCode = w->TFSystemTwitterEditShortCode();
    // The flag's tag decides over the short code and the button; the short
    // code's own tag is not looked at, and no label is ever hidden.
    Column flag = Text(3, w->TFSystemTwitterEditUserName(), std::vector<QWidget *>{});
    // Show calls this instead of toggling the column's controls. Cell 4 follows in the same pass,
    // so its column lists no controls; with them its own tag would overrule what is set here.
    flag.setApplies = [w, shortCode](bool applies) {
        shortCode->setVisible(applies);
        if (applies)
            w->ButtonSystemTwitterRegistration()->setEnabled(MainModule::ConnectionMode == 2);
    };
    // SettleTwitterControls is the step after the fill because it reads the flag, the account and
    // the short code from the fields.
    return {6,
            IconTwitter(),
            {Text(2, w->TFSystemTwitterEditAccount(), std::vector<QWidget *>{w->TFSystemTwitterEditAccount()}), flag,
             Text(4, shortCode, std::vector<QWidget *>{})},
            {},
            SettleTwitterControls};
}

// The null icon makes Show clear the former page's icon when the panel turns here.
Form IftttForm()
{
    WindowMain *w = W();
    return {7,
            nullptr,
            {Text(2, w->TFSystemIFTTTEditPhone(), w->LblSystemIFTTTEditPhone()),
             Text(3, w->TFSystemIFTTTEditEmail(), w->LblSystemIFTTTEditEmail()),
             Check(4, w->CBSystemIFTTTEditTrace(), QString())},
            {},
            {}};
}

// Cell 4 is a text here but a tick in IftttForm, so a record must be shown and written with the
// same one of the two forms.
Form IftttV500Form()
{
    WindowMain *w = W();
    return {8,
            nullptr,
            {Text(2, w->TFSystemIFTTTEditPhoneV500(), w->LblSystemIFTTTEditPhoneV500()),
             Text(3, w->TFSystemIFTTTEditTagV500(), w->LblSystemIFTTTEditTagV500()),
             Text(4, w->TFSystemIFTTTEditEmailSenderV500(), w->LblSystemIFTTTEditEmailSenderV500()),
             Text(5, w->TFSystemIFTTTEditEmailCCV500(), w->LblSystemIFTTTEditEmailCCV500())},
            {},
            {}};
}

// `row` must be a row of the list, which ShowForm checks first. ShowForm also clears
// RowEditPending afterwards, so a mark raised by the filling does not count as an edit.
void Show(const Form &form, platform::ListBox *list, int row)
{
    WindowMain *w = W();
    platform::PagePanel *panel = w->PagePanelSystem();
    // Moving to another row that uses the same form skips this block and only refills the fields.
    if (panel->Value() != form.page) {
        platform::ImageCanvas *icon = w->CanvasSystemIcon(1);
        if (icon->Backdrop() != form.icon)
            icon->SetBackdrop(form.icon);
        w->LblGroupSystemPrompt1()->setText(list->Cell(row, 1));
        std::vector<const Column *> byCell;
        for (const Column &column : form.columns)
            byCell.push_back(&column);
        // Pointers are sorted, so the form keeps its own order, which the filling below follows.
        std::sort(byCell.begin(), byCell.end(), [](const Column *a, const Column *b) { return a->cell < b->cell; });
        for (const Column *column : byCell) {
            const bool applies = list->CellTag(row, column->cell).toString() != NotApplicable;
            if (column->setApplies) {
                column->setApplies(applies);
                continue;
            }
            for (QWidget *control : column->controls)
                control->setVisible(applies);
        }
        // Runs before the panel turns, so the page is already settled when it appears.
        if (form.onEntry)
            form.onEntry();
        panel->SetValue(form.page);
    }
    w->LblSystemIndex()->setText(list->Cell(row, 0));
    for (const Column &column : form.columns)
        column.show(list->Cell(row, column.cell));
    if (form.afterFill)
        form.afterFill();
    // Turns the panel again if it does not stand on the form's page after the filling.
    if (panel->Value() != form.page)
        panel->SetValue(form.page);
}

QStringList WriteList(const Form &form, const QString &recordId, const QString &recordName)
{
    std::vector<const Column *> byCell;
    for (const Column &column : form.columns)
        byCell.push_back(&column);
    // ApplyRecord stores item i in cell i, so a form's columns must cover the cells from 2 on
    // without gap or duplicate. APN's columns 3, 4, 2 become items 2, 3, 4; unsorted, the user
    // would land in cell 2.
    std::sort(byCell.begin(), byCell.end(), [](const Column *a, const Column *b) { return a->cell < b->cell; });
    // A line end or another control character (pasted into a field) would
    // cut the command line short and start a command of its own on the
    // device; such characters are dropped.
    QStringList record{recordId, recordName};
    // Hidden fields are read as well; leaving one out would shift the later fields one cell down.
    for (const Column *column : byCell)
        record << MainModule::RemoveControlCharacters(column->read());
    return record;
}

void SettleTwitterControls()
{
    using namespace MainModule;
    WindowMain *w = W();
    QLineEdit *account = w->TFSystemTwitterEditAccount();
    QLineEdit *shortCode = w->TFSystemTwitterEditShortCode();
    QPushButton *button = w->ButtonSystemTwitterRegistration();
    // Below firmware 4 all three controls are locked, and the caption, tooltip and description
    // stay as they were.
    if (!SystemRecords::FirmwareFrom(FirmwareVersion, 4)) {
        account->setEnabled(false);
        shortCode->setEnabled(false);
        button->setEnabled(false);
        return;
    }
    const bool local = ConnectionMode == 2;
    // The flag comes from the field that Show has just filled from cell 3, so this has to run
    // after the filling.
    const bool registered = w->TFSystemTwitterEditUserName()->text() == QLatin1String("1");
    account->setEnabled(!registered);
    shortCode->setEnabled(!registered);
    if (registered) {
        button->setText(K::KTooltipEditSystemTwitterRemoveButton(Language));
        button->setEnabled(local);
    } else {
        button->setText(K::KTooltipEditSystemTwitterRegistrationButton(Language));
        // Registering needs both texts: with an account but no short code the button stays locked
        // even in Local mode.
        button->setEnabled(local && !account->text().isEmpty() && !shortCode->text().isEmpty());
    }
    if (local) {
        button->setToolTip(QString());
    } else {
        button->setToolTip(K::KTooltipEditSystemTwitterLocalOnly(Language));
        button->setEnabled(false);
    }
    // Judged by the caption set above, so the description speaks of the action the button offers.
    const bool stop = button->text() == K::KTooltipEditSystemTwitterRemoveButton(Language);
    w->LblSystemTwitterDescription()->setText(SystemRecords::TwitterDescription(Language, stop));
}

} // namespace systemforms
