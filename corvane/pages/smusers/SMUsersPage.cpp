/*
 * Builds the SM users page in two phases. CreateSMUsersPageControls makes the controls, stores
 * them in their members, routes their events and ends with LayOutSMUsersForm, which sets looks,
 * places, limits and temporary texts. OpenSMUsersPageControls later runs the open handlers, which
 * put in the captions for the current language and empty the filler from the two fields. Creation
 * has to come first, since layout and handlers use the stored pointers.
 */
#include "corvane/pages/smusers/SMUsersPage.h"

#include "corvane/pages/common/FormStyles.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"

#include <QPalette>

namespace {

// The looks of the form's controls: header title and index, form labels and
// fields, the description.
const QColor LabelGrey(0x9F, 0x9F, 0x9F);
const QColor FieldText(0x33, 0x33, 0x33);

// Changes one role in a copy of the control's palette and sets it back, so the other colours stay.
// Labels draw with WindowText, the default here, while a line edit draws its text with Text and
// its background with Base.
void SetTextColour(QWidget *control, const QColor &colour, QPalette::ColorRole role = QPalette::WindowText)
{
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

void StyleFormLabel(QLabel *label, int textSize)
{
    label->setFont(platform::NamedFont(QStringLiteral("Verdana"), textSize));
    SetTextColour(label, LabelGrey);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setAutoFillBackground(true);
    // Together with NoFocus this keeps the label's text from being selected and the label out of
    // the Tab order.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setFocusPolicy(Qt::NoFocus);
}

// A form field with its limit and the filler that shows its width until
// the field opens.
void StyleFormField(QLineEdit *field, int maxLength)
{
    field->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    SetTextColour(field, FieldText, QPalette::Text);
    SetTextColour(field, Qt::white, QPalette::Base);
    field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    field->setFrame(true);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setMaxLength(maxLength);
    // Exactly as long as the limit, 14 characters for the name and 20 for the number, so nothing
    // is cut off.
    field->setText(QString(maxLength, QLatin1Char('X')));
}

void StyleDescription(QLabel *description)
{
    description->setFont(platform::NamedFont(QStringLiteral("Verdana"), 11));
    SetTextColour(description, LabelGrey);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description->setWordWrap(true);
    description->setAutoFillBackground(true);
    description->setTextInteractionFlags(Qt::NoTextInteraction);
    description->setFocusPolicy(Qt::NoFocus);
}

} // namespace

void SMUsersPage::CreateSMUsersPageControls(QWidget *page)
{
    pages::Router<SMUsersPage> route(this, m_events);

    // List pane
    m_CanvasButtonGroupSMUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasButtonGroupSMUsersClass());
    PAGE_ROUTE_MOUSE(CanvasButtonGroupSMUsers);
    m_SMUsersListbox = pages::TakeListbox(page, pages::SMUsersPageIndex);
    pages::LayOutRecordList(m_SMUsersListbox, 0);
    PAGE_ROUTE_LIST(SMUsersListbox);
    m_LblGroupSMUserPrompt = pages::MakeListPrompt(m_SMUsersListbox, "LblGroupSMUserPrompt");
    m_CanvasEditSMUsers = imagebuttons::MakeSet(page, imagebuttons::CanvasEditSMUsersClass());
    PAGE_ROUTE_MOUSE(CanvasEditSMUsers);

    // Record form
    m_LblGroupSMUserPrompt1 = pages::Make<QLabel>(page, "LblGroupSMUserPrompt1");
    PAGE_ROUTE(LblGroupSMUserPrompt1, Open);
    m_CanvasSMUsersIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasSMUsersIconClass());
    m_LblSMUserIndex = pages::Make<QLabel>(page, "LblSMUserIndex");
    m_LblSMUsersEditName = pages::Make<QLabel>(page, "LblSMUsersEditName");
    PAGE_ROUTE(LblSMUsersEditName, Open);
    m_TFSMUsersEditName = pages::Make<QLineEdit>(page, "TFSMUsersEditName");
    PAGE_ROUTE_FIELD(TFSMUsersEditName);
    m_LblSMUsersEditNumber = pages::Make<QLabel>(page, "LblSMUsersEditNumber");
    PAGE_ROUTE(LblSMUsersEditNumber, Open);
    m_TFSMUsersEditNumber = pages::Make<QLineEdit>(page, "TFSMUsersEditNumber");
    PAGE_ROUTE_FIELD(TFSMUsersEditNumber);
    m_LblSMUsersDescription = pages::Make<QLabel>(page, "LblSMUsersDescription");
    PAGE_ROUTE(LblSMUsersDescription, Open);
    // Stays last: it uses the form's members assigned above, which are null until then.
    LayOutSMUsersForm();
}

void SMUsersPage::LayOutSMUsersForm()
{
    using namespace pages;
    const QString any; // texts of the creation are fetched for no language

    // The heading's icon is placed by its set.
    m_LblGroupSMUserPrompt1->setText(ModuleDynamicConstant::KTooltipSMUsers(any));
    FormStyles::LayOutHeading(m_LblGroupSMUserPrompt1, nullptr, nullptr, m_LblSMUserIndex, "S001");

    StyleFormLabel(m_LblSMUsersEditName, 12);
    m_LblSMUsersEditName->setText(ModuleDynamicConstant::KTooltipEditName(any));
    // The label ends at x 420 and its field starts at 425; the rows follow 28 apart, at y 130, 158
    // and 186.
    PlaceOnPage(m_LblSMUsersEditName, QRect(320, 130, 100, 22), LockLeft | LockTop);
    StyleFormField(m_TFSMUsersEditName, 14);
    PlaceOnPage(m_TFSMUsersEditName, QRect(425, 130, 350, 22), LockLeft | LockTop);

    StyleFormLabel(m_LblSMUsersEditNumber, 12);
    m_LblSMUsersEditNumber->setText(ModuleDynamicConstant::KTooltipEditPhoneNumber(any));
    PlaceOnPage(m_LblSMUsersEditNumber, QRect(320, 158, 100, 22), LockLeft | LockTop);
    StyleFormField(m_TFSMUsersEditNumber, 20);
    PlaceOnPage(m_TFSMUsersEditNumber, QRect(425, 158, 350, 22), LockLeft | LockTop);
    // Starts disabled; the name's TextChange handler enables it once there is a name.
    m_TFSMUsersEditNumber->setEnabled(false);

    StyleDescription(m_LblSMUsersDescription);
    QString description = ModuleDynamicConstant::KDescriptionSMUsers(any);
    // Carriage returns become line feeds, which a plain-text QLabel shows as line breaks. The
    // replacement works in place, so `description` cannot be const.
    m_LblSMUsersDescription->setText(description.replace(QChar(13), QChar(10)));
    // The right edge, 330 + 445 = 775, meets that of the fields, 425 + 350. This label is locked
    // on all four sides, the fields only left and top.
    PlaceOnPage(m_LblSMUsersDescription, QRect(330, 186, 445, 335), LockLeft | LockTop | LockRight | LockBottom);

    // The list first, then the name, then the number.
    QWidget::setTabOrder(m_SMUsersListbox, m_TFSMUsersEditName);
    // Continues the chain from the name field, so it has to follow the call above.
    QWidget::setTabOrder(m_TFSMUsersEditName, m_TFSMUsersEditNumber);
}

void SMUsersPage::OpenSMUsersPageControls()
{
    // Until this runs, the two fields still show their filler.
    m_events.RunOpenEvents();
}
