#pragma once

#include <QString>

#include <vector>

class QLabel;
class QPixmap;
class QRadioButton;
class QWidget;
class ChannelsPage;

// The steps every Channels form takes in the same way. A form fills the
// selected row into its panel of PagePanelChannels: on entering the panel
// from another one it brings its icon, its popups' lists and the fields the
// model lacks up to date; moving between records of the panel changes the
// values alone. Setting a control runs its handler as a user's change does;
// closing the form counts the record as unedited.
namespace ChannelsForms {

// The controls of one record column, hidden together while the row's cell
// tag of the column marks the field as one the model lacks.
struct FieldControls {
    int column;
    std::vector<QWidget *> controls;
};

// Whether PagePanelChannels already shows the panel.
bool PanelShown(int panel);
// Turns PagePanelChannels to the panel when it shows another.
void TurnToPanel(int panel);

// The header's section icon; left alone when it already is that picture.
void ShowSectionIcon(const QPixmap *picture);
// The header: the record ID and the record's label of the row.
void ShowRecordHeader(int row);
// Hides or shows each column's controls by the row's cell tags.
void ApplyFieldMarks(int row, const std::vector<FieldControls> &columns);

// A radio's action handler of the page.
using RadioAction = void (ChannelsPage::*)(QRadioButton *);

// Selects the radio. Its action runs as on a change of selection also when
// the radio is selected already, so that the enabling, limits and help tags
// the action gives always follow the record shown.
void ChooseRadio(QRadioButton *radio, RadioAction action);

// Chooses DISABLE for the stored "0", ENABLE for any other text; with an
// action, by ChooseRadio.
void ChooseEnable(QRadioButton *disable, QRadioButton *enable, const QString &cell, RadioAction action = nullptr);

// A stored description with its line breaks as the platform's.
QString DescriptionText(const QString &text);
// Sets the label's text only when it differs, by the comparison given.
void SetTextWhenChanged(QLabel *label, const QString &text, Qt::CaseSensitivity comparison = Qt::CaseSensitive);

// Last step of every form: the panel in front, RowEditPending cleared (the
// handlers the filling ran may have set it).
void CloseForm(int panel);

} // namespace ChannelsForms
