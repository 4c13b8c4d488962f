#pragma once

#include <QString>

#include <vector>

class QComboBox;
class QPixmap;
class QWidget;

// What the show and write operations of the Policy forms share: the cells
// of the row on show, the steps of arriving on a form and of leaving a
// record shown, and reading the forms' popups.
namespace PolicyForm {

// A cell of the row SelectedRow; empty outside the list.
QString Cell(int column);

// Whether the field of a column applies to the model: its cell tag is not "z".
bool Applies(int column);

// Arriving on a form from another one: true when PagePanelPolicy is not on
// the form yet; the header's section picture then becomes the icon (only
// when it is another picture).
bool Arrives(int form, const QPixmap *icon);

// A column and the controls that show it.
struct FieldControls {
    int column;
    std::vector<QWidget *> controls;
};
// Each column's controls shown while its field applies, hidden otherwise.
void ShowByTags(const std::vector<FieldControls> &fields);

// The record ID and the label of the row into the header.
void ShowHeader();

// The end of every show: the form on show, and RowEditPending cleared after
// the change handlers that the show set off.
void Finish(int form);

// The popup's selected row; 0 while it has none.
int Row(const QComboBox *popup);

// Selects a row of the popup; a popup without rows is left without one.
void Select(QComboBox *popup, int row);

// Whether the control itself is enabled, whatever its containers are.
bool OwnEnabled(const QWidget *control);

// The number of the cell at the start of its text, 0 for none.
int Number(int column);

} // namespace PolicyForm
