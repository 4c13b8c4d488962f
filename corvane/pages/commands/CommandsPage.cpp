#include "corvane/pages/commands/CommandsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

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
    m_CommandsListbox = pages::MakeListbox(page, "CommandsListbox", 6);
    pages::LayOutRecordList(m_CommandsListbox, 5);
    PAGE_ROUTE_LIST(CommandsListbox);
    m_LblGroupCommandsPrompt = pages::MakeListPrompt(m_CommandsListbox, "LblGroupCommandsPrompt");
    m_CanvasEditCommands = imagebuttons::MakeSet(page, imagebuttons::CanvasEditCommandsClass());
    PAGE_ROUTE_MOUSE(CanvasEditCommands);
}

void CommandsPage::OpenCommandsPageControls()
{
    m_events.RunOpenEvents();
}
