/*
 * Carries out the steps the Channels forms share while a row of ChannelsListbox is filled into its
 * panel. The row's cells give the header texts, and its cell tags decide which controls are
 * visible. The state lives in the main window's widgets and in MainModule::RowEditPending, so a
 * form must call CloseForm after its last control is set. Panel, icon and label texts are compared
 * first and set only on a difference.
 */
#include "corvane/pages/channels/ChannelsFormSteps.h"

#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/records/MainModule.h"
#include "corvane/shell/WindowMain.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QLabel>
#include <QRadioButton>

namespace ChannelsForms {

bool PanelShown(int panel) { return WindowMainInstance()->PagePanelChannels()->Value() == panel; }

void TurnToPanel(int panel)
{
    if (!PanelShown(panel))
        WindowMainInstance()->PagePanelChannels()->SetValue(panel);
}

void ShowSectionIcon(const QPixmap *picture)
{
    platform::ImageCanvas *icon = WindowMainInstance()->CanvasChannelsIcon();
    // Compared by address, not by content: another QPixmap holding the same image is set again.
    if (icon->Backdrop() != picture)
        icon->SetBackdrop(picture);
}

void ShowRecordHeader(int row)
{
    WindowMain *w = WindowMainInstance();
    w->LblChannelsIndex()->setText(w->ChannelsListbox()->Cell(row, 0));
    w->LblGroupChannelsPrompt1()->setText(w->ChannelsListbox()->Cell(row, 1));
}

void ApplyFieldMarks(int row, const std::vector<FieldControls> &columns)
{
    const platform::ListBox *list = WindowMainInstance()->ChannelsListbox();
    for (const FieldControls &field : columns) {
        const bool shown = !ChannelsLists::IsNotApplicable(list->CellTag(row, field.column).toString());
        // Set both ways, so that a field hidden for an earlier row comes back.
        for (QWidget *control : field.controls)
            control->setVisible(shown);
    }
}

void ChooseRadio(QRadioButton *radio, RadioAction action)
{
    // A radio that is already checked reports no change when checked again, so its action is
    // called directly. In the other case setChecked sets the action off, and a call here as well
    // would run it twice.
    if (radio->isChecked()) {
        if (action)
            (WindowMainInstance()->*action)(radio);
        return;
    }
    radio->setChecked(true);
}

void ChooseEnable(QRadioButton *disable, QRadioButton *enable, const QString &cell, RadioAction action)
{
    ChooseRadio(cell == QLatin1String("0") ? disable : enable, action);
}

QString DescriptionText(const QString &text)
{
    QString shown = text;
    // The pair has to go first: with the single "\r" replaced before it, "a\r\nb" would end up
    // with two line breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

void SetTextWhenChanged(QLabel *label, const QString &text, Qt::CaseSensitivity comparison)
{
    // With a case-insensitive comparison a label that differs only in case keeps its old text.
    if (label->text().compare(text, comparison) != 0)
        label->setText(text);
}

void CloseForm(int panel)
{
    TurnToPanel(panel);
    MainModule::RowEditPending = false;
}

} // namespace ChannelsForms
