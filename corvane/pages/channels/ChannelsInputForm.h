#pragma once

#include "corvane/pages/channels/ChannelsLists.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace ModuleChannels {

// The controls of a form of eight-cell input records: the digital inputs
// (panel 1) and the counter inputs (panel 3) have one set each, with the
// same fields in the same columns.
struct InputFormControls {
    QRadioButton *disable;       // column 2
    QRadioButton *enable;
    QLabel *nameLabel;           // column 3
    QLineEdit *name;
    QLabel *timeLabel;           // column 4
    ChannelsLists::TimePopups time;
    QLabel *audioClsLabel;       // column 5
    QComboBox *audioCls;
    QLabel *audioOpnLabel;       // column 6
    QComboBox *audioOpn;
    QLabel *traceLabel;          // column 7
    QLineEdit *trace;
};

InputFormControls DigitalInputsForm();
InputFormControls CounterInputsForm();

} // namespace ModuleChannels
