/*
 * Creates the System page's controls and routes their events, then has LayOutSystemPage place and
 * style them. Each record form has its own panel in PagePanelSystem, and its controls are made on
 * that panel, or on a label within it, and kept in members. Creation and the Open events are
 * separate steps that share m_events: CreateSystemPageControls has to run first, and
 * OpenSystemPageControls runs the Open events afterwards.
 */
#include "corvane/pages/system/SystemPage.h"

#include "corvane/pages/common/ImageButtons.h"
#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/pages/common/PageRoutes.h"
#include "corvane/pages/common/PageTable.h"
#include "corvane/pages/system/SystemLayout.h"

void SystemPage::CreateSystemPageControls(QWidget *page)
{
    // Bound to this page and to m_events. The router itself is local and ends with this method,
    // while m_events stays for OpenSystemPageControls. The route lines name a control without the
    // m_ prefix of its member, and each member is assigned before its route line.
    pages::Router<SystemPage> route(this, m_events);

    // Record forms; panel 0 stays empty
    m_PagePanelSystem = pages::MakeFormPanel(page, "PagePanelSystem", 9);
    PAGE_ROUTE(PagePanelSystem, Change);
    // Panel numbers follow the record IDs, from Y001 on panel 1 to Y007 on panel 7; Y007 has a
    // second form on panel 8. Nine panels give the indices 0 to 8, so a further form needs a
    // larger count above.
    QWidget *const device = m_PagePanelSystem->widget(1);
    QWidget *const apn = m_PagePanelSystem->widget(2);
    QWidget *const smtp = m_PagePanelSystem->widget(3);
    QWidget *const pop3 = m_PagePanelSystem->widget(4);
    QWidget *const remoteTrace = m_PagePanelSystem->widget(5);
    QWidget *const twitter = m_PagePanelSystem->widget(6);
    QWidget *const ifttt = m_PagePanelSystem->widget(7);
    QWidget *const iftttV500 = m_PagePanelSystem->widget(8);

    // Device form (Y001, panel 1)
    m_TFSystemDeviceEditWebID = pages::Make<QLineEdit>(device, "TFSystemDeviceEditWebID");
    // LayOutDevice sets this again. It blocks typing only, so setText can still put the WebID of a
    // record into the field.
    m_TFSystemDeviceEditWebID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemDeviceEditWebID);
    // Made after the WebID field although it stands in the first row. The order here settles only
    // stacking and Qt's default tab order; places and the final tab order come from the layout.
    m_LblSystemDeviceEditName = pages::Make<QLabel>(device, "LblSystemDeviceEditName");
    PAGE_ROUTE(LblSystemDeviceEditName, Open);
    m_TFSystemDeviceEditName = pages::Make<QLineEdit>(device, "TFSystemDeviceEditName");
    PAGE_ROUTE_FIELD(TFSystemDeviceEditName);
    m_LblSystemDeviceEditPhone = pages::Make<QLabel>(device, "LblSystemDeviceEditPhone");
    PAGE_ROUTE(LblSystemDeviceEditPhone, Open);
    m_TFSystemDeviceEditPhone = pages::Make<QLineEdit>(device, "TFSystemDeviceEditPhone");
    PAGE_ROUTE_FIELD(TFSystemDeviceEditPhone);
    m_LblSystemDeviceEditClock = pages::Make<QLabel>(device, "LblSystemDeviceEditClock");
    PAGE_ROUTE(LblSystemDeviceEditClock, Open);
    // Empty until LayOutDevice adds its two entries and selects the first.
    m_ComboSystemDeviceEditClock = pages::Make<QComboBox>(device, "ComboSystemDeviceEditClock");
    PAGE_ROUTE_POPUP(ComboSystemDeviceEditClock);
    m_LblSystemDeviceEditEmail = pages::Make<QLabel>(device, "LblSystemDeviceEditEmail");
    PAGE_ROUTE(LblSystemDeviceEditEmail, Open);
    m_TFSystemDeviceEditEmail = pages::Make<QLineEdit>(device, "TFSystemDeviceEditEmail");
    PAGE_ROUTE_FIELD(TFSystemDeviceEditEmail);
    m_LblSystemDeviceEditPassword = pages::Make<QLabel>(device, "LblSystemDeviceEditPassword");
    PAGE_ROUTE(LblSystemDeviceEditPassword, Open);
    m_TFSystemDeviceEditPassword = pages::Make<QLineEdit>(device, "TFSystemDeviceEditPassword");
    PAGE_ROUTE_FIELD(TFSystemDeviceEditPassword);
    m_LblSystemDeviceEditWebID = pages::Make<QLabel>(device, "LblSystemDeviceEditWebID");
    PAGE_ROUTE(LblSystemDeviceEditWebID, Open);
    m_LblSystemDeviceDescription = pages::Make<QLabel>(device, "LblSystemDeviceDescription");
    PAGE_ROUTE(LblSystemDeviceDescription, Open);
    // The parent is the description label and not the panel, so the label must exist first and the
    // ID field moves with it. LayOutDevice relies on this when it subtracts the label's place,
    // (330, 298); a change of parent here needs a change of origin there.
    m_TFSystemDeviceEditID = pages::Make<QLineEdit>(m_LblSystemDeviceDescription, "TFSystemDeviceEditID");
    m_TFSystemDeviceEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemDeviceEditID);

    // APN form (Y002, panel 2)
    m_LblSystemApnEdit = pages::Make<QLabel>(apn, "LblSystemApnEdit");
    PAGE_ROUTE(LblSystemApnEdit, Open);
    m_TFSystemApnEdit = pages::Make<QLineEdit>(apn, "TFSystemApnEdit");
    PAGE_ROUTE_FIELD(TFSystemApnEdit);
    m_LblSystemApnEditUser = pages::Make<QLabel>(apn, "LblSystemApnEditUser");
    PAGE_ROUTE(LblSystemApnEditUser, Open);
    m_TFSystemApnEditUser = pages::Make<QLineEdit>(apn, "TFSystemApnEditUser");
    PAGE_ROUTE_FIELD(TFSystemApnEditUser);
    m_LblSystemApnEditPassword = pages::Make<QLabel>(apn, "LblSystemApnEditPassword");
    PAGE_ROUTE(LblSystemApnEditPassword, Open);
    // Made as a plain field; LayOutApn masks it through Secret.
    m_TFSystemApnEditPassword = pages::Make<QLineEdit>(apn, "TFSystemApnEditPassword");
    PAGE_ROUTE_FIELD(TFSystemApnEditPassword);
    m_LblSystemAPNDescription = pages::Make<QLabel>(apn, "LblSystemAPNDescription");
    PAGE_ROUTE(LblSystemAPNDescription, Open);
    // Also a child of its description label, which starts at (330, 214): the design place (521,
    // 382) becomes (191, 168) within the label.
    m_TFSystemApnEditID = pages::Make<QLineEdit>(m_LblSystemAPNDescription, "TFSystemApnEditID");
    m_TFSystemApnEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemApnEditID);

    // SMTP form (Y003, panel 3)
    m_LblSystemSmtpEdit = pages::Make<QLabel>(smtp, "LblSystemSmtpEdit");
    PAGE_ROUTE(LblSystemSmtpEdit, Open);
    m_TFSystemSmtpEdit = pages::Make<QLineEdit>(smtp, "TFSystemSmtpEdit");
    PAGE_ROUTE_FIELD(TFSystemSmtpEdit);
    m_LblSystemSmtpEditPort = pages::Make<QLabel>(smtp, "LblSystemSmtpEditPort");
    PAGE_ROUTE(LblSystemSmtpEditPort, Open);
    m_TFSystemSmtpEditPort = pages::Make<QLineEdit>(smtp, "TFSystemSmtpEditPort");
    // The port field names its five events one by one instead of using the route line of the other
    // text fields. An event that is not listed needs its own line.
    PAGE_ROUTE(TFSystemSmtpEditPort, ConstructContextualMenu);
    PAGE_ROUTE(TFSystemSmtpEditPort, TextChange);
    PAGE_ROUTE(TFSystemSmtpEditPort, ContextualMenuAction);
    PAGE_ROUTE(TFSystemSmtpEditPort, Open);
    PAGE_ROUTE(TFSystemSmtpEditPort, LostFocus);
    m_LblSystemSmtpEditUser = pages::Make<QLabel>(smtp, "LblSystemSmtpEditUser");
    PAGE_ROUTE(LblSystemSmtpEditUser, Open);
    m_TFSystemSmtpEditUser = pages::Make<QLineEdit>(smtp, "TFSystemSmtpEditUser");
    PAGE_ROUTE_FIELD(TFSystemSmtpEditUser);
    m_LblSystemSmtpEditPassword = pages::Make<QLabel>(smtp, "LblSystemSmtpEditPassword");
    PAGE_ROUTE(LblSystemSmtpEditPassword, Open);
    m_TFSystemSmtpEditPassword = pages::Make<QLineEdit>(smtp, "TFSystemSmtpEditPassword");
    PAGE_ROUTE_FIELD(TFSystemSmtpEditPassword);
    m_LblSystemSmtpDescription = pages::Make<QLabel>(smtp, "LblSystemSmtpDescription");
    PAGE_ROUTE(LblSystemSmtpDescription, Open);
    // LayOutSmtp takes the label's corner, (330, 242), as the origin, so (517, 430) becomes (187,
    // 188).
    m_TFSystemSmtpEditID = pages::Make<QLineEdit>(m_LblSystemSmtpDescription, "TFSystemSmtpEditID");
    m_TFSystemSmtpEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemSmtpEditID);

    // POP3 form (Y004, panel 4)
    m_LblSystemPop3Edit = pages::Make<QLabel>(pop3, "LblSystemPop3Edit");
    PAGE_ROUTE(LblSystemPop3Edit, Open);
    m_TFSystemPop3Edit = pages::Make<QLineEdit>(pop3, "TFSystemPop3Edit");
    PAGE_ROUTE_FIELD(TFSystemPop3Edit);
    m_LblSystemPop3EditPort = pages::Make<QLabel>(pop3, "LblSystemPop3EditPort");
    PAGE_ROUTE(LblSystemPop3EditPort, Open);
    m_TFSystemPop3EditPort = pages::Make<QLineEdit>(pop3, "TFSystemPop3EditPort");
    // The same five events as for the SMTP port, so an event added to one port field has to be
    // added to the other if the two are to stay alike.
    PAGE_ROUTE(TFSystemPop3EditPort, ConstructContextualMenu);
    PAGE_ROUTE(TFSystemPop3EditPort, TextChange);
    PAGE_ROUTE(TFSystemPop3EditPort, ContextualMenuAction);
    PAGE_ROUTE(TFSystemPop3EditPort, Open);
    PAGE_ROUTE(TFSystemPop3EditPort, LostFocus);
    m_LblSystemPop3EditUser = pages::Make<QLabel>(pop3, "LblSystemPop3EditUser");
    PAGE_ROUTE(LblSystemPop3EditUser, Open);
    m_TFSystemPop3EditUser = pages::Make<QLineEdit>(pop3, "TFSystemPop3EditUser");
    PAGE_ROUTE_FIELD(TFSystemPop3EditUser);
    m_LblSystemPop3EditPassword = pages::Make<QLabel>(pop3, "LblSystemPop3EditPassword");
    PAGE_ROUTE(LblSystemPop3EditPassword, Open);
    m_LblSystemPop3EditTime = pages::Make<QLabel>(pop3, "LblSystemPop3EditTime");
    PAGE_ROUTE(LblSystemPop3EditTime, Open);
    // Indices 0 to 2 make three popups held in one member, and one route line serves the whole
    // set. LayOutPop3 counts on exactly these three in its loop and in its TabOrder list, so a
    // change of the range has to be made there too.
    m_ComboSystemPop3EditTime = pages::MakeSet<QComboBox>(pop3, "ComboSystemPop3EditTime", 0, 2);
    PAGE_ROUTE_POPUP(ComboSystemPop3EditTime);
    m_LblSystemPop3Description = pages::Make<QLabel>(pop3, "LblSystemPop3Description");
    PAGE_ROUTE(LblSystemPop3Description, Open);
    m_TFSystemPop3EditID = pages::Make<QLineEdit>(m_LblSystemPop3Description, "TFSystemPop3EditID");
    m_TFSystemPop3EditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemPop3EditID);
    // Made last on this panel, after the time popups, so Qt's default tab order would reach it
    // after them. LayOutPop3 links it between the user field and the first popup.
    m_TFSystemPop3EditPassword = pages::Make<QLineEdit>(pop3, "TFSystemPop3EditPassword");
    PAGE_ROUTE_FIELD(TFSystemPop3EditPassword);

    // Remote trace form (Y005, panel 5)
    m_CBSystemRemoteTraceEN = pages::Make<QCheckBox>(remoteTrace, "CBSystemRemoteTraceEN");
    PAGE_ROUTE_CHOICE(CBSystemRemoteTraceEN);
    m_LblSystemRemoteTraceDescription = pages::Make<QLabel>(remoteTrace, "LblSystemRemoteTraceDescription");
    PAGE_ROUTE(LblSystemRemoteTraceDescription, Open);
    // Made on the panel and not on the description label, unlike the ID fields of the forms above.
    // LayOutRemoteTrace therefore measures from the panel's corner.
    m_TFSystemRemoteTraceEditID = pages::Make<QLineEdit>(remoteTrace, "TFSystemRemoteTraceEditID");
    m_TFSystemRemoteTraceEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemRemoteTraceEditID);

    // Twitter form (Y006, panel 6)
    m_LblSystemTwitterEditAccount = pages::Make<QLabel>(twitter, "LblSystemTwitterEditAccount");
    PAGE_ROUTE(LblSystemTwitterEditAccount, Open);
    m_TFSystemTwitterEditAccount = pages::Make<QLineEdit>(twitter, "TFSystemTwitterEditAccount");
    PAGE_ROUTE_FIELD(TFSystemTwitterEditAccount);
    m_LblSystemTwitterEditShortCode = pages::Make<QLabel>(twitter, "LblSystemTwitterEditShortCode");
    PAGE_ROUTE(LblSystemTwitterEditShortCode, Open);
    m_TFSystemTwitterEditShortCode = pages::Make<QLineEdit>(twitter, "TFSystemTwitterEditShortCode");
    PAGE_ROUTE_FIELD(TFSystemTwitterEditShortCode);
    m_ButtonSystemTwitterRegistration = pages::Make<QPushButton>(twitter, "ButtonSystemTwitterRegistration");
    PAGE_ROUTE(ButtonSystemTwitterRegistration, MouseEnter);
    PAGE_ROUTE(ButtonSystemTwitterRegistration, Action);
    PAGE_ROUTE(ButtonSystemTwitterRegistration, MouseExit);
    PAGE_ROUTE(ButtonSystemTwitterRegistration, GotFocus);
    PAGE_ROUTE(ButtonSystemTwitterRegistration, Open);
    m_LblSystemTwitterDescription = pages::Make<QLabel>(twitter, "LblSystemTwitterDescription");
    // The only description label that routes mouse events as well as Open. The two fields made on
    // it below are hidden by the layout, so they do not take clicks meant for the label.
    PAGE_ROUTE(LblSystemTwitterDescription, MouseDown);
    PAGE_ROUTE(LblSystemTwitterDescription, MouseEnter);
    PAGE_ROUTE(LblSystemTwitterDescription, MouseExit);
    PAGE_ROUTE(LblSystemTwitterDescription, Open);
    m_TFSystemTwitterEditID = pages::Make<QLineEdit>(m_LblSystemTwitterDescription, "TFSystemTwitterEditID");
    m_TFSystemTwitterEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemTwitterEditID);
    // The second hidden field on the same label, so both share the origin (330, 214) in
    // LayOutTwitter: the ID lands at (248, 69) and this one at (166, 103).
    m_TFSystemTwitterEditUserName = pages::Make<QLineEdit>(m_LblSystemTwitterDescription, "TFSystemTwitterEditUserName");
    m_TFSystemTwitterEditUserName->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemTwitterEditUserName);

    // IFTTT form below firmware 5 (Y007, panel 7)
    m_TFSystemIFTTTEditID = pages::Make<QLineEdit>(ifttt, "TFSystemIFTTTEditID");
    m_TFSystemIFTTTEditID->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemIFTTTEditID);
    m_LblSystemIFTTTEditPhone = pages::Make<QLabel>(ifttt, "LblSystemIFTTTEditPhone");
    PAGE_ROUTE(LblSystemIFTTTEditPhone, Open);
    m_TFSystemIFTTTEditPhone = pages::Make<QLineEdit>(ifttt, "TFSystemIFTTTEditPhone");
    PAGE_ROUTE_FIELD(TFSystemIFTTTEditPhone);
    m_LblSystemIFTTTEditEmail = pages::Make<QLabel>(ifttt, "LblSystemIFTTTEditEmail");
    PAGE_ROUTE(LblSystemIFTTTEditEmail, Open);
    m_TFSystemIFTTTEditEmail = pages::Make<QLineEdit>(ifttt, "TFSystemIFTTTEditEmail");
    PAGE_ROUTE_FIELD(TFSystemIFTTTEditEmail);
    // A QCheckBox starts unchecked; LayOutIfttt ticks this one, while the remote trace box is left
    // off.
    m_CBSystemIFTTTEditTrace = pages::Make<QCheckBox>(ifttt, "CBSystemIFTTTEditTrace");
    PAGE_ROUTE_CHOICE(CBSystemIFTTTEditTrace);
    m_LblSystemIFTTTDescription = pages::Make<QLabel>(ifttt, "LblSystemIFTTTDescription");
    PAGE_ROUTE(LblSystemIFTTTDescription, Open);

    // IFTTT form for firmware 5 and later (Y007, panel 8)
    m_LblSystemIFTTTEditPhoneV500 = pages::Make<QLabel>(iftttV500, "LblSystemIFTTTEditPhoneV500");
    PAGE_ROUTE(LblSystemIFTTTEditPhoneV500, Open);
    m_TFSystemIFTTTEditPhoneV500 = pages::Make<QLineEdit>(iftttV500, "TFSystemIFTTTEditPhoneV500");
    PAGE_ROUTE_FIELD(TFSystemIFTTTEditPhoneV500);
    m_LblSystemIFTTTEditTagV500 = pages::Make<QLabel>(iftttV500, "LblSystemIFTTTEditTagV500");
    PAGE_ROUTE(LblSystemIFTTTEditTagV500, Open);
    m_TFSystemIFTTTEditTagV500 = pages::Make<QLineEdit>(iftttV500, "TFSystemIFTTTEditTagV500");
    PAGE_ROUTE_FIELD(TFSystemIFTTTEditTagV500);
    m_LblSystemIFTTTEditEmailSenderV500 = pages::Make<QLabel>(iftttV500, "LblSystemIFTTTEditEmailSenderV500");
    PAGE_ROUTE(LblSystemIFTTTEditEmailSenderV500, Open);
    m_LblSystemIFTTTEditEmailCCV500 = pages::Make<QLabel>(iftttV500, "LblSystemIFTTTEditEmailCCV500");
    PAGE_ROUTE(LblSystemIFTTTEditEmailCCV500, Open);
    m_TFSystemIFTTTEditEmailSenderV500 = pages::Make<QLineEdit>(iftttV500, "TFSystemIFTTTEditEmailSenderV500");
    PAGE_ROUTE_FIELD(TFSystemIFTTTEditEmailSenderV500);
    m_TFSystemIFTTTEditEmailCCV500 = pages::Make<QLineEdit>(iftttV500, "TFSystemIFTTTEditEmailCCV500");
    PAGE_ROUTE_FIELD(TFSystemIFTTTEditEmailCCV500);
    m_LblSystemIFTTTDescriptionV500 = pages::Make<QLabel>(iftttV500, "LblSystemIFTTTDescriptionV500");
    PAGE_ROUTE(LblSystemIFTTTDescriptionV500, Open);
    // The suffix is v500 in lower case here, unlike the other names of this form. The member, the
    // object name and the route line share that spelling and have to change together. The origin
    // in the layout is the label's corner, (330, 242).
    m_TFSystemIFTTTEditIDv500 = pages::Make<QLineEdit>(m_LblSystemIFTTTDescriptionV500, "TFSystemIFTTTEditIDv500");
    m_TFSystemIFTTTEditIDv500->setReadOnly(true);
    PAGE_ROUTE_READ_ONLY_FIELD(TFSystemIFTTTEditIDv500);

    // List pane
    m_CanvasGroupsSystems = imagebuttons::MakeSet(page, imagebuttons::CanvasGroupsSystemsClass());
    PAGE_ROUTE_MOUSE(CanvasGroupsSystems);
    // Fetched under the same index that the list handlers pass on. It has to come before the
    // prompt below, which is made from the list.
    m_SystemListbox = pages::TakeListbox(page, pages::SystemPageIndex);
    pages::LayOutRecordList(m_SystemListbox, 3);
    PAGE_ROUTE_LIST(SystemListbox);
    m_LblGroupSystemPrompt = pages::MakeListPrompt(m_SystemListbox, "LblGroupSystemPrompt");
    m_CanvasEditSystem = imagebuttons::MakeSet(page, imagebuttons::CanvasEditSystemClass());
    PAGE_ROUTE_MOUSE(CanvasEditSystem);

    // Heading
    m_CanvasSystemIcon = imagebuttons::MakeSet(page, imagebuttons::CanvasSystemIconClass());
    m_LblGroupSystemPrompt1 = pages::Make<QLabel>(page, "LblGroupSystemPrompt1");
    PAGE_ROUTE(LblGroupSystemPrompt1, Open);
    // No events are routed for this label either. It is passed to the heading layout together with
    // "Y001", and ShowSystemRecord later shows the current record ID in it.
    m_LblSystemIndex = pages::Make<QLabel>(page, "LblSystemIndex");

    // Comes last because the layout fetches the controls from the page and calls them at once, so
    // each one must exist by now. The routes are already registered when it writes its filler
    // texts and check states.
    LayOutSystemPage(this);
}

void SystemPage::OpenSystemPageControls()
{
    // Needs CreateSystemPageControls to have run, since that registers the Open routes. The layout
    // is finished by then as well, so Open handlers find the controls placed and styled, and a
    // text they set is not overwritten by a filler.
    m_events.RunOpenEvents();
}
