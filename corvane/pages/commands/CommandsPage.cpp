/*
 * Builds the Commands page in two steps and opens it in a third. CreateCommandsPageControls makes
 * the controls and routes their events through m_events, then calls LayOutCommandsForm, which sets
 * places, texts, limits and start states. OpenCommandsPageControls later runs the open events
 * gathered in m_events. The building code uses the member pointers and not the public accessors,
 * because an accessor first calls CommandsPageBuild.Ensure(), the very build that is under way.
 */
#include "corvane/pages/commands/CommandsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/commands/CommandsEditor.h"
#include "corvane/pages/common/FormStyles.h"
#include "corvane/shell/Images.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/Fonts.h"
#include "platform/ImageCanvas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTextCursor>

namespace {

// Shared by the one-line fields and the AT text area, so that both show their text in the same
// colour.
const QColor FieldText(0x33, 0x33, 0x33);

// The AT text takes no more than its limit, however the text comes in; the
// caret stays where it was, or at the end when that is gone.
void KeepWithinLimit(QPlainTextEdit *area)
{
    const QString text = area->toPlainText();
    if (text.size() <= CommandsEditor::AtTextLimit)
        return;
    // Read before setPlainText, which puts the caret back at the start. With a text three
    // characters over the limit and the caret at its end, qMin brings the caret to the limit, the
    // last valid position of the cut text.
    const int caret = area->textCursor().position();
    area->setPlainText(text.left(CommandsEditor::AtTextLimit));
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(qMin(caret, CommandsEditor::AtTextLimit));
    area->setTextCursor(cursor);
}

} // namespace

// The order of the calls matters: open events run in the order of creation, so moving a control
// here also moves its open handler. A control must be made before its routes are set.
void CommandsPage::CreateCommandsPageControls(QWidget *page)
{
    pages::Router<CommandsPage> route(this, m_events);

    // Heading
    m_LblGroupCommandsPrompt1 = pages::Make<QLabel>(page, "LblGroupCommandsPrompt1");
    PAGE_ROUTE(LblGroupCommandsPrompt1, Open);
    m_CanvasCommandsIcon = pages::Make<platform::ImageCanvas>(page, "CanvasCommandsIcon");
    m_LblCommandsIndex = pages::Make<QLabel>(page, "LblCommandsIndex");

    // Record form
    m_LblCommandsEditID = pages::Make<QLabel>(page, "LblCommandsEditID");
    PAGE_ROUTE(LblCommandsEditID, Open);
    m_TFCommandsEditID = pages::Make<QLineEdit>(page, "TFCommandsEditID");
    PAGE_ROUTE_FIELD(TFCommandsEditID);
    m_LblCommandsEditSms = pages::Make<QLabel>(page, "LblCommandsEditSms");
    PAGE_ROUTE(LblCommandsEditSms, Open);
    m_TFCommandsEditSms = pages::Make<QLineEdit>(page, "TFCommandsEditSms");
    PAGE_ROUTE_FIELD(TFCommandsEditSms);
    m_LblCommandsEditDtmf = pages::Make<QLabel>(page, "LblCommandsEditDtmf");
    PAGE_ROUTE(LblCommandsEditDtmf, Open);
    m_TFCommandsEditDtmf = pages::Make<QLineEdit>(page, "TFCommandsEditDtmf");
    // This field has no KeyDown handler in the class, as the other text fields have, so its five
    // events are routed one by one.
    PAGE_ROUTE(TFCommandsEditDtmf, TextChange);
    PAGE_ROUTE(TFCommandsEditDtmf, Open);
    PAGE_ROUTE(TFCommandsEditDtmf, ConstructContextualMenu);
    PAGE_ROUTE(TFCommandsEditDtmf, ContextualMenuAction);
    PAGE_ROUTE(TFCommandsEditDtmf, LostFocus);
    m_LblCommandsEditATCommand = pages::Make<QLabel>(page, "LblCommandsEditATCommand");
    PAGE_ROUTE(LblCommandsEditATCommand, Open);
    m_TextAreaCommandsEditATCommand = pages::Make<QPlainTextEdit>(page, "TextAreaCommandsEditATCommand");
    PAGE_ROUTE_FIELD(TextAreaCommandsEditATCommand);
    m_LblCommandsEditTrace = pages::Make<QLabel>(page, "LblCommandsEditTrace");
    PAGE_ROUTE(LblCommandsEditTrace, Open);
    m_TFCommandsEditTrace = pages::Make<QLineEdit>(page, "TFCommandsEditTrace");
    PAGE_ROUTE_FIELD(TFCommandsEditTrace);
    m_ComboCommandCommandAT = pages::Make<QComboBox>(page, "ComboCommandCommandAT");
    PAGE_ROUTE(ComboCommandCommandAT, Change);
    PAGE_ROUTE(ComboCommandCommandAT, GotFocus);
    m_CanvasCommandsHelp = pages::Make<platform::ImageCanvas>(page, "CanvasCommandsHelp");
    PAGE_ROUTE_MOUSE(CanvasCommandsHelp);
    m_LblCommandsDescription = pages::Make<QLabel>(page, "LblCommandsDescription");
    PAGE_ROUTE(LblCommandsDescription, Open);

    // List pane
    m_CanvasGroupsCommands = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsCommandsClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsCommands);
    m_CommandsListbox = pages::TakeListbox(page, pages::CommandsPageIndex);
    pages::LayOutRecordList(m_CommandsListbox, 5);
    PAGE_ROUTE_LIST(CommandsListbox);
    // The prompt is made on the list, so the list has to be there first.
    m_LblGroupCommandsPrompt = pages::MakeListPrompt(m_CommandsListbox, "LblGroupCommandsPrompt");
    m_CanvasEditCommands = imagebuttons::MakeSet(page, imagebuttons::CanvasEditCommandsClass());
    PAGE_ROUTE_MOUSE(CanvasEditCommands);
    // Comes last because the layout uses the controls of the form and, for the tab order, the
    // list; a control not yet made would still be a null pointer.
    LayOutCommandsForm();
}

void CommandsPage::LayOutCommandsForm()
{
    using namespace pages;
    namespace K = ModuleDynamicConstant;
    const QString any; // texts of the creation are fetched for no language

    // The heading stands 4 pixels further left than on the other pages.
    m_LblGroupCommandsPrompt1->setText(K::KTooltipCommands(any));
    // C001 is only the starting text of the index label; ShowCommandsRecord replaces it with the
    // record ID in column 0 of the selected row.
    FormStyles::LayOutHeading(m_LblGroupCommandsPrompt1, m_CanvasCommandsIcon, IconCommands(), m_LblCommandsIndex,
                              "C001", FormStyles::CommandsHeading);

    // One entry for each caption with a one-line field. Lines stand 28 pixels apart (130, 158,
    // 186), and the right edges meet at 775: 425 + 350 for the name, 520 + 255 for the keyword.
    // The trace starts at 326 because the AT text area above it ends at 242 + 78 = 320, which
    // leaves the usual gap of 6.
    const struct {
        QLabel *label;
        QString caption;
        QRect labelPlace;
        QLineEdit *field;
        QRect fieldPlace;
        int limit;
        bool stretches;
    } rows[] = {
        {m_LblCommandsEditID, K::KTooltipEditCommandsID(any), QRect(320, 130, 100, 22), m_TFCommandsEditID,
         QRect(425, 130, 350, 22), 20, true},
        {m_LblCommandsEditSms, K::KTooltipEditCommandsSMS(any), QRect(320, 158, 194, 22), m_TFCommandsEditSms,
         QRect(520, 158, 255, 22), 50, false},
        {m_LblCommandsEditDtmf, K::KTooltipEditCommandsDTMF(any), QRect(320, 186, 194, 22), m_TFCommandsEditDtmf,
         QRect(520, 186, 255, 22), 1, false},
        {m_LblCommandsEditTrace, K::KTooltipEditCommandsTrace(any), QRect(320, 326, 100, 22), m_TFCommandsEditTrace,
         QRect(425, 326, 350, 22), 25, true},
    };
    for (const auto &row : rows) {
        FormStyles::StyleCaption(row.label, false);
        row.label->setText(row.caption);
        PlaceOnPage(row.label, row.labelPlace, LockLeft | LockTop);
        FormStyles::StyleTextField(row.field, FieldText, row.limit, "");
        // The name and the trace text are also locked on the right and so widen with the page; the
        // keyword and the DTMF key keep their width of 255.
        PlaceOnPage(row.field, row.fieldPlace, LockLeft | LockTop | (row.stretches ? LockRight : 0));
        // Only the name can be edited until the command has one.
        row.field->setEnabled(row.field == m_TFCommandsEditID);
    }
    // One digit position.
    m_TFCommandsEditDtmf->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), m_TFCommandsEditDtmf));

    FormStyles::StyleCaption(m_LblCommandsEditATCommand, false);
    m_LblCommandsEditATCommand->setText(K::KTooltipEditCommandsActivity(any));
    PlaceOnPage(m_LblCommandsEditATCommand, QRect(320, 214, 100, 22), LockLeft | LockTop);
    m_ComboCommandCommandAT->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    m_ComboCommandCommandAT->setEnabled(false);
    // The popup ends at 425 + 324 = 749, 4 pixels before the help button at 753. It stretches
    // while the button is locked only at the top and right, so the gap stays the same when the
    // page widens.
    PlaceOnPage(m_ComboCommandCommandAT, QRect(425, 214, 324, 22), LockLeft | LockTop | LockRight);
    m_CanvasCommandsHelp->SetBackdrop(R_help_N());
    // Without focus of its own, the button leaves the focus in the field being edited when it is
    // clicked.
    m_CanvasCommandsHelp->setFocusPolicy(Qt::NoFocus);
    PlaceOnPage(m_CanvasCommandsHelp, QRect(753, 214, 22, 22), LockTop | LockRight);

    QPlainTextEdit *area = m_TextAreaCommandsEditATCommand;
    area->setFont(platform::NamedFont(QStringLiteral("Verdana"), 12));
    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, FieldText);
    area->setPalette(palette);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the trace text instead of putting a tab character into the AT text; without
    // this the tab order set below could not be followed past the area.
    area->setTabChangesFocus(true);
    area->setFocusPolicy(Qt::StrongFocus);
    area->setEnabled(false);
    // The area is both sender and context object, so the connection ends with it and the captured
    // pointer is not used after its deletion.
    QObject::connect(area, &QPlainTextEdit::textChanged, area, [area] { KeepWithinLimit(area); });
    PlaceOnPage(area, QRect(330, 242, 445, 78), LockLeft | LockTop | LockRight);

    FormStyles::StyleDescription(m_LblCommandsDescription);
    // Character 13 in the text becomes 10, the line break that a label shows in plain text.
    m_LblCommandsDescription->setText(K::KDescriptionCommands(any).replace(QChar(13), QChar(10)));
    PlaceOnPage(m_LblCommandsDescription, QRect(330, 354, 440, 173), LockLeft | LockTop | LockRight | LockBottom);

    // The list first, then the fields in the order of the record.
    QWidget::setTabOrder(m_CommandsListbox, m_TFCommandsEditID);
    // Each call places its second control right after its first, so the calls form a chain; a new
    // field needs both neighbouring calls changed.
    QWidget::setTabOrder(m_TFCommandsEditID, m_TFCommandsEditSms);
    QWidget::setTabOrder(m_TFCommandsEditSms, m_TFCommandsEditDtmf);
    QWidget::setTabOrder(m_TFCommandsEditDtmf, m_ComboCommandCommandAT);
    QWidget::setTabOrder(m_ComboCommandCommandAT, area);
    QWidget::setTabOrder(area, m_TFCommandsEditTrace);
}

void CommandsPage::OpenCommandsPageControls()
{
    m_events.RunOpenEvents();
}
