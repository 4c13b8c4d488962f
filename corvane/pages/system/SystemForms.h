#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPixmap;
class QWidget;

namespace platform {
class ListBox;
}

// The forms of PagePanelSystem as the System page module shows and reads
// them: which page, which section icon, and for each cell of the record the
// controls that show it. Showing a record and building its write list are
// the same steps for every form; what differs is only listed here.
namespace systemforms {

struct Column {
    int cell;
    // Hidden when the row's cell is tagged "z" (not applicable to the model),
    // shown otherwise; as a rule the field and its label.
    std::vector<QWidget *> controls;
    std::function<void(const QString &)> show;
    std::function<QString()> read;
    // In place of the plain visibility, for a column whose tag decides more.
    std::function<void(bool applies)> setApplies;
};

struct Form {
    int page;
    const QPixmap *icon; // nullptr: the record has none
    // In the order the form fills them; setting a field runs its change
    // handler, which may look at the fields already filled.
    std::vector<Column> columns;
    std::function<void()> onEntry;   // when the panel turns to the page
    std::function<void()> afterFill; // after every fill
};

Form DeviceForm();
Form ApnForm();
Form SmtpForm();
Form Pop3Form();
Form RemoteTraceForm();
Form TwitterForm();
Form IftttForm();
Form IftttV500Form();

// Fills the form from the row: when the panel is not yet on the form's page
// the icon, the heading and the visibility of the columns first and the
// panel turned; then the ID label and every column, hidden ones included.
void Show(const Form &form, platform::ListBox *list, int row);

// The record as the form holds it: ID, name, then the columns' texts in
// cell order, taken as they stand but for control characters, which are
// dropped.
QStringList WriteList(const Form &form, const QString &recordId, const QString &recordName);

// The Twitter form's registration controls settled from its flag field, the
// connection mode and the firmware, with the description that goes with
// them.
void SettleTwitterControls();

} // namespace systemforms
