#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QComboBox;

// Choice lists built from the keyed texts, and the placeholders that callers
// fill in after a lookup. A popup row's tag is its item data
// (QComboBox::itemData, Qt::UserRole); records store the tag or the row
// index, never the text.

struct ChoiceRow {
    QString text;
    QString tag;
};

// "%capacity%" in KSimCapacityWarning: its first occurrence becomes the count
// in decimal digits; the rest of the text, line breaks included, is kept.
QString ReplaceCapacityPlaceholder(const QString &text, int capacity);

// "<x>" in the local-control texts: every occurrence becomes the output number.
QString ReplaceOutputPlaceholder(const QString &text, const QString &outputNumber);

// The fifteen local-control texts of a relay output in row order, row i being
// the stored local-control mode i: KDisable, then KDigitalOutputsLocalControl01
// to 14 with "<x>" left in place.
QStringList LocalControlModeTexts(const QString &language);

// The local-control rows for one output of a model: "<x>" replaced by the
// output number; rows 9 to 14 only for Orvel and Quenda.
QStringList LocalControlModeRows(const QString &outputNumber, const QString &model, const QString &language);

// Refills the local-control popup (ComboChannelsDigitalOutputsLocal) for the
// output number "1" to "4", with the texts of Language for DeviceModel. The
// caller selects the stored row afterwards.
void FillLocalControlModeList(QComboBox *popup, const QString &outputNumber);

// The rows of an audio popup (AudioMessageList) for a model: Fenna, Quenda
// and Ilvar have "No Audio" ("0") and "Voice" ("V"); every other model word,
// the empty one included, also has "Tone 1" to "Tone 9" ("1" to "9") between
// them.
QList<ChoiceRow> AudioMessageRows(const QString &model, const QString &language);

// Brings an audio popup to the rows of DeviceModel in Language (left alone
// when it already has that model's number of rows) and selects the row whose
// tag is the stored value, or row 0 when none is.
void FillAudioMessageList(QComboBox *popup, const QString &storedTag);
