/*
 * Lays out and styles the controls of the policy page's forms, which it takes from PolicyPage and
 * does not create. One function per form, or pair of forms, fills in captions, popup rows and
 * starting states, and ends each form with its tab chain. They all go through the small helpers at
 * the top, which measure every control against the one panel rectangle. LayOutPolicyForms is the
 * entry point: it silences the signals of the panel and the widgets in it, places the panel, runs
 * the form functions, sets the panel to value 0 and then fills the heading.
 */
#include "corvane/pages/policy/PolicyLayout.h"

#include "corvane/pages/common/FormStyles.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/policy/PolicyPage.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"
#include "platform/PagePanel.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <memory>
#include <vector>

namespace {

namespace K = ModuleDynamicConstant;
using namespace pages;

// The page panel of forms in the window's design; its forms' controls are
// given in the window's coordinates too.
const QRect FormsPlace(318, 128, 464, 402);

const QColor CaptionGrey(0x9F, 0x9F, 0x9F);
// Text colour of the record-ID fields and of the Tamsel form's fields; the trace fields of the
// other forms are Black.
const QColor DarkGrey(0x33, 0x33, 0x33);
const QColor Black(0, 0, 0);

// Controls locked to the right or bottom follow their form, which follows
// the page panel's size.
void PlaceOnForm(QWidget *control, const QRect &design, int anchors)
{
    // The design position only has meaning relative to FormsPlace: a control at (330, 130) sits 12
    // right of and 2 below the panel's corner at (318, 128).
    PlaceInContainer(control, design, FormsPlace, anchors);
}

// LT keeps a control at its design size and place. LTR also ties the right edge, for fields that
// end at x 775, and LTRB ties all four, for the description that fills the foot of a form.
const int LT = LockLeft | LockTop;
const int LTR = LockLeft | LockTop | LockRight;
const int LTRB = LockLeft | LockTop | LockRight | LockBottom;

// A field caption at x 320, 22 high, right aligned.
void Caption(QLabel *label, const QString &text, int top, int width)
{
    label->setText(text);
    // The width decides where the caption ends, just short of its control: 320 + 283 = 603 for a
    // popup at 609, 320 + 100 = 420 for a field at 425. Moving a control means changing this width
    // too.
    PlaceOnForm(label, QRect(320, top, width, 22), LT);
    FormStyles::StyleCaption(label, false);
}

void Popup(QComboBox *popup, const QRect &place, bool enabled, const QStringList &rows = {}, int anchors = LT)
{
    // Without rows the popup's contents are left untouched, as with the time and event popups.
    // Rows are appended, so laying out the same popup twice would list them twice.
    if (!rows.isEmpty()) {
        popup->addItems(rows);
        popup->setCurrentIndex(0);
    }
    PlaceOnForm(popup, place, anchors);
    popup->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    // Strong focus takes Tab and clicks, so the popup can be part of a tab chain, but not focus by
    // mouse wheel.
    popup->setFocusPolicy(Qt::StrongFocus);
    popup->setEnabled(enabled);
}

void Field(QLineEdit *field, const QRect &place, bool enabled, int limit, const QColor &colour, int anchors)
{
    PlaceOnForm(field, place, anchors);
    FormStyles::StyleTextField(field, colour, limit, "Lorem ipsum");
    // This is only the state the form starts in, as it is with the popups.
    field->setEnabled(enabled);
}

// The grey text at the foot of a form, with its hidden record-ID field.
void Description(QLabel *pane, const QString &text, int top, int height, QLineEdit *idField = nullptr,
                 const QRect &idPlace = QRect(), const char *idText = "")
{
    pane->setText(text);
    // Locked on all sides, because the description takes up whatever room the controls above it
    // leave. On the users form it runs from 326 to 522, inside the panel's bottom edge at 530.
    PlaceOnForm(pane, QRect(330, top, 440, height), LTRB);
    FormStyles::StyleDescription(pane);
    // The Tamsel form passes no ID field and is finished here.
    if (!idField)
        return;
    // The ID's place is given in window coordinates but set relative to the description pane, so
    // the pane's own design corner is taken off. On the users form (526, 438) less (330, 326)
    // gives (196, 112). A new top for the pane therefore needs no change to this sum, only to the
    // ID's place if it should move along.
    idField->setGeometry(idPlace.translated(-330, -top));
    idField->setFont(platform::NamedFont(QStringLiteral("Verdana"), idField->font().pixelSize()));
    QPalette palette = idField->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Text, DarkGrey);
    idField->setPalette(palette);
    idField->setMaxLength(20);
    // Read-only stops typing, not setText, so the ID can still be written by code below.
    idField->setReadOnly(true);
    idField->setFocusPolicy(Qt::NoFocus);
    idField->setText(QLatin1String(idText));
    idField->hide();
}

void ChainTabs(const std::vector<QWidget *> &order)
{
    // Each call puts one widget directly after its predecessor, so the pairs have to be set from
    // front to back. Three widgets a, b, c give a to b, then b to c; a list of one or none does
    // nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void LayOutUsers(PolicyPage *p, const QString &l)
{
    QCheckBox *allow = p->CBPolicyUsersEN();
    allow->setText(K::KTooltipEditPolicyUsersEnable(l));
    PlaceOnForm(allow, QRect(330, 130, 447, 22), LT);
    // The gaps are uneven, two of 65 and then four of 64, so the positions are listed instead of
    // computed. The last box ends at 716 + 56 = 772, still inside the panel.
    const int dayLeft[7] = {330, 395, 460, 524, 588, 652, 716};
    std::vector<QWidget *> tabs{allow};
    for (int day = 0; day < 7; ++day) {
        QCheckBox *box = p->CBPolicyUsersWeekday(day);
        box->setText(day == 6 ? QStringLiteral("Sun") : QStringLiteral("Mon"));
        PlaceOnForm(box, QRect(dayLeft[day], 186, 56, 22), LT);
        tabs.push_back(box);
    }
    // At this point the list holds just the enabling box and the seven weekday boxes, which is
    // what makes the cast to QCheckBox valid. The popups and the trace field must not join the
    // list before this loop is done.
    for (QWidget *box : tabs) {
        auto *check = static_cast<QCheckBox *>(box);
        check->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
        check->setChecked(true);
    }
    Caption(p->LblPolicyUsersStartTime(), K::KTooltipEditPolicyUsersStartTime(l), 214, 283);
    // Index 0 is the left popup of a pair and index 1 the right one. The right one ends at 695 +
    // 80 = 775, level with the trace field below.
    Popup(p->ComboPolicyUsersStartTime(0), QRect(609, 214, 80, 22), true);
    Popup(p->ComboPolicyUsersStartTime(1), QRect(695, 214, 80, 22), true);
    Caption(p->LblPolicyUsersStopTime(), K::KTooltipEditPolicyUsersStopTime(l), 242, 283);
    Popup(p->ComboPolicyUsersStopTime(0), QRect(609, 242, 80, 22), true);
    Popup(p->ComboPolicyUsersStopTime(1), QRect(695, 242, 80, 22), true);
    Caption(p->LblPolicyUsersInteractiveSms(), K::KTooltipEditPolicyUsersInteractiveSms(l), 270, 283);
    Popup(p->ComboPolicyUsersInteractiveSms(), QRect(609, 270, 165, 22), true, {K::KNone(l)});
    Caption(p->LblPolicyUsersEditTrace(), K::KTooltipEditPolicyTrace(l), 298, 100);
    Field(p->TFPolicyUsersEditTrace(), QRect(425, 298, 350, 22), true, 25, Black, LTR);
    Description(p->LblPolicyUsersDescription(), K::KDescriptionPolicyUsers1(l), 326, 196, p->TFPolicyUsersEditID(),
                QRect(526, 438, 48, 22), "USERS");
    // Added behind the check boxes, so Tab runs through the boxes first and then down the rows to
    // the trace.
    tabs.insert(tabs.end(), {p->ComboPolicyUsersStartTime(0), p->ComboPolicyUsersStartTime(1),
                             p->ComboPolicyUsersStopTime(0), p->ComboPolicyUsersStopTime(1),
                             p->ComboPolicyUsersInteractiveSms(), p->TFPolicyUsersEditTrace()});
    ChainTabs(tabs);
}

void LayOutCallsIn(PolicyPage *p, const QString &l)
{
    Caption(p->LblPolicyCallsInMode(), K::KTooltipEditPolicyCallsInMode(l), 130, 283);
    // Only the mode can be changed at first: it stands at its first row, KNone, and every other
    // control on this form starts disabled.
    Popup(p->ComboPolicyCallsInMode(), QRect(609, 130, 165, 22), true,
          {K::KNone(l), K::KPulse(l), K::KToggle(l), K::KReverse(l), K::KAnswerDTMF(l)});
    const QString times[] = {K::KTooltipEditPolicyCallsInTime1(l), K::KTooltipEditPolicyCallsInTime2(l),
                             K::KTooltipEditPolicyCallsInTime3(l)};
    for (int k = 1; k <= 3; ++k) {
        // Rows are 28 apart, 22 for the control and 6 for the gap. The three times land at 158,
        // 186 and 214, and the next row follows at 242. The controls count from 1 but the captions
        // array from 0, hence k - 1.
        const int top = 130 + 28 * k;
        Caption(p->LblPolicyCallsInTime(k), times[k - 1], top, 365);
        Popup(p->ComboPolicyCallsInTime(k), QRect(691, top, 84, 22), false);
    }
    Caption(p->LblPolicyCallsInTTA(), K::KTooltipEditPolicyCallsInTTA(l), 242, 365);
    Popup(p->ComboPolicyCallsInTTA(), QRect(691, 242, 84, 22), false);
    Caption(p->LblPolicyCallsInFeedback(), K::KTooltipEditPolicyCallsInFeedback(l), 270, 100);
    Popup(p->ComboPolicyCallsInFeedback(), QRect(425, 270, 350, 22), false,
          {K::KNoneF(l), K::KCall(l), K::KCallToggleOn(l), K::KStatusSms(l)});
    Caption(p->LblPolicyCallsInEditTrace(), K::KTooltipEditPolicyTrace(l), 298, 100);
    Field(p->TFPolicyCallsInEditTrace(), QRect(425, 298, 350, 22), false, 25, Black, LT);
    Description(p->LblPolicyCallsInDescription(), K::KDescriptionPolicyCallsIn(l), 326, 198,
                p->TFPolicyCallsInEditID(), QRect(516, 401, 68, 22), "CALLS_IN");
    ChainTabs({p->ComboPolicyCallsInMode(), p->ComboPolicyCallsInTime(1), p->ComboPolicyCallsInTime(2),
               p->ComboPolicyCallsInTime(3), p->ComboPolicyCallsInTTA(), p->ComboPolicyCallsInFeedback(),
               p->TFPolicyCallsInEditTrace()});
}

void LayOutCallsOut(PolicyPage *p, const QString &l)
{
    Caption(p->LblPolicyCallsOutMode(), K::KTooltipEditPolicyCallsOutMode(l), 130, 160);
    // All controls of this form start enabled, whichever mode is chosen.
    Popup(p->ComboPolicyCallsOutMode(), QRect(486, 130, 289, 22), true,
          {K::KAllCallsOut(l), K::KCallsUntilAcknowledge(l)});
    Caption(p->LblPolicyCallsOutTime(), K::KTooltipEditPolicyCallsOutTime(l), 158, 283);
    Popup(p->ComboPolicyCallsOutTime(0), QRect(609, 158, 80, 22), true);
    Popup(p->ComboPolicyCallsOutTime(1), QRect(695, 158, 80, 22), true);
    Caption(p->LblPolicyCallsOutDelay(), K::KTooltipEditPolicyCallsOutDelay(l), 186, 283);
    Popup(p->ComboPolicyCallsOutDelay(0), QRect(609, 186, 80, 22), true);
    Popup(p->ComboPolicyCallsOutDelay(1), QRect(695, 186, 80, 22), true);
    Caption(p->LblPolicyCallsOutEditTrace(), K::KTooltipEditPolicyTrace(l), 214, 100);
    Field(p->TFPolicyCallsOutEditTrace(), QRect(425, 214, 350, 22), true, 25, Black, LT);
    Description(p->LblPolicyCallsOutDescription(), K::KDescriptionPolicyCallsOut(l), 242, 281,
                p->TFPolicyCallsOutEditID(), QRect(508, 376, 84, 22), "CALLS_OUT");
    ChainTabs({p->ComboPolicyCallsOutMode(), p->ComboPolicyCallsOutTime(0), p->ComboPolicyCallsOutTime(1),
               p->ComboPolicyCallsOutDelay(0), p->ComboPolicyCallsOutDelay(1), p->TFPolicyCallsOutEditTrace()});
}

void LayOutSms(PolicyPage *p, const QString &l)
{
    Caption(p->LblPolicySmsInFeedback(), K::KTooltipEditPolicySmsInFeedback(l), 130, 100);
    Popup(p->ComboPolicySmsInFeedback(), QRect(425, 130, 350, 22), true,
          {K::KNone(l), K::KCall(l), K::KCallToggleOn(l), K::KStatusSms(l)});
    Caption(p->LblPolicySmsInEditTrace(), K::KTooltipEditPolicyTrace(l), 158, 100);
    Field(p->TFPolicySmsInEditTrace(), QRect(425, 158, 350, 22), true, 25, Black, LTR);
    Description(p->LblPolicySmsInDescription(), K::KDescriptionPolicySmsIn(l), 186, 339, p->TFPolicySmsInEditID(),
                QRect(521, 262, 59, 22), "SMS_IN");
    ChainTabs({p->ComboPolicySmsInFeedback(), p->TFPolicySmsInEditTrace()});

    // The outgoing form starts again at top 130, over the same area as the incoming one, and gets
    // a tab chain of its own. The two sets of coordinates are independent.
    Caption(p->LblPolicySmsOutMode(), K::KTooltipEditPolicySmsOutMode(l), 130, 160);
    Popup(p->ComboPolicySmsOutMode(), QRect(486, 130, 289, 22), true,
          {K::KAllSmsOut(l), K::KSmsUntilAcknowledge(l)});
    Caption(p->LblPolicySmsOutDelay(), K::KTooltipEditPolicySmsOutDelay(l), 158, 283);
    Popup(p->ComboPolicySmsOutDelay(0), QRect(609, 158, 80, 22), true);
    Popup(p->ComboPolicySmsOutDelay(1), QRect(695, 158, 80, 22), true);
    Caption(p->LblPolicySmsOutEditTrace(), K::KTooltipEditPolicyTrace(l), 186, 100);
    Field(p->TFPolicySmsOutEditTrace(), QRect(425, 186, 350, 22), true, 25, Black, LTR);
    Description(p->LblPolicySmsOutDescription(), K::KDescriptionPolicySmsOut(l), 214, 310,
                p->TFPolicySmsOutEditID(), QRect(516, 319, 68, 22), "SMS_OUT");
    ChainTabs({p->ComboPolicySmsOutMode(), p->ComboPolicySmsOutDelay(0), p->ComboPolicySmsOutDelay(1),
               p->TFPolicySmsOutEditTrace()});
}

void LayOutWeb(PolicyPage *p, const QString &l)
{
    Caption(p->LblPolicyWebTrigger(), K::KTooltipEditPolicyWebTrigger(l), 130, 189);
    Popup(p->ComboPolicyWebTrigger(), QRect(515, 130, 260, 22), true,
          {K::KNever(l), K::KPolicyAnyIcomingCall(l), K::KPolicyAnyLocalEvent(l), K::KPolicyAtInterval(l)});
    // Has to follow Popup, which selects row 0 whenever it is given rows. The trigger thus starts
    // at KPolicyAnyIcomingCall instead of KNever; inserting a row above it would change that
    // choice.
    p->ComboPolicyWebTrigger()->setCurrentIndex(1);
    Caption(p->LblPolicyWebTime(), K::KTooltipEditPolicyWebTime(l), 158, 283);
    // The interval popups start disabled, since the trigger does not start at KPolicyAtInterval.
    Popup(p->ComboPolicyWebTime(0), QRect(609, 158, 80, 22), false);
    Popup(p->ComboPolicyWebTime(1), QRect(695, 158, 80, 22), false);
    Caption(p->LblPolicyWebEditTrace(), K::KTooltipEditPolicyTrace(l), 186, 100);
    Field(p->TFPolicyWebEditTrace(), QRect(425, 186, 350, 22), false, 25, Black, LT);
    Description(p->LblPolicyWebDescription(), K::KDescriptionPolicyWeb(l), 214, 286, p->TFPolicyWebEditID(),
                QRect(521, 326, 50, 22), "WEB");
    ChainTabs({p->ComboPolicyWebTrigger(), p->ComboPolicyWebTime(0), p->ComboPolicyWebTime(1),
               p->TFPolicyWebEditTrace()});
}

void LayOutTamsel(PolicyPage *p, const QString &l)
{
    Caption(p->LblPolicyTamselEditName(), K::KTooltipEditPolicyName(l), 130, 100);
    // The name is the only field enabled at the start; the events, the command and the trace wait
    // disabled.
    Field(p->TFPolicyTamselEditName(), QRect(425, 130, 350, 22), true, 15, DarkGrey, LTR);
    Caption(p->LblPolicyTamselEditEvents(), K::KTooltipEditPolicyEvents(l), 158, 100);
    Popup(p->ComboPolicyTamselEditEvents(), QRect(425, 158, 350, 22), false, {}, LTR);
    Caption(p->LblPolicyTamselEditEvents1(), K::KTooltipEditPolicyEventsAND(l), 186, 100);
    Popup(p->ComboPolicyTamselEditEvents1(), QRect(425, 186, 350, 22), false, {}, LTR);
    Caption(p->LblPolicyTamselEditEvents2(), K::KTooltipEditPolicyEventsAND(l), 214, 100);
    Popup(p->ComboPolicyTamselEditEvents2(), QRect(425, 214, 350, 22), false, {}, LTR);
    Caption(p->LblPolicyEditTamselATCommand(), K::KTooltipEditCommandsActivity(l), 242, 100);
    // Narrower than the popups above to leave room for the help icon: it ends at 425 + 324 = 749,
    // 4 short of the icon.
    Popup(p->ComboPolicyCommandAT(), QRect(425, 242, 324, 22), false, {}, LTR);
    platform::ImageCanvas *help = p->CanvasPolicyHelp();
    // Tied to the right but not the left, so the icon keeps its size and moves with the right
    // edge, while the command popup beside it is tied on both sides.
    PlaceOnForm(help, QRect(753, 242, 22, 22), LockTop | LockRight);
    help->SetBackdrop(R_help_N());
    help->setFocusPolicy(Qt::NoFocus);
    QPlainTextEdit *command = p->TextAreaPolicyEditTamselATCommand();
    PlaceOnForm(command, QRect(330, 270, 445, 78), LTR);
    command->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette palette = command->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 255));
    palette.setColor(QPalette::Text, DarkGrey);
    command->setPalette(palette);
    command->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    command->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would be typed into the text and the tab chain would end here.
    command->setTabChangesFocus(true);
    command->setPlainText(QStringLiteral("Lorem ipsum"));
    command->setEnabled(false);
    Caption(p->LblPolicyEditTamselTrace(), K::KTooltipEditPolicyTrace(l), 354, 100);
    Field(p->TFPolicyEditTamselTrace(), QRect(425, 354, 350, 22), false, 25, DarkGrey, LTR);
    Description(p->LblPolicyTamselDescription(), K::KDescriptionPolicyTamsel(l), 382, 137);
    // Tab goes from the name and the first event through the command to the
    // trace, and only then to the second and third events.
    ChainTabs({p->TFPolicyTamselEditName(), p->ComboPolicyTamselEditEvents(), p->ComboPolicyCommandAT(), command,
               p->TFPolicyEditTamselTrace(), p->ComboPolicyTamselEditEvents1(), p->ComboPolicyTamselEditEvents2()});
}

void LayOutWebV500(PolicyPage *p, const QString &l)
{
    // This form has its own controls and no trigger, so both time rows start enabled.
    Caption(p->LblPolicyWebMinTimeV500(), K::KTooltipEditPolicyWebMinTimeV500(l), 130, 283);
    Popup(p->ComboPolicyWebMinTimeV500(0), QRect(609, 130, 80, 22), true);
    Popup(p->ComboPolicyWebMinTimeV500(1), QRect(695, 130, 80, 22), true);
    Caption(p->LblPolicyWebMaxTimeV500(), K::KTooltipEditPolicyWebMaxTimeV500(l), 158, 283);
    Popup(p->ComboPolicyWebMaxTimeV500(0), QRect(609, 158, 80, 22), true);
    Popup(p->ComboPolicyWebMaxTimeV500(1), QRect(695, 158, 80, 22), true);
    Caption(p->LblPolicyWebEditTraceV500(), K::KTooltipEditPolicyTrace(l), 186, 100);
    Field(p->TFPolicyWebEditTraceV500(), QRect(425, 186, 350, 22), true, 25, Black, LT);
    Description(p->LblPolicyWebDescription1(), K::KDescriptionPolicyWebV500(l), 214, 286, p->TFPolicyWebEditID1(),
                QRect(497, 389, 69, 22), "WEBv500");
    ChainTabs({p->ComboPolicyWebMinTimeV500(0), p->ComboPolicyWebMinTimeV500(1), p->ComboPolicyWebMaxTimeV500(0),
               p->TFPolicyWebEditTraceV500(), p->ComboPolicyWebMaxTimeV500(1)});
}

// The heading: the title (the shown record's label once one is shown), two
// icons that their set places itself, and the shown record's ID.
void LayOutHeading(PolicyPage *p, const QString &l)
{
    p->LblGroupPolicyPrompt1()->setText(K::KTooltipPolicy(l));
    // The qualified name calls the shared heading layout, not this function again. The index shows
    // P001 until a record's own ID replaces it.
    FormStyles::LayOutHeading(p->LblGroupPolicyPrompt1(), nullptr, nullptr, p->LblPolicyIndex(), "P001",
                              FormStyles::TwoIconHeading);
}

} // namespace

namespace PolicyLayout {

void LayOutPolicyForms(PolicyPage *page)
{
    platform::PagePanel *forms = page->PagePanelPolicy();
    // Each blocker holds until this vector goes at the end of the function, then puts back the
    // state it found. They sit behind pointers because a blocker cannot be copied.
    std::vector<std::unique_ptr<QSignalBlocker>> held;
    // findChildren does not return the panel itself, so it needs a blocker of its own.
    held.push_back(std::make_unique<QSignalBlocker>(forms));
    // The search goes through all levels, so nested widgets are silenced too. Checking boxes,
    // filling popups and setting texts below then does not run handlers connected to their change
    // signals. Item models are not widgets and keep working, so popups still take their rows.
    for (QWidget *control : forms->findChildren<QWidget *>())
        held.push_back(std::make_unique<QSignalBlocker>(control));

    // The panel gets the same rectangle the controls are measured from, and gets it before they
    // are placed.
    PlaceOnPage(forms, FormsPlace, LTRB);
    // The design's texts; the controls' open handlers put them in the
    // program's language.
    const QString design;
    LayOutUsers(page, design);
    LayOutCallsIn(page, design);
    LayOutCallsOut(page, design);
    LayOutSms(page, design);
    LayOutWeb(page, design);
    LayOutTamsel(page, design);
    LayOutWebV500(page, design);
    // Done while the panel is still blocked, so choosing the first form sends no signal from the
    // panel.
    forms->SetValue(0);
    LayOutHeading(page, design);
}

} // namespace PolicyLayout
