/*
 * Lays out eight channel forms on one panel, from positions measured in the design of the whole
 * window. The panel is placed first; then a local Form object per form converts positions, gives
 * controls their starting look and state, and collects the focusable ones in a list that
 * chainTabs() turns into the Tab order. Controls that stretch with the panel get a FormAnchor,
 * which outlives the Form and recalculates their width on each panel resize. Calls that override
 * what a Form helper sets, such as enabling a field or filling a popup, must follow that helper.
 */
#include "corvane/pages/channels/ChannelsPage.h"

#include "corvane/pages/channels/ChannelsEditorFamilies.h"

#include "corvane/pages/common/FormStyles.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ChoiceLists.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/ListBox.h"
#include "platform/PagePanel.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRect>

#include <vector>

namespace {

namespace K = ModuleDynamicConstant;
using Text = QString (*)(const QString &);

// The channel forms' panel in the window's design.
const QRect FormPanelPlace(318, 128, 462, 403);

const QColor CaptionGrey(159, 159, 159);
// The default text colour of the form fields, also used for the record ID fields. The trace fields
// pass FieldBlack instead.
const QColor FieldGrey(51, 51, 51);
const QColor FieldBlack(0, 0, 0);

// Keeps a control of a channel form at its distance from the right edge of
// the form panel as the panel follows the window's width. The panel, not
// the control's page, is watched: only the page shown follows the panel.
class FormAnchor : public QObject {
public:
    // onPage is relative to the control's parent, and designWidth is the width that parent has in
    // the design. QRect::right() is left + width - 1, hence the extra 1 in the gap: a field at x
    // 107, 350 wide, has right() 456, so in a panel 462 wide the gap is 462 - 456 - 1 = 5. The
    // control is the QObject parent, so the anchor is deleted together with it.
    FormAnchor(QWidget *control, QWidget *panel, const QRect &onPage, int designWidth)
        : QObject(control), m_control(control), m_panel(panel), m_design(onPage),
          m_rightGap(designWidth - onPage.right() - 1)
    {
        // Qt drops the filter by itself when the anchor is destroyed, so no matching
        // removeEventFilter is needed.
        panel->installEventFilter(this);
        // WA_Resized tells that the panel has already been given an explicit size. Its resize
        // event may be past by now, so the width is matched at once. Without an explicit size the
        // panel's width is just Qt's default, and following it would spoil the design geometry.
        if (panel->testAttribute(Qt::WA_Resized))
            follow();
    }

protected:
    // By the time a widget receives its resize event it already has the new size, so follow() can
    // read the width from the panel rather than from the event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && watched == m_panel)
            follow();
        // The event is only observed. Returning true would keep it from the panel itself and from
        // filters installed earlier.
        return false;
    }

private:
    // Calculates from the stored design rectangle and not from the control's current geometry, so
    // repeated resizes cannot add up rounding or clamping errors.
    void follow()
    {
        // Left, top and height stay as designed; the width is the one value that changes.
        QRect place = m_design;
        // With x 107 and gap 5, a panel 562 wide gives 562 - 107 - 5 = 450, and the design width
        // of 462 gives back 350. A panel narrower than 112 would give a negative width, which is
        // held at 0.
        place.setWidth(qMax(0, m_panel->width() - m_design.x() - m_rightGap));
        m_control->setGeometry(place);
    }

    // Both pointers are borrowed. m_panel is the widget watched for resizes, which need not be the
    // control's direct parent.
    QWidget *m_control;
    QWidget *m_panel;
    // The geometry in the parent's coordinates at design width, never updated afterwards.
    QRect m_design;
    // Distance in pixels from the control's right edge to the panel's right edge, kept constant by
    // follow().
    int m_rightGap;
};

// Fixed leaves a control at its design geometry; Widens makes place() add a FormAnchor.
enum Edge { Fixed, Widens };
// Verdana here means that the font is left as the FormStyles call set it. SystemFont replaces that
// font afterwards.
enum CaptionFont { Verdana, SystemFont };

// One channel form: the page of the form panel its controls lie on, and the
// order in which Tab reaches them.
class Form {
public:
    // origin: the window's design position of the parent's top left corner.
    Form(QWidget *panel, QPoint origin, int designWidth) : m_panel(panel), m_origin(origin), m_designWidth(designWidth)
    {
    }

    // Takes the position in window design coordinates and subtracts the parent's design corner.
    // With the origin at 318, 128, a control at 425, 158 lands at 107, 30 inside the panel. The
    // anchor's gap is worked out from the same converted rectangle, so m_designWidth must be the
    // width of the parent that m_origin describes.
    void place(QWidget *control, int left, int top, int width, int height, Edge edge) const
    {
        const QRect onPage = QRect(left, top, width, height).translated(-m_origin);
        control->setGeometry(onPage);
        // The anchor needs no owner here, since it makes itself a child of the control. Calling
        // place() twice with Widens for one control would leave two anchors setting its geometry.
        if (edge == Widens)
            new FormAnchor(control, m_panel, onPage, m_designWidth);
        // Shows the control explicitly, so one that should start hidden has to be hidden after
        // this call.
        control->setVisible(true);
    }

    // A label: one line, grey, opaque, not selectable; right-aligned unless
    // said otherwise.
    void label(QLabel *label, int left, int top, int width, Text text, CaptionFont font = Verdana,
               bool leftAligned = false) const
    {
        // With a null text function the label keeps its text, and the caller sets it afterwards,
        // as is done for the unit labels.
        if (text)
            label->setText(text(QString()));
        place(label, left, top, width, 22, Fixed);
        FormStyles::StyleCaption(label, leftAligned);
        // Comes after StyleCaption so that this font is the one that stays.
        if (font == SystemFont)
            label->setFont(platform::NamedFont(QStringLiteral("System"), 11));
        label->setToolTip(QString());
    }

    // A text field with its limit and design-time text, created disabled.
    void field(QLineEdit *field, int left, int top, int width, int limit, const char *sample,
               const QColor &colour = FieldGrey, Edge edge = Fixed, Text helpTag = nullptr)
    {
        // Without a help tag the tooltip is emptied, so a caller with a fixed tooltip text must
        // set it after this call.
        field->setToolTip(helpTag ? helpTag(QString()) : QString());
        place(field, left, top, width, 22, edge);
        FormStyles::StyleTextField(field, colour, limit, sample);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        field->setReadOnly(false);
        // Disabled fields still join the tab list. Qt skips them while they are disabled, and they
        // are already at their right place in the chain once something enables them.
        field->setEnabled(false);
        m_tabs.push_back(field);
    }

    // A popup menu with no rows, created disabled.
    void popup(QComboBox *popup, int left, int top, int width, Text helpTag = nullptr, Edge edge = Fixed)
    {
        popup->setToolTip(helpTag ? helpTag(QString()) : QString());
        place(popup, left, top, width, 22, edge);
        popup->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
        popup->setFocusPolicy(Qt::StrongFocus);
        // Removes rows that were there before, so a popup with fixed rows must be filled after
        // this call.
        popup->clear();
        popup->setEnabled(false);
        m_tabs.push_back(popup);
    }

    // Unlike field() and popup(), leaves the control enabled. Radio buttons with the same parent
    // exclude each other by default in Qt, so a second group on the same page needs a parent of
    // its own.
    void radio(QRadioButton *radio, int left, int top, int width, const QString &caption, bool selected)
    {
        radio->setText(caption);
        place(radio, left, top, width, 22, Fixed);
        FormStyles::StyleRadioButton(radio);
        radio->setChecked(selected);
        radio->setEnabled(true);
        m_tabs.push_back(radio);
    }

    // The one helper that takes the enabled state as an argument. A null caption or help tag gives
    // an empty text, not the previous one.
    void check(QCheckBox *box, int left, int top, int width, Text caption, Text helpTag, bool checked,
               bool enabled, Edge edge = Fixed)
    {
        box->setText(caption ? caption(QString()) : QString());
        box->setToolTip(helpTag ? helpTag(QString()) : QString());
        place(box, left, top, width, 22, edge);
        box->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
        box->setFocusPolicy(Qt::StrongFocus);
        box->setChecked(checked);
        box->setEnabled(enabled);
        m_tabs.push_back(box);
    }

    // The description label of the form with its record ID field, which is
    // never shown and takes no focus.
    void description(QLabel *description, int left, int top, int width, int height, Text text,
                     CaptionFont font, QLineEdit *id, int idLeft, int idTop, int idWidth, const char *idSample) const
    {
        description->setText(text(QString()));
        // Placed as Fixed, because the anchor is added below from the label's own geometry once it
        // has been styled. The effect is the same as with Widens: the text area grows in width and
        // keeps its height.
        place(description, left, top, width, height, Fixed);
        FormStyles::StyleDescription(description);
        if (font == SystemFont)
            description->setFont(platform::NamedFont(QStringLiteral("System"), 11));
        // geometry() is relative to the parent, which is the form of rectangle FormAnchor expects.
        // A label at 330, 440 wide, keeps a right gap of 462 - 12 - 440 = 10.
        new FormAnchor(description, m_panel, description->geometry(), m_designWidth);

        // The ID field lies on the description label.
        id->setGeometry(QRect(idLeft - left, idTop - top, idWidth, 22));
        // 32767 is the default maximum length of a QLineEdit, so the limit does not shorten an ID
        // further than Qt itself would.
        FormStyles::StyleTextField(id, FieldGrey, 32767, idSample);
        id->setReadOnly(true);
        // The field is left out of m_tabs as well, so the chain does not touch it.
        id->setFocusPolicy(Qt::NoFocus);
        id->setVisible(false);
    }

    // Chains the form's controls in the order they were laid out, after
    // moving the ones named to the places given.
    void chainTabs() const
    {
        // Each call puts one control directly after the one before it, so the pairs must run from
        // front to back. Starting at 1 makes an empty list or a single control do nothing.
        // Controls added or moved later are not picked up, so this is the last step for a form.
        for (std::size_t i = 1; i < m_tabs.size(); ++i)
            QWidget::setTabOrder(m_tabs[i - 1], m_tabs[i]);
    }

    // Puts a control laid out earlier at the end of the tab order so far.
    void tabLater(QWidget *control)
    {
        // A control that is not in the list is simply appended, which is how controls laid out
        // through another Form can be joined to this chain.
        for (auto it = m_tabs.begin(); it != m_tabs.end(); ++it) {
            if (*it == control) {
                m_tabs.erase(it);
                // erase() invalidates the iterator, so the loop has to end here.
                break;
            }
        }
        m_tabs.push_back(control);
    }

private:
    // The widget whose resizes the anchors watch. It is not owned, and neither are the controls in
    // m_tabs: a Form can go out of scope as soon as its layout is done.
    QWidget *m_panel;
    // Subtracted from the design positions in place(); the design position of the parent's top
    // left corner.
    QPoint m_origin;
    int m_designWidth;
    // Focusable controls in layout order, changed by tabLater() and read by chainTabs(). Labels
    // and ID fields are not entered.
    std::vector<QWidget *> m_tabs;
};

// The three activation-time popups of a form: hours, minutes, seconds.
void TimePopups(Form &form, const pages::ControlSet<QComboBox> &time, int top, int hoursLeft, int minutesLeft,
                int secondsLeft)
{
    // The index fixes the meaning (0 hours, 1 minutes, 2 seconds), and the call order makes Tab go
    // through them in that sequence. The popups stay empty and disabled here.
    form.popup(time.at(0), hoursLeft, top, 80);
    form.popup(time.at(1), minutesLeft, top, 80);
    form.popup(time.at(2), secondsLeft, top, 80);
}

// ENABLE (member 1) on the left and DISABLE (member 0, selected) on the right.
void EnableRadios(Form &form, const pages::ControlSet<QRadioButton> &enable)
{
    // Member 1 is laid out before member 0 because it stands on the left and Tab order follows the
    // order of the calls. Both are Fixed, so they keep their width when the panel grows.
    form.radio(enable.at(1), 425, 130, 165, K::KEnable(QString()), false);
    form.radio(enable.at(0), 609, 130, 165, K::KDisable(QString()), true);
}

// Design-time texts shared by the name and trace fields of the forms. The character limit is a
// separate argument to field(), so a change here does not change how much can be typed.
const char *const NameSample = "AAAAAAAAAAAAAAAAAAAA";
const char *const TraceSample = "AAAAAAAAAAAAAAAAAAAAAAAAAA0";

} // namespace

// Expects the member controls to exist already, with the parents that the coordinates assume: the
// panel's pages, the canvas for the temperature units, and the description labels for the ID
// fields.
void ChannelsPage::LayOutChannelsForms()
{
    using namespace pages;
    const QString designLanguage;

    // Heading
    m_LblGroupChannelsPrompt1->setText(K::KTooltipChannels(designLanguage));
    FormStyles::LayOutHeading(m_LblGroupChannelsPrompt1, m_CanvasChannelsIcon, IconGeofence(), m_LblChannelsIndex,
                              "H001");

    // Done before the forms, so that anchors created below find a panel that already has its
    // place. The locks on both left and right go with a width that follows the window, which is
    // what drives the anchors.
    PlaceOnPage(m_PagePanelChannels, FormPanelPlace, LockLeft | LockTop | LockRight | LockBottom);
    // The forms below are laid out on pages 1 to 8, so 0 is none of them.
    m_PagePanelChannels->SetValue(0);
    // Origin and width come from the design rectangle, not from the panel's current geometry,
    // which may already differ. The positions below are measured against that design.
    const QPoint origin = FormPanelPlace.topLeft();
    const int width = FormPanelPlace.width();

    // Digital inputs, page 1
    Form digital(m_PagePanelChannels, origin, width);
    EnableRadios(digital, m_RBChannelsDigitalInputsEnable);
    digital.label(m_LblChannelsDigitalInputsEditName, 320, 158, 100, K::KTooltipEditChannelsName);
    digital.field(m_TFChannelsDigitalInputsEditName, 425, 158, 350, 20, NameSample, FieldGrey, Widens);
    digital.label(m_LblChannelsDigitalInputsEditTime, 320, 186, 197, K::KTooltipEditChannelsDigitalInputTime);
    TimePopups(digital, m_ComboChannelsDigitalInputsEditTime, 186, 523, 609, 694);
    digital.label(m_LblChannelsDigitalInputsEditAudioOpn, 437, 214, 80, K::KTooltipEditChannelsAudioOPN);
    digital.popup(m_ComboChannelsDigitalInputsEditAudioOpn, 523, 214, 80,
                  K::KTooltipEditChannelsDigitalInputsAudioOpn);
    digital.label(m_LblChannelsDigitalInputsEditAudioCls, 609, 214, 80, K::KTooltipEditChannelsAudioCLS);
    digital.popup(m_ComboChannelsDigitalInputsEditAudioCls, 695, 214, 80,
                  K::KTooltipEditChannelsDigitalInputsAudioCls);
    digital.label(m_LblChannelsDigitalInputsUsersEditTrace, 320, 240, 100, K::KTooltipEditChannelsTrace);
    digital.field(m_TFChannelsDigitalInputsUsersEditTrace, 425, 240, 350, 25, TraceSample, FieldBlack, Widens);
    // The ID field's position is also given in window coordinates, but is converted against the
    // label: 482 - 330 = 152 and 428 - 268 = 160. Moving the label's design position alone
    // therefore shifts the field within it.
    digital.description(m_LblChannelsDigitalInputDescription, 330, 268, 440, 253,
                        K::KDescriptionChannelsDigitalInputs, Verdana, m_TFChannelsDigitalInputsEditID, 482, 428,
                        137, "DIGITAL_INPUTS_ID");
    digital.chainTabs();

    // Analog inputs, page 2
    Form analog(m_PagePanelChannels, origin, width);
    // Three radios share one choice here: member 1 is the analog input, 2 is NTC and 0 is off,
    // selected at the start. The calls run from left to right on the screen, not by index, to give
    // Tab that order.
    analog.radio(m_RBChannelsAnalogInputsEnable.at(1), 330, 130, 120, K::KAnalogIn(designLanguage), false);
    analog.radio(m_RBChannelsAnalogInputsEnable.at(2), 500, 130, 120, QStringLiteral("NTC"), false);
    analog.radio(m_RBChannelsAnalogInputsEnable.at(0), 670, 130, 120, K::KDisable(designLanguage), true);
    analog.label(m_LblChannelsAnalogInputsEditName, 320, 158, 100, K::KTooltipEditChannelsName);
    // Narrow until it opens, clear of the NTC options on the same row.
    analog.field(m_TFChannelsAnalogInputsEditName, 425, 158, 59, 20, NameSample);
    analog.label(m_LblChannelsAnalogInputsEditUnit, 320, 186, 100, K::KTooltipEditChannelsUnit);
    analog.field(m_TFChannelsAnalogInputsEditUnit, 425, 186, 178, 10, "WWWWWWWWWW");
    // With ClickFocus the field stays in the tab list but Tab passes over it; once enabled, it can
    // be reached with the mouse.
    m_TFChannelsAnalogInputsEditUnit->setFocusPolicy(Qt::ClickFocus);
    analog.label(m_LblChannelsAnalogInputsEditHyst, 609, 186, 80, K::KTooltipEditChannelsAnalogInputsHyst);
    analog.popup(m_ComboChannelsAnalogInputsEditHyst, 695, 186, 80);
    analog.label(m_LblChannelsAnalogInputsEditTop, 320, 214, 199, K::KTooltipEditChannelsAnalogInputsTop);
    analog.field(m_TFChannelsAnalogInputsEditTop, 523, 214, 80, 5, "99999");
    // Has to follow field(), which empties the tooltip when it gets no help tag. The range agrees
    // with the limit of five characters.
    m_TFChannelsAnalogInputsEditTop->setToolTip(QStringLiteral("0...99999"));
    analog.label(m_LblChannelsAnalogInputsEditZero, 609, 214, 80, K::KTooltipEditChannelsAnalogInputsZero);
    analog.popup(m_ComboChannelsAnalogInputsEditZero, 695, 214, 80);
    analog.label(m_LblChannelsAnalogInputsEditTime, 320, 242, 199, K::KTooltipEditChannelsAnalogInputsTime);
    TimePopups(analog, m_ComboChannelsAnalogInputsEditTime, 242, 523, 609, 695);
    analog.label(m_LblChannelsAnalogInputsEditThrB, 320, 270, 199, K::KTooltipEditChannelsThrB);
    analog.field(m_TFChannelsAnalogInputsEditThrB, 523, 270, 80, 5, "99999");
    // Repeats the limit of 5 given to field() just above; change both together. The high threshold
    // below is treated the same way.
    ChannelsEditor::SetTypingLimit(m_TFChannelsAnalogInputsEditThrB, 5);
    analog.label(m_LblChannelsAnalogInputsEditThrBunit, 606, 270, 83, nullptr, SystemFont, true);
    m_LblChannelsAnalogInputsEditThrBunit->setText(QStringLiteral("V"));
    analog.popup(m_ComboChannelsAnalogInputsEditAudioB, 695, 270, 80, K::KTooltipEditChannelsPulseCountersAudioB);
    analog.label(m_LblChannelsAnalogInputsEditThrA, 320, 298, 199, K::KTooltipEditChannelsThrA);
    analog.field(m_TFChannelsAnalogInputsEditThrA, 523, 298, 80, 5, "99999");
    ChannelsEditor::SetTypingLimit(m_TFChannelsAnalogInputsEditThrA, 5);
    analog.label(m_LblChannelsAnalogInputsEditThrAunit, 606, 298, 83, nullptr, SystemFont, true);
    m_LblChannelsAnalogInputsEditThrAunit->setText(QStringLiteral("V"));
    analog.popup(m_ComboChannelsAnalogInputsEditAudioA, 695, 298, 80, K::KTooltipEditChannelsPulseCountersAudioA);
    // The temperature units of NTC operation, on a canvas of their own so
    // that they choose apart from the enable radios.
    analog.place(m_CanvasChannelsAnalogInputsNTC, 500, 158, 275, 22, Fixed);
    m_CanvasChannelsAnalogInputsNTC->setFocusPolicy(Qt::NoFocus);
    {
        // The canvas is the parent here, so its own design corner is the origin: the second radio
        // lands at 670 - 500 = 170, 0. With the panel's origin it would land at 352, 30, outside a
        // canvas of 275 by 22.
        Form units(m_CanvasChannelsAnalogInputsNTC, QPoint(500, 158), 275);
        units.radio(m_RBChannelsAnalogInputsNTC.at(0), 500, 158, 120, K::KNTCCelsius(designLanguage), true);
        units.radio(m_RBChannelsAnalogInputsNTC.at(1), 670, 158, 93, K::KNTCFahrenheit(designLanguage), false);
        // Chains the two radios with each other; the chain of the analog form below then takes
        // them in as well.
        units.chainTabs();
    }
    analog.label(m_LblChannelsAnalogInputsEditTrace, 320, 326, 100, K::KTooltipEditChannelsTrace);
    analog.field(m_TFChannelsAnalogInputsEditTrace, 425, 326, 350, 25, TraceSample, FieldBlack, Widens);
    analog.description(m_LblChannelsAnalogInputDescription, 330, 350, 444, 181, K::KDescriptionChannelsAnalogInputs,
                       Verdana, m_TFChannelsAnalogInputsEditID, 607, 388, 137, "ANALOG_INPUTS_ID");
    // Tab: enable, name, hysteresis, top, zero, time, low threshold and its
    // audio, high threshold and its audio, then the temperature units.
    analog.tabLater(m_ComboChannelsAnalogInputsEditHyst);
    // The controls from hysteresis to the high threshold's audio are moved in the order they
    // already had, so their sequence stays the same. What changes is the end of the list: the two
    // unit radios come in, and the trace field moves behind them.
    analog.tabLater(m_TFChannelsAnalogInputsEditTop);
    analog.tabLater(m_ComboChannelsAnalogInputsEditZero);
    for (QComboBox *part : m_ComboChannelsAnalogInputsEditTime)
        analog.tabLater(part);
    analog.tabLater(m_TFChannelsAnalogInputsEditThrB);
    analog.tabLater(m_ComboChannelsAnalogInputsEditAudioB);
    analog.tabLater(m_TFChannelsAnalogInputsEditThrA);
    analog.tabLater(m_ComboChannelsAnalogInputsEditAudioA);
    // These two were collected by the local Form of the canvas, so tabLater() finds nothing to
    // remove and just appends them.
    analog.tabLater(m_RBChannelsAnalogInputsNTC.at(0));
    analog.tabLater(m_RBChannelsAnalogInputsNTC.at(1));
    analog.tabLater(m_TFChannelsAnalogInputsEditTrace);
    analog.chainTabs();

    // Counter inputs, page 3
    Form counter(m_PagePanelChannels, origin, width);
    EnableRadios(counter, m_RBChannelsCounterInputsEnable);
    counter.label(m_LblChannelsCounterInputsEditName, 320, 158, 100, K::KTooltipEditChannelsName);
    counter.field(m_TFChannelsCounterInputsEditName, 425, 158, 350, 20, NameSample, FieldGrey, Widens);
    counter.label(m_LblChannelsCounterInputsEditTime, 320, 186, 197, K::KTooltipEditChannelsCounterInputsTime);
    TimePopups(counter, m_ComboChannelsCounterInputsEditTime, 186, 523, 609, 695);
    // The closing sound takes the left place (523) here and the opening sound the right one (695),
    // the reverse of the digital form. The calls are swapped along with the positions, so Tab
    // still runs from left to right.
    counter.label(m_LblChannelsCounterInputsEditAudioCls, 437, 214, 80, K::KTooltipEditChannelsAudioCLS);
    counter.popup(m_ComboChannelsCounterInputsEditAudioCls, 523, 214, 80,
                  K::KTooltipEditChannelsCounterInputsAudioCls);
    counter.label(m_LblChannelsCounterInputsEditAudioOpn, 609, 214, 80, K::KTooltipEditChannelsAudioOPN);
    counter.popup(m_ComboChannelsCounterInputsEditAudioOpn, 695, 214, 80,
                  K::KTooltipEditChannelsCounterInputsAudioOpn);
    counter.label(m_LblChannelsCounterInputsUsersEditTrace, 320, 242, 100, K::KTooltipEditChannelsTrace);
    counter.field(m_TFChannelsCounterInputsUsersEditTrace, 425, 242, 350, 25, TraceSample, FieldBlack, Widens);
    counter.description(m_LblChannelsCounterInputDescription, 330, 270, 440, 251,
                        K::KDescriptionChannelsCounterInputs, Verdana, m_TFChannelsCounterInputsEditID, 479, 417,
                        142, "COUNTER_INPUTS_ID");
    counter.chainTabs();

    // Time counters, page 4
    Form time(m_PagePanelChannels, origin, width);
    EnableRadios(time, m_RBChannelsTimeCountersEnable);
    time.label(m_LblChannelsTimeCountersEditName, 320, 158, 100, K::KTooltipEditChannelsName, SystemFont);
    time.field(m_TFChannelsTimeCountersEditName, 425, 158, 350, 20, NameSample, FieldGrey, Widens);
    time.label(m_LblChannelsTimeCountersEditTime, 320, 186, 197, K::KTooltipEditChannelsTimeCountersTime,
               SystemFont);
    TimePopups(time, m_ComboChannelsTimeCountersEditTime, 186, 523, 609, 695);
    time.label(m_LblChannelsTimeCountersEditThr, 320, 214, 197, K::KTooltipEditChannelsTimeCountersThr, SystemFont);
    time.field(m_TFChannelsTimeCountersEditThr, 523, 214, 80, 6, "999999", FieldGrey, Fixed,
               K::KTooltipEditChannelsTimeCountersThrHelpTag);
    // The box is 16 wide and ends at 625, just before the unit label at 628. The same text serves
    // as caption and tooltip.
    time.check(m_CBChannelsTimeCountersEditAuto, 609, 214, 16, K::KTooltipEditChannelsPulseCountersAuto,
               K::KTooltipEditChannelsPulseCountersAuto, false, false);
    time.label(m_LblChannelsTimeCountersEditThrTunit, 628, 214, 55, nullptr, SystemFont, true);
    m_LblChannelsTimeCountersEditThrTunit->setText(QStringLiteral("Reset"));
    // label() has just made it visible through place(), so hiding it must come afterwards.
    m_LblChannelsTimeCountersEditThrTunit->setVisible(false);
    time.popup(m_ComboChannelsTimeCountersEditAudio, 695, 214, 80, K::KTooltipEditChannelsTimeCountersAudio);
    time.label(m_LblChannelsTimeCountersEditTrace, 320, 242, 100, K::KTooltipEditChannelsTrace, SystemFont);
    time.field(m_TFChannelsTimeCountersEditTrace, 425, 242, 350, 25, TraceSample, FieldBlack, Widens);
    time.description(m_LblChannelsTimeCounterDescription, 330, 270, 440, 255, K::KDescriptionChannelsTimeCounters,
                     SystemFont, m_TFChannelsTimeCountersEditID, 481, 450, 137, "TIME_COUNTERS_ID");
    time.chainTabs();

    // Pulse counters, page 5
    Form pulse(m_PagePanelChannels, origin, width);
    EnableRadios(pulse, m_RBChannelsPulseCountersEnable);
    pulse.label(m_LblChannelsPulseCountersEditName, 320, 158, 100, K::KTooltipEditChannelsName);
    pulse.field(m_TFChannelsPulseCountersEditName, 425, 158, 350, 20, NameSample, FieldGrey, Widens);
    pulse.label(m_LblChannelsPulseCountersEditPulse, 320, 186, 100, K::KTooltipEditChannelsPulseCountersPulse);
    pulse.popup(m_ComboChannelsPulseCountersEditPulse, 425, 186, 60,
                K::KTooltipEditChannelsPulseCountersPulseHeplTag);
    // This popup comes before its label: it ends at 565 and the left-aligned label starts at 568,
    // so the text reads as a suffix.
    pulse.popup(m_ComboChannelsPulseCountersEditPPM, 500, 186, 65, K::KTooltipEditChannelsPulseCountersPPMHelpTag);
    pulse.label(m_LblChannelsPulseCountersEditPPM, 568, 186, 75, K::KTooltipEditChannelsPulseCountersPPM, Verdana,
                true);
    pulse.label(m_LblChannelsPulseCountersEditUnit, 650, 186, 40, K::KTooltipEditChannelsUnit);
    // Widens moves the right edge alone. The field keeps its left edge at 695 beside the fixed
    // label, and its gap of 5 to the panel's right edge.
    pulse.field(m_TFChannelsPulseCountersEditUnit, 695, 186, 80, 10, "__________", FieldGrey, Widens);
    m_TFChannelsPulseCountersEditUnit->setFocusPolicy(Qt::ClickFocus);
    pulse.label(m_LblChannelsPulseCountersEditThrB, 320, 214, 175, K::KTooltipEditChannelsPulseThrB);
    pulse.field(m_TFChannelsPulseCountersEditThrB, 500, 214, 65, 4, "3000", FieldGrey, Fixed,
                K::KTooltipEditChannelsPulseCountersThrHelpTag);
    pulse.label(m_LblChannelsPulseCountersEditThrBunit, 568, 214, 110, nullptr, Verdana, true);
    m_LblChannelsPulseCountersEditThrBunit->setText(QStringLiteral("CNT/min"));
    pulse.popup(m_ComboChannelsPulseCountersEditAudioB, 695, 214, 80, K::KTooltipEditChannelsPulseCountersAudioB);
    pulse.label(m_LblChannelsPulseCountersEditThrA, 320, 242, 175, K::KTooltipEditChannelsPulseThrA);
    pulse.field(m_TFChannelsPulseCountersEditThrA, 500, 242, 65, 4, "3000", FieldGrey, Fixed,
                K::KTooltipEditChannelsPulseCountersThrHelpTag);
    pulse.label(m_LblChannelsPulseCountersEditThrAunit, 568, 242, 110, nullptr, Verdana, true);
    m_LblChannelsPulseCountersEditThrAunit->setText(QStringLiteral("CNT/min"));
    pulse.popup(m_ComboChannelsPulseCountersEditAudioA, 695, 242, 80, K::KTooltipEditChannelsPulseCountersAudioA);
    pulse.label(m_LblChannelsPulseCountersEditThrT, 320, 270, 175, K::KTooltipEditChannelsPulseCountersThrT);
    pulse.field(m_TFChannelsPulseCountersEditThrT, 500, 270, 65, 6, "999999", FieldGrey, Fixed,
                K::KTooltipEditChannelsPulseCountersThrTHelpTag);
    // Ends at 584, leaving 3 pixels before the unit label at 587.
    pulse.check(m_CBChannelsPulseCountersEditAuto, 568, 270, 16, K::KTooltipEditChannelsPulseCountersAuto,
                K::KTooltipEditChannelsPulseCountersAuto, false, false);
    pulse.label(m_LblChannelsPulseCountersEditThrTunit, 587, 270, 96, nullptr, Verdana, true);
    m_LblChannelsPulseCountersEditThrTunit->setText(QStringLiteral("CNT"));
    pulse.popup(m_ComboChannelsPulseCountersEditAudioT, 695, 270, 80, K::KTooltipEditChannelsPulseCountersAudioT);
    pulse.label(m_LblChannelsPulseCountersEditTrace, 320, 298, 100, K::KTooltipEditChannelsTrace, SystemFont);
    pulse.field(m_TFChannelsPulseCountersEditTrace, 425, 298, 350, 25, TraceSample, FieldBlack, Widens);
    pulse.description(m_LblChannelsPulseCounterDescription, 330, 326, 440, 199,
                      K::KDescriptionChannelsPulseCounters, Verdana, m_TFChannelsPulseCountersEditID, 477, 400, 146,
                      "PULSE_COUNTERS_ID");
    pulse.chainTabs();

    // Relay outputs, page 6
    Form outputs(m_PagePanelChannels, origin, width);
    EnableRadios(outputs, m_RBChannelsDigitalOutputsEnable);
    outputs.label(m_LblChannelsDigitalOutputsEditName, 320, 158, 100, K::KTooltipEditChannelsNameOutputs);
    outputs.field(m_TFChannelsDigitalOutputsEditName, 425, 158, 350, 20, NameSample, FieldGrey, Widens);
    outputs.check(m_CBChannelsDigitalOutputsEditRitentive, 425, 186, 170,
                  K::KTooltipEditChannelsDigitalOutputsRitentive, nullptr, false, false);
    // Starts ticked, unlike the other check boxes of these forms, and is disabled like its
    // neighbour.
    outputs.check(m_CBChannelsDigitalOutputsEditRemote, 609, 186, 160, K::KTooltipEditChannelsDigitalOutputsRemote,
                  nullptr, true, false);
    outputs.label(m_LblChannelsDigitalOutputsEditAudioCls, 320, 214, 130, K::KTooltipEditChannelsAudioActivate);
    outputs.popup(m_ComboChannelsDigitalOutputsEditAudioCls, 455, 214, 80, K::KTooltipEditChannelsAudioComboHelpTag);
    outputs.label(m_LblChannelsDigitalOutputsEditAudioOpn, 559, 214, 130, K::KTooltipEditChannelsAudioRelease);
    outputs.popup(m_ComboChannelsDigitalOutputsEditAudioOpn, 695, 214, 80, K::KTooltipEditChannelsAudioComboHelpTag);
    outputs.label(m_LblChannelsDigitalOutputsLocal, 320, 242, 130, K::KTooltipEditChannelsDigitalOutputsLocal);
    outputs.popup(m_ComboChannelsDigitalOutputsLocal, 455, 242, 320, nullptr, Widens);
    // The one popup that gets its rows here. They must be added after popup(), which clears it;
    // the popup remains disabled.
    m_ComboChannelsDigitalOutputsLocal->addItems(LocalControlModeTexts(designLanguage));
    m_ComboChannelsDigitalOutputsLocal->setCurrentIndex(0);
    outputs.label(m_LblChannelsDigitalOutputsEditTrace, 320, 270, 100, K::KTooltipEditChannelsTrace);
    outputs.field(m_TFChannelsDigitalOutputsEditTrace, 425, 270, 350, 25, TraceSample, FieldBlack, Widens);
    outputs.description(m_LblChannelsDigitalOutputDescription, 330, 298, 440, 223,
                        K::KDescriptionChannelsDigitalOutputs, Verdana, m_TFChannelsDigitalOutputsEditID, 478, 470,
                        143, "DIGITAL_OUTPUTS_ID");
    outputs.chainTabs();

    // Battery and internal temperature, page 7
    Form battTemp(m_PagePanelChannels, origin, width);
    EnableRadios(battTemp, m_RBChannelsBattTempEnable);
    battTemp.label(m_LblChannelsBattTempEditName, 320, 158, 100, K::KTooltipEditChannelsName);
    battTemp.field(m_TFChannelsBattTempEditName, 425, 158, 350, 20, NameSample, FieldGrey, Widens);
    battTemp.label(m_LblChannelsBattTempEditUnit, 320, 186, 100, K::KTooltipEditChannelsUnit);
    battTemp.field(m_TFChannelsBattTempEditUnit, 425, 186, 349, 10, "mV / \u00B0C___", FieldGrey, Widens);
    m_TFChannelsBattTempEditUnit->setText(QStringLiteral("mV / \u00B0C___"));
    // field() has just made the field writable, so this must come after it. The text itself is
    // fixed by the line above.
    m_TFChannelsBattTempEditUnit->setReadOnly(true);
    m_TFChannelsBattTempEditUnit->setFocusPolicy(Qt::ClickFocus);
    battTemp.label(m_LblChannelsBattTempEditTime, 320, 214, 197, K::KTooltipEditChannelsBattTempTime);
    TimePopups(battTemp, m_ComboChannelsBattTempEditTime, 214, 523, 609, 695);
    battTemp.label(m_LblChannelsBattTempEditThrB, 320, 242, 283, K::KTooltipEditChannelsThrB);
    // The threshold fields start at 609 here, not at 523, because their labels are 283 wide and
    // reach to 603.
    battTemp.field(m_TFChannelsBattTempEditThrB, 609, 242, 80, 4, "9999");
    ChannelsEditor::SetTypingLimit(m_TFChannelsBattTempEditThrB, 4);
    battTemp.popup(m_ComboChannelsBattTempEditAudioB, 695, 242, 80, K::KTooltipEditChannelsPulseCountersAudioB);
    battTemp.label(m_LblChannelsBattTempEditThrA, 320, 270, 283, K::KTooltipEditChannelsThrA);
    battTemp.field(m_TFChannelsBattTempEditThrA, 609, 270, 80, 4, "9999");
    ChannelsEditor::SetTypingLimit(m_TFChannelsBattTempEditThrA, 4);
    battTemp.popup(m_ComboChannelsBattTempEditAudioA, 695, 270, 80, K::KTooltipEditChannelsPulseCountersAudioA);
    battTemp.label(m_LblChannelsBattTempUsersEditTrace, 320, 298, 100, K::KTooltipEditChannelsTrace);
    battTemp.field(m_TFChannelsBattTempUsersEditTrace, 425, 298, 350, 25, TraceSample, FieldBlack, Widens);
    battTemp.description(m_LblChannelsBattTempDescription, 330, 326, 440, 200, K::KDescriptionChannelsBattery,
                         Verdana, m_TFChannelsBattTempEditID, 499, 447, 101, "BATT_TEMP_ID");
    battTemp.chainTabs();

    // Geofence, page 8: every control is enabled from the start
    Form geofence(m_PagePanelChannels, origin, width);
    // This form has no enable radios. The check boxes are created enabled, and the name, audio and
    // trace controls are enabled one by one after their helpers.
    geofence.check(m_CBChannelsGeofenceEditMCC, 425, 130, 350, K::KTooltipEditChannelsGeofenceMCC, nullptr, false,
                   true, Widens);
    geofence.check(m_CBChannelsGeofenceEditMNC, 425, 158, 350, K::KTooltipEditChannelsGeofenceMNC, nullptr, false,
                   true, Widens);
    geofence.check(m_CBChannelsGeofenceEditLAC, 425, 186, 350, K::KTooltipEditChannelsGeofenceLAC, nullptr, false,
                   true, Widens);
    geofence.check(m_CBChannelsGeofenceEditCI, 425, 214, 350, K::KTooltipEditChannelsGeofenceCI, nullptr, false,
                   true, Widens);
    geofence.label(m_LblChannelsGeofenceEditName, 320, 242, 100, K::KTooltipEditChannelsNameGeofence);
    geofence.field(m_TFChannelsGeofenceEditName, 425, 242, 350, 20, NameSample, FieldGrey, Widens);
    // field() leaves the control disabled, so it is enabled afterwards; the audio popup and the
    // trace field below need the same.
    m_TFChannelsGeofenceEditName->setEnabled(true);
    geofence.label(m_LblChannelsGeofenceEditAudio, 439, 270, 250, K::KTooltipEditChannelsGeofenceAudio);
    geofence.popup(m_ComboChannelsGeofenceEditAudio, 695, 270, 80, K::KTooltipEditChannelsAudioComboHelpTag);
    m_ComboChannelsGeofenceEditAudio->setEnabled(true);
    geofence.label(m_LblChannelsGeofenceEditTrace, 320, 298, 100, K::KTooltipEditChannelsTrace, SystemFont);
    // Replaces the size 11 that label() sets for SystemFont, so it has to follow that call.
    m_LblChannelsGeofenceEditTrace->setFont(platform::NamedFont(QStringLiteral("System"), 12));
    geofence.field(m_TFChannelsGeofenceEditTrace, 425, 298, 350, 25, TraceSample, FieldBlack, Widens);
    m_TFChannelsGeofenceEditTrace->setEnabled(true);
    geofence.description(m_LblChannelsGeofenceDescription, 330, 326, 440, 194, K::KDescriptionChannelsGeofence,
                         Verdana, m_TFChannelsGeofenceEditID, 502, 459, 95, "GEOFENCE_ID");
    geofence.chainTabs();

    // From the record list into the form shown.
    QWidget::setTabOrder(m_ChannelsListbox, m_PagePanelChannels);
}
