/*
 * Creates the page's controls, routes their events, gives the record form its starting look and
 * later runs the open events. CreateSchedulePageControls fills the control pointers, registers the
 * handlers with m_events and ends by calling LayOutScheduleForm, which uses those pointers without
 * a null check. OpenSchedulePageControls is a separate step, since it needs the routes made before
 * and every control of the window. Creation and layout use the member pointers directly and not
 * the accessors, which would first ask for the very build these steps belong to.
 */
#include "corvane/pages/schedule/SchedulePage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/common/FormStyles.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"

#include <QColor>
#include <QPalette>
#include <QRect>

// Open events run in the order of creation, so moving a control's block here also moves its open
// event. Each route follows the line that sets its control's pointer.
void SchedulePage::CreateSchedulePageControls(QWidget *page)
{
    // Ties this page's handlers to m_events, the same object OpenSchedulePageControls later runs
    // the open events from.
    pages::Router<SchedulePage> route(this, m_events);

    // Heading
    m_LblGroupSCHEDULEPrompt1 = pages::Make<QLabel>(page, "LblGroupSCHEDULEPrompt1");
    PAGE_ROUTE(LblGroupSCHEDULEPrompt1, Open);
    m_CanvasScheduleIcon = pages::Make<platform::ImageCanvas>(page, "CanvasScheduleIcon");
    m_LblScheduleIndex = pages::Make<QLabel>(page, "LblScheduleIndex");

    // Record form
    m_LblScheduleEditName = pages::Make<QLabel>(page, "LblScheduleEditName");
    PAGE_ROUTE(LblScheduleEditName, Open);
    m_TFScheduleEditName = pages::Make<QLineEdit>(page, "TFScheduleEditName");
    PAGE_ROUTE_FIELD(TFScheduleEditName);
    m_LblScheduleDateTime = pages::Make<QLabel>(page, "LblScheduleDateTime");
    PAGE_ROUTE(LblScheduleDateTime, Open);
    m_TFScheduleDateTime = pages::Make<QLineEdit>(page, "TFScheduleDateTime");
    // This field is made read-only below, so it is routed event by event: the class declares mouse
    // handlers for it, but none for keys, lost focus or a chosen menu item.
    PAGE_ROUTE_MOUSE(TFScheduleDateTime);
    PAGE_ROUTE(TFScheduleDateTime, Open);
    PAGE_ROUTE(TFScheduleDateTime, TextChange);
    PAGE_ROUTE(TFScheduleDateTime, ConstructContextualMenu);
    m_LblScheduleCondition = pages::Make<QLabel>(page, "LblScheduleCondition");
    PAGE_ROUTE(LblScheduleCondition, Open);
    m_ComboScheduleCondition = pages::Make<QComboBox>(page, "ComboScheduleCondition");
    PAGE_ROUTE_POPUP(ComboScheduleCondition);
    m_LblScheduleFrequency = pages::Make<QLabel>(page, "LblScheduleFrequency");
    PAGE_ROUTE(LblScheduleFrequency, Open);
    m_ComboScheduleFrequency = pages::Make<QComboBox>(page, "ComboScheduleFrequency");
    PAGE_ROUTE_POPUP(ComboScheduleFrequency);
    m_LblScheduleEditATCommand = pages::Make<QLabel>(page, "LblScheduleEditATCommand");
    PAGE_ROUTE(LblScheduleEditATCommand, Open);
    m_TextAreaScheduleEditATCommand = pages::Make<QPlainTextEdit>(page, "TextAreaScheduleEditATCommand");
    PAGE_ROUTE_FIELD(TextAreaScheduleEditATCommand);
    m_LblScheduleDescription = pages::Make<QLabel>(page, "LblScheduleDescription");
    PAGE_ROUTE(LblScheduleDescription, Open);
    m_ComboScheduleCommandAT = pages::Make<QComboBox>(page, "ComboScheduleCommandAT");
    // Routed singly because the class declares no open handler for this popup, unlike the
    // condition and frequency popups.
    PAGE_ROUTE(ComboScheduleCommandAT, Change);
    PAGE_ROUTE(ComboScheduleCommandAT, GotFocus);
    m_CanvasScheduleHelp = pages::Make<platform::ImageCanvas>(page, "CanvasScheduleHelp");
    PAGE_ROUTE_MOUSE(CanvasScheduleHelp);
    m_LblScheduleDateTimeCopy = pages::Make<QLabel>(page, "LblScheduleDateTimeCopy");

    // List pane
    m_CanvasGroupsSchedule = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsScheduleClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsSchedule);
    // The list box is taken by page index and not made here. It has to be in hand before the next
    // calls, which lay it out and make its prompt from it.
    m_ScheduleListbox = pages::TakeListbox(page, pages::SchedulePageIndex);
    pages::LayOutRecordList(m_ScheduleListbox, 9);
    PAGE_ROUTE_LIST(ScheduleListbox);
    m_LblGroupSCHEDULEPrompt = pages::MakeListPrompt(m_ScheduleListbox, "LblGroupSCHEDULEPrompt");
    m_CanvasEditSchedule = imagebuttons::MakeSet(page, imagebuttons::CanvasEditScheduleClass());
    PAGE_ROUTE_MOUSE(CanvasEditSchedule);

    // Has to come last: it sets up the form's controls and starts the focus order at the list box,
    // so all those pointers must be filled.
    LayOutScheduleForm();
}

namespace {

const QColor CaptionGrey(159, 159, 159);
const QColor FieldText(51, 51, 51);

// Works on a copy of the control's palette, so the other colour roles stay as they were. Labels
// draw with WindowText and text fields with Text; setting both makes the colour hold for either
// kind.
void SetTextColour(QWidget *control, const QColor &colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    control->setPalette(palette);
}

// A field caption or the page's help text: the system font at 11 pixels,
// grey, opaque, not selectable.
void StyleCaption(QLabel *label, Qt::Alignment alignment, bool severalLines)
{
    label->setFont(platform::NamedFont(QStringLiteral("System"), 11));
    SetTextColour(label, CaptionGrey);
    label->setAlignment(alignment);
    label->setWordWrap(severalLines);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAutoFillBackground(true);
}

void StylePopup(QComboBox *popup)
{
    popup->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    // StrongFocus accepts Tab and clicks but leaves out the wheel, so scrolling over a popup does
    // not pull the focus to it.
    popup->setFocusPolicy(Qt::StrongFocus);
}

} // namespace

void SchedulePage::LayOutScheduleForm()
{
    namespace K = ModuleDynamicConstant;
    using namespace pages;
    // Every text taken from K below is asked for with this one value, which keeps captions and
    // popup entries in the same language. The texts are set once here and stay until something
    // sets them anew.
    const QString designLanguage;
    const Qt::Alignment prompt = Qt::AlignRight | Qt::AlignVCenter;

    m_LblGroupSCHEDULEPrompt1->setText(K::KTooltipSchedule(designLanguage));
    FormStyles::LayOutHeading(m_LblGroupSCHEDULEPrompt1, m_CanvasScheduleIcon, IconScheduled(), m_LblScheduleIndex,
                              "T001");

    m_LblScheduleEditName->setText(K::KTooltipEditScheduleDescription(designLanguage));
    // The form's rows are 28 pixels apart, 22 of height and 6 of gap: 130, 158, 186, 214, 242.
    // Captions end at 320 + 100 = 420, 5 pixels before the fields at 425; a new row has to move
    // everything under it.
    PlaceOnPage(m_LblScheduleEditName, QRect(320, 130, 100, 22), LockLeft | LockTop);
    StyleCaption(m_LblScheduleEditName, prompt, false);
    PlaceOnPage(m_TFScheduleEditName, QRect(425, 130, 350, 22), LockLeft | LockTop | LockRight);
    FormStyles::StyleTextField(m_TFScheduleEditName, FieldText, 30, "AAAAAAAAAAAAAAAAAAAAAAAAAAAA0");

    m_LblScheduleDateTime->setText(K::KTooltipEditScheduleDateTime(designLanguage));
    PlaceOnPage(m_LblScheduleDateTime, QRect(320, 158, 100, 22), LockLeft | LockTop);
    StyleCaption(m_LblScheduleDateTime, prompt, false);
    PlaceOnPage(m_TFScheduleDateTime, QRect(425, 158, 220, 22), LockLeft | LockTop);
    FormStyles::StyleTextField(m_TFScheduleDateTime, QColor(0, 0, 0), 32767, "15/07/2013   11:00");
    // Read-only and disabled are separate locks: enabling the field later still does not let the
    // user type in it. Text set by code gets through and still raises QLineEdit's textChanged
    // signal.
    m_TFScheduleDateTime->setReadOnly(true);
    m_TFScheduleDateTime->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_TFScheduleDateTime->setEnabled(false);

    m_LblScheduleCondition->setText(K::KTooltipEditScheduleCondition(designLanguage));
    PlaceOnPage(m_LblScheduleCondition, QRect(320, 186, 100, 22), LockLeft | LockTop);
    StyleCaption(m_LblScheduleCondition, prompt, false);
    // An entry's index is its place in this list, so None is 0, Monday 3 and the last Sunday 5. A
    // new entry in the middle shifts those after it. addItems appends, so a second run of this
    // method would leave twelve entries.
    m_ComboScheduleCondition->addItems(
        {K::KScheduleConditionNone(designLanguage), K::KScheduleConditionWeekend(designLanguage),
         K::KScheduleConditionWorking(designLanguage), K::KScheduleConditionMonday(designLanguage),
         K::KScheduleConditionFriday(designLanguage), K::KScheduleConditionLastSunday(designLanguage)});
    PlaceOnPage(m_ComboScheduleCondition, QRect(425, 186, 350, 22), LockLeft | LockTop | LockRight);
    StylePopup(m_ComboScheduleCondition);
    m_ComboScheduleCondition->setCurrentIndex(0);
    m_ComboScheduleCondition->setEnabled(false);

    m_LblScheduleFrequency->setText(K::KTooltipEditScheduleFrequency(designLanguage));
    PlaceOnPage(m_LblScheduleFrequency, QRect(320, 214, 100, 22), LockLeft | LockTop);
    StyleCaption(m_LblScheduleFrequency, prompt, false);
    // Indexes run from 0 for once to 4 for yearly; the first entry has to stay the one meant as
    // the starting choice, which is set by index below.
    m_ComboScheduleFrequency->addItems(
        {K::KScheduleFrequencyOnce(designLanguage), K::KScheduleFrequencyDaily(designLanguage),
         K::KScheduleFrequencyWeekly(designLanguage), K::KScheduleFrequencyMonthly(designLanguage),
         K::KScheduleFrequencyYearly(designLanguage)});
    PlaceOnPage(m_ComboScheduleFrequency, QRect(425, 214, 350, 22), LockLeft | LockTop | LockRight);
    StylePopup(m_ComboScheduleFrequency);
    m_ComboScheduleFrequency->setCurrentIndex(0);
    m_ComboScheduleFrequency->setEnabled(false);

    m_LblScheduleEditATCommand->setText(K::KTooltipEditScheduleActivity(designLanguage));
    PlaceOnPage(m_LblScheduleEditATCommand, QRect(320, 242, 100, 22), LockLeft | LockTop);
    StyleCaption(m_LblScheduleEditATCommand, prompt, false);
    PlaceOnPage(m_ComboScheduleCommandAT, QRect(425, 242, 324, 22), LockLeft | LockTop | LockRight);
    StylePopup(m_ComboScheduleCommandAT);
    m_ComboScheduleCommandAT->setEnabled(false);
    // The popup ends at 425 + 324 = 749, which leaves 4 pixels before this button; the button ends
    // at 753 + 22 = 775, level with the wide fields. It is locked to the right edge and not the
    // left, while the popup is locked to both.
    PlaceOnPage(m_CanvasScheduleHelp, QRect(753, 242, 22, 22), LockTop | LockRight);
    m_CanvasScheduleHelp->SetBackdrop(R_help_N());
    // Without focus of its own, a click on the help button leaves the focus in the field being
    // edited.
    m_CanvasScheduleHelp->setFocusPolicy(Qt::NoFocus);

    PlaceOnPage(m_TextAreaScheduleEditATCommand, QRect(330, 270, 445, 78), LockLeft | LockTop | LockRight);
    m_TextAreaScheduleEditATCommand->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette area = m_TextAreaScheduleEditATCommand->palette();
    area.setColor(QPalette::Base, QColor(255, 255, 255));
    area.setColor(QPalette::Text, FieldText);
    m_TextAreaScheduleEditATCommand->setPalette(area);
    // With both bars off, text longer than the area is still kept and can be reached by moving the
    // cursor.
    m_TextAreaScheduleEditATCommand->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_TextAreaScheduleEditATCommand->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would put a tab character into the AT command in place of moving to the next
    // control.
    m_TextAreaScheduleEditATCommand->setTabChangesFocus(true);
    m_TextAreaScheduleEditATCommand->setFocusPolicy(Qt::StrongFocus);
    m_TextAreaScheduleEditATCommand->setPlainText(QString(100, QLatin1Char('A')));
    m_TextAreaScheduleEditATCommand->setEnabled(false);

    m_LblScheduleDescription->setText(K::KDescriptionSchedule(designLanguage));
    // The one control placed here that is locked to the bottom edge as well, so it is the part of
    // the form tied to the page's height. Its top is 270 + 78 + 6 = 354, just under the command
    // area.
    PlaceOnPage(m_LblScheduleDescription, QRect(330, 354, 440, 173), LockLeft | LockTop | LockRight | LockBottom);
    StyleCaption(m_LblScheduleDescription, Qt::AlignLeft | Qt::AlignTop, true);

    // The stored form of the date and time, never shown once a record is.
    PlaceOnPage(m_LblScheduleDateTimeCopy, QRect(650, 158, 126, 20), LockLeft | LockTop);
    // The label starts at 650, 5 pixels after the date and time field ends at 425 + 220 = 645, so
    // the two do not overlap.
    m_LblScheduleDateTimeCopy->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    SetTextColour(m_LblScheduleDateTimeCopy, QColor(0, 0, 0));
    m_LblScheduleDateTimeCopy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_LblScheduleDateTimeCopy->setAutoFillBackground(true);
    m_LblScheduleDateTimeCopy->setText(QStringLiteral("Schedule DateTime Hide Copy"));

    // From the record list through the form; disabled fields are passed over.
    QWidget::setTabOrder(m_ScheduleListbox, m_TFScheduleEditName);
    // Each call puts its second control right after its first, so the calls form a chain and have
    // to run from front to back. A new field needs both its neighbours' calls changed.
    QWidget::setTabOrder(m_TFScheduleEditName, m_TFScheduleDateTime);
    QWidget::setTabOrder(m_TFScheduleDateTime, m_ComboScheduleCondition);
    QWidget::setTabOrder(m_ComboScheduleCondition, m_ComboScheduleFrequency);
    QWidget::setTabOrder(m_ComboScheduleFrequency, m_ComboScheduleCommandAT);
    QWidget::setTabOrder(m_ComboScheduleCommandAT, m_TextAreaScheduleEditATCommand);
}

void SchedulePage::OpenSchedulePageControls()
{
    m_events.RunOpenEvents();
}
