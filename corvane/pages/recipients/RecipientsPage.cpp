#include "corvane/pages/recipients/RecipientsPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"

void RecipientsPage::CreateRecipientsPageControls(QWidget *page)
{
    pages::Router<RecipientsPage> route(this, m_events);

    // List pane
    m_CanvasGroupsRecipients = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsRecipientsClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsRecipients);
    m_RecipientsListbox = pages::MakeListbox(page, "RecipientsListbox", 10);
    pages::LayOutRecordList(m_RecipientsListbox, 2);
    PAGE_ROUTE_LIST(RecipientsListbox);
    m_LblGroupRecipientPrompt = pages::MakeListPrompt(m_RecipientsListbox, "LblGroupRecipientPrompt");
    m_CanvasEditRecipients = imagebuttons::MakeSet(page, imagebuttons::CanvasEditRecipientsClass());
    PAGE_ROUTE_MOUSE(CanvasEditRecipients);

    // Record form
    m_LblGroupRecipientPrompt1 = pages::Make<QLabel>(page, "LblGroupRecipientPrompt1");
    PAGE_ROUTE(LblGroupRecipientPrompt1, Open);
    m_CanvasRecipientIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasRecipientIconClass());
    m_LblRecipientIndex = pages::Make<QLabel>(page, "LblRecipientIndex");
    m_TFRecipientsEditName = pages::Make<QLineEdit>(page, "TFRecipientsEditName");
    PAGE_ROUTE_FIELD(TFRecipientsEditName);
    m_LblRecipientsEvents = pages::Make<QLabel>(page, "LblRecipientsEvents");
    PAGE_ROUTE(LblRecipientsEvents, Open);
    m_ComboRecipientsEvents = pages::Make<QComboBox>(page, "ComboRecipientsEvents");
    PAGE_ROUTE_POPUP(ComboRecipientsEvents);
    m_LblRecipientsEditPhone1 = pages::Make<QLabel>(page, "LblRecipientsEditPhone1");
    PAGE_ROUTE(LblRecipientsEditPhone1, Open);
    m_TFRecipientsEditPhone1 = pages::Make<QLineEdit>(page, "TFRecipientsEditPhone1");
    PAGE_ROUTE_FIELD(TFRecipientsEditPhone1);
    PAGE_ROUTE(TFRecipientsEditPhone1, MouseDown);
    m_LblRecipientsEditPhone2 = pages::Make<QLabel>(page, "LblRecipientsEditPhone2");
    PAGE_ROUTE(LblRecipientsEditPhone2, Open);
    m_TFRecipientsEditPhone2 = pages::Make<QLineEdit>(page, "TFRecipientsEditPhone2");
    PAGE_ROUTE_FIELD(TFRecipientsEditPhone2);
    PAGE_ROUTE(TFRecipientsEditPhone2, MouseDown);
    m_LblRecipientsEditSms = pages::Make<QLabel>(page, "LblRecipientsEditSms");
    PAGE_ROUTE(LblRecipientsEditSms, Open);
    m_TFRecipientsEditSms = pages::Make<QLineEdit>(page, "TFRecipientsEditSms");
    PAGE_ROUTE_FIELD(TFRecipientsEditSms);
    PAGE_ROUTE(TFRecipientsEditSms, MouseDown);
    m_LblRecipientsEditXSms = pages::Make<QLabel>(page, "LblRecipientsEditXSms");
    PAGE_ROUTE(LblRecipientsEditXSms, Open);
    m_TFRecipientsEditXSms = pages::Make<QLineEdit>(page, "TFRecipientsEditXSms");
    PAGE_ROUTE_FIELD(TFRecipientsEditXSms);
    PAGE_ROUTE(TFRecipientsEditXSms, MouseDown);
    m_LblRecipientsEditEmail = pages::Make<QLabel>(page, "LblRecipientsEditEmail");
    PAGE_ROUTE(LblRecipientsEditEmail, Open);
    m_TFRecipientsEditEmail = pages::Make<QLineEdit>(page, "TFRecipientsEditEmail");
    PAGE_ROUTE_FIELD(TFRecipientsEditEmail);
    m_LblRecipientsEditSmsText = pages::Make<QLabel>(page, "LblRecipientsEditSmsText");
    PAGE_ROUTE(LblRecipientsEditSmsText, Open);
    m_TFRecipientsEditSmsText = pages::Make<QLineEdit>(page, "TFRecipientsEditSmsText");
    PAGE_ROUTE_FIELD(TFRecipientsEditSmsText);
    m_CBRecipientsEditSmsTextInclude = pages::Make<QCheckBox>(page, "CBRecipientsEditSmsTextInclude");
    PAGE_ROUTE_CHOICE(CBRecipientsEditSmsTextInclude);
    m_CanvasRecipientEditPhone1 = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditPhone1");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditPhone1);
    m_CanvasRecipientEditPhone2 = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditPhone2");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditPhone2);
    m_CanvasRecipientEditSMS = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditSMS");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditSMS);
    m_CanvasRecipientEditXSMS = pages::Make<platform::ImageCanvas>(page, "CanvasRecipientEditXSMS");
    PAGE_ROUTE_MOUSE(CanvasRecipientEditXSMS);
    m_LblRecipientsEditName = pages::Make<QLabel>(page, "LblRecipientsEditName");
    PAGE_ROUTE(LblRecipientsEditName, Open);
    m_LblRecipientsDescription = pages::Make<QLabel>(page, "LblRecipientsDescription");
    PAGE_ROUTE(LblRecipientsDescription, Open);
}

void RecipientsPage::OpenRecipientsPageControls()
{
    m_events.RunOpenEvents();
}
