/*
 * Holds the widgets of the page that edits the System records, together with the virtual handlers
 * that answer their events, as a base for a derived class. An accessor goes through built(), which
 * lets SystemPageBuild build the page if that has not happened yet, so the control pointers are
 * filled on demand and not by the constructor. Building has two steps, CreateSystemPageControls
 * and then OpenSystemPageControls. Later events arrive as handler calls that carry the raising
 * control but no record data. The pointers and the event routing are private, so a derived class
 * reads controls through the accessors and changes behaviour by overriding handlers.
 */
#pragma once

#include "corvane/pages/common/DeferredBuild.h"
#include "corvane/pages/common/PageControls.h"

// The System page's part of the main window: its controls, their accessors and
// their event handlers. System: the device, APN, SMTP, POP3, remote trace,
// Twitter and IFTTT records.
//
// A control is reached through the accessor named after it; a control set's
// accessor takes the member's index and gives nullptr for an index the set
// lacks. Each event a control answers goes to its handler <control>_<event>,
// which receives the control that raised it (pages::IndexOf tells the members
// of a set apart).
class SystemPage {
public:
    // Record forms; panel 0 stays empty
    platform::PagePanel *PagePanelSystem() const { return built().m_PagePanelSystem; }

    // Device form (Y001, panel 1)
    QLineEdit *TFSystemDeviceEditWebID() const { return built().m_TFSystemDeviceEditWebID; }
    // Even a plain read like this one can be the call that builds the whole page. The first use
    // may therefore take much longer than later ones and may run open handlers before it returns.
    QLabel *LblSystemDeviceEditName() const { return built().m_LblSystemDeviceEditName; }
    // The const covers the SystemPage object and not the widget. The pointer handed out is to a
    // non-const QLineEdit, so a caller that holds a const SystemPage can still change the field.
    QLineEdit *TFSystemDeviceEditName() const { return built().m_TFSystemDeviceEditName; }
    QLabel *LblSystemDeviceEditPhone() const { return built().m_LblSystemDeviceEditPhone; }
    QLineEdit *TFSystemDeviceEditPhone() const { return built().m_TFSystemDeviceEditPhone; }
    QLabel *LblSystemDeviceEditClock() const { return built().m_LblSystemDeviceEditClock; }
    // A single combo box, so there is no index to pass, unlike ComboSystemPop3EditTime, which is a
    // set.
    QComboBox *ComboSystemDeviceEditClock() const { return built().m_ComboSystemDeviceEditClock; }
    QLabel *LblSystemDeviceEditEmail() const { return built().m_LblSystemDeviceEditEmail; }
    QLineEdit *TFSystemDeviceEditEmail() const { return built().m_TFSystemDeviceEditEmail; }
    QLabel *LblSystemDeviceEditPassword() const { return built().m_LblSystemDeviceEditPassword; }
    // Returns the widget and not its content. A string read from it earlier does not follow later
    // edits, so read the text at the moment it is used.
    QLineEdit *TFSystemDeviceEditPassword() const { return built().m_TFSystemDeviceEditPassword; }
    // The label is declared apart from its field, TFSystemDeviceEditWebID. The order of the
    // accessors has no effect at run time: creation, and with it the order of the open events, is
    // settled in CreateSystemPageControls.
    QLabel *LblSystemDeviceEditWebID() const { return built().m_LblSystemDeviceEditWebID; }
    QLabel *LblSystemDeviceDescription() const { return built().m_LblSystemDeviceDescription; }
    // This field and TFSystemDeviceEditWebID have no TextChange or LostFocus handler, in contrast
    // with the name, phone, email and password fields. Code that must notice a new value here
    // cannot wait for one of those events.
    QLineEdit *TFSystemDeviceEditID() const { return built().m_TFSystemDeviceEditID; }

    // APN form (Y002, panel 2)
    QLabel *LblSystemApnEdit() const { return built().m_LblSystemApnEdit; }
    // The name is also the beginning of TFSystemApnEditUser, TFSystemApnEditPassword and
    // TFSystemApnEditID, so a text search finds those too. In handler names the underscore settles
    // it: TFSystemApnEdit_Open belongs to this field, TFSystemApnEditUser_Open to the next one.
    QLineEdit *TFSystemApnEdit() const { return built().m_TFSystemApnEdit; }
    QLabel *LblSystemApnEditUser() const { return built().m_LblSystemApnEditUser; }
    QLineEdit *TFSystemApnEditUser() const { return built().m_TFSystemApnEditUser; }
    QLabel *LblSystemApnEditPassword() const { return built().m_LblSystemApnEditPassword; }
    QLineEdit *TFSystemApnEditPassword() const { return built().m_TFSystemApnEditPassword; }
    // APN is in capitals here and in the matching field and handler, while the other names of this
    // form write Apn. C++ names are case-sensitive, so the spelling has to be kept in all three
    // places.
    QLabel *LblSystemAPNDescription() const { return built().m_LblSystemAPNDescription; }
    // The eight forms have an ID field each and do not share one, so setting the ID in one form
    // leaves the other seven as they were.
    QLineEdit *TFSystemApnEditID() const { return built().m_TFSystemApnEditID; }

    // SMTP form (Y003, panel 3)
    QLabel *LblSystemSmtpEdit() const { return built().m_LblSystemSmtpEdit; }
    QLineEdit *TFSystemSmtpEdit() const { return built().m_TFSystemSmtpEdit; }
    QLabel *LblSystemSmtpEditPort() const { return built().m_LblSystemSmtpEditPort; }
    // The port is held as text. Numeric use needs a conversion that can fail: with QString::toInt,
    // "25" gives 25, while an empty field gives 0 and reports failure through the ok flag, so test
    // the flag and not just the number.
    QLineEdit *TFSystemSmtpEditPort() const { return built().m_TFSystemSmtpEditPort; }
    QLabel *LblSystemSmtpEditUser() const { return built().m_LblSystemSmtpEditUser; }
    QLineEdit *TFSystemSmtpEditUser() const { return built().m_TFSystemSmtpEditUser; }
    QLabel *LblSystemSmtpEditPassword() const { return built().m_LblSystemSmtpEditPassword; }
    QLineEdit *TFSystemSmtpEditPassword() const { return built().m_TFSystemSmtpEditPassword; }
    QLabel *LblSystemSmtpDescription() const { return built().m_LblSystemSmtpDescription; }
    QLineEdit *TFSystemSmtpEditID() const { return built().m_TFSystemSmtpEditID; }

    // POP3 form (Y004, panel 4)
    QLabel *LblSystemPop3Edit() const { return built().m_LblSystemPop3Edit; }
    QLineEdit *TFSystemPop3Edit() const { return built().m_TFSystemPop3Edit; }
    QLabel *LblSystemPop3EditPort() const { return built().m_LblSystemPop3EditPort; }
    QLineEdit *TFSystemPop3EditPort() const { return built().m_TFSystemPop3EditPort; }
    QLabel *LblSystemPop3EditUser() const { return built().m_LblSystemPop3EditUser; }
    QLineEdit *TFSystemPop3EditUser() const { return built().m_TFSystemPop3EditUser; }
    QLabel *LblSystemPop3EditPassword() const { return built().m_LblSystemPop3EditPassword; }
    QLabel *LblSystemPop3EditTime() const { return built().m_LblSystemPop3EditTime; }
    // The index is looked up anew on each call. A caller whose index may lie outside the set has
    // to test the result first, because calling a member through the nullptr it can get back is
    // undefined behaviour.
    QComboBox *ComboSystemPop3EditTime(int index) const { return built().m_ComboSystemPop3EditTime.at(index); }
    QLabel *LblSystemPop3Description() const { return built().m_LblSystemPop3Description; }
    QLineEdit *TFSystemPop3EditID() const { return built().m_TFSystemPop3EditID; }
    QLineEdit *TFSystemPop3EditPassword() const { return built().m_TFSystemPop3EditPassword; }

    // Remote trace form (Y005, panel 5)
    QCheckBox *CBSystemRemoteTraceEN() const { return built().m_CBSystemRemoteTraceEN; }
    QLabel *LblSystemRemoteTraceDescription() const { return built().m_LblSystemRemoteTraceDescription; }
    QLineEdit *TFSystemRemoteTraceEditID() const { return built().m_TFSystemRemoteTraceEditID; }

    // Twitter form (Y006, panel 6)
    QLabel *LblSystemTwitterEditAccount() const { return built().m_LblSystemTwitterEditAccount; }
    QLineEdit *TFSystemTwitterEditAccount() const { return built().m_TFSystemTwitterEditAccount; }
    QLabel *LblSystemTwitterEditShortCode() const { return built().m_LblSystemTwitterEditShortCode; }
    QLineEdit *TFSystemTwitterEditShortCode() const { return built().m_TFSystemTwitterEditShortCode; }
    // The page's only push button. A press on it is answered in
    // ButtonSystemTwitterRegistration_Action.
    QPushButton *ButtonSystemTwitterRegistration() const { return built().m_ButtonSystemTwitterRegistration; }
    QLabel *LblSystemTwitterDescription() const { return built().m_LblSystemTwitterDescription; }
    QLineEdit *TFSystemTwitterEditID() const { return built().m_TFSystemTwitterEditID; }
    // There is no label accessor for this field, and no TextChange or LostFocus handler either.
    // Unlike the account and short code fields, it does not tell the page about an edit through
    // those events.
    QLineEdit *TFSystemTwitterEditUserName() const { return built().m_TFSystemTwitterEditUserName; }

    // IFTTT form below firmware 5 (Y007, panel 7)
    QLineEdit *TFSystemIFTTTEditID() const { return built().m_TFSystemIFTTTEditID; }
    QLabel *LblSystemIFTTTEditPhone() const { return built().m_LblSystemIFTTTEditPhone; }
    QLineEdit *TFSystemIFTTTEditPhone() const { return built().m_TFSystemIFTTTEditPhone; }
    QLabel *LblSystemIFTTTEditEmail() const { return built().m_LblSystemIFTTTEditEmail; }
    QLineEdit *TFSystemIFTTTEditEmail() const { return built().m_TFSystemIFTTTEditEmail; }
    // The form on panel 8 has no counterpart to this check box, so code that serves both IFTTT
    // forms needs a separate path for it.
    QCheckBox *CBSystemIFTTTEditTrace() const { return built().m_CBSystemIFTTTEditTrace; }
    QLabel *LblSystemIFTTTDescription() const { return built().m_LblSystemIFTTTDescription; }

    // IFTTT form for firmware 5 and later (Y007, panel 8)
    QLabel *LblSystemIFTTTEditPhoneV500() const { return built().m_LblSystemIFTTTEditPhoneV500; }
    // A different widget from TFSystemIFTTTEditPhone on panel 7. The two hold their text
    // independently, so code has to pick the one that matches the firmware: a device on firmware 4
    // uses the panel 7 field, one on firmware 5 uses this one.
    QLineEdit *TFSystemIFTTTEditPhoneV500() const { return built().m_TFSystemIFTTTEditPhoneV500; }
    QLabel *LblSystemIFTTTEditTagV500() const { return built().m_LblSystemIFTTTEditTagV500; }
    QLineEdit *TFSystemIFTTTEditTagV500() const { return built().m_TFSystemIFTTTEditTagV500; }
    QLabel *LblSystemIFTTTEditEmailSenderV500() const { return built().m_LblSystemIFTTTEditEmailSenderV500; }
    QLabel *LblSystemIFTTTEditEmailCCV500() const { return built().m_LblSystemIFTTTEditEmailCCV500; }
    // Sender and CC are two fields where the panel 7 form has the single TFSystemIFTTTEditEmail,
    // so one list of fields cannot serve to read both forms.
    QLineEdit *TFSystemIFTTTEditEmailSenderV500() const { return built().m_TFSystemIFTTTEditEmailSenderV500; }
    QLineEdit *TFSystemIFTTTEditEmailCCV500() const { return built().m_TFSystemIFTTTEditEmailCCV500; }
    QLabel *LblSystemIFTTTDescriptionV500() const { return built().m_LblSystemIFTTTDescriptionV500; }
    // The v is lower-case here, in the matching handlers and in the member, while the other names
    // of this form end in V500. Names put together by pattern would miss this field.
    QLineEdit *TFSystemIFTTTEditIDv500() const { return built().m_TFSystemIFTTTEditIDv500; }

    // List pane
    platform::ImageCanvas *CanvasGroupsSystems(int index) const { return built().m_CanvasGroupsSystems.at(index); }
    // The name has no type prefix, and the handlers follow it as it stands:
    // SystemListbox_CellClick, SystemListbox_KeyDown and so on.
    platform::ListBox *SystemListbox() const { return built().m_SystemListbox; }
    // No handler is declared for this label. LblGroupSystemPrompt1 in the heading differs from it
    // by the final 1 alone and does have an open handler.
    QLabel *LblGroupSystemPrompt() const { return built().m_LblGroupSystemPrompt; }
    // The index counts within this set. CanvasEditSystem(0) and CanvasGroupsSystems(0) are looked
    // up in different sets, so an index found for one canvas means nothing in the other set.
    platform::ImageCanvas *CanvasEditSystem(int index) const { return built().m_CanvasEditSystem.at(index); }

    // Heading
    platform::ImageCanvas *CanvasSystemIcon(int index) const { return built().m_CanvasSystemIcon.at(index); }
    QLabel *LblGroupSystemPrompt1() const { return built().m_LblGroupSystemPrompt1; }
    // Neither this label nor the CanvasSystemIcon set has a handler here, so they give the page no
    // events to answer. Whatever they show has to be set by other code through the accessors.
    QLabel *LblSystemIndex() const { return built().m_LblSystemIndex; }

    // Event handlers

    // Record forms; panel 0 stays empty
    virtual void PagePanelSystem_Change(platform::PagePanel *control);

    // Device form (Y001, panel 1)
    virtual bool TFSystemDeviceEditWebID_KeyDown(QLineEdit *control, const QString &key);
    // First half of a menu exchange: base is the menu to which entries can be added, and the entry
    // chosen comes to the matching _ContextualMenuAction as hitItem. The two overrides have to
    // agree on how an entry is recognised, or a chosen entry goes unanswered.
    virtual bool TFSystemDeviceEditWebID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemDeviceEditWebID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    // Open events come from OpenSystemPageControls, and the page is built once, so this is a place
    // for one-time setup. Work that has to be repeated whenever the page is shown again does not
    // belong in an _Open handler.
    virtual void TFSystemDeviceEditWebID_Open(QLineEdit *control);
    virtual void LblSystemDeviceEditName_Open(QLabel *control);
    // The key arrives as a QString and not as a Qt key code, so it is compared with text. The bool
    // goes back to the code that raised the event, so an override has to return a value on every
    // path.
    virtual bool TFSystemDeviceEditName_KeyDown(QLineEdit *control, const QString &key);
    // Neither the old nor the new text is passed. The handler reads the current text from control
    // and has to keep the previous value itself if it needs to compare.
    virtual void TFSystemDeviceEditName_TextChange(QLineEdit *control);
    virtual bool TFSystemDeviceEditName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    // The entry comes as the QAction itself. Recognising it by data stored in the action is
    // sturdier than by its caption, which stops matching as soon as the wording or the language of
    // the menu changes.
    virtual bool TFSystemDeviceEditName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemDeviceEditName_Open(QLineEdit *control);
    // Fields with this event also have a TextChange handler. Work can thus be divided: quick
    // reactions to each edit there, and checks that need the finished value here.
    virtual void TFSystemDeviceEditName_LostFocus(QLineEdit *control);
    virtual void LblSystemDeviceEditPhone_Open(QLabel *control);
    virtual bool TFSystemDeviceEditPhone_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemDeviceEditPhone_TextChange(QLineEdit *control);
    virtual void TFSystemDeviceEditPhone_LostFocus(QLineEdit *control);
    virtual bool TFSystemDeviceEditPhone_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemDeviceEditPhone_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemDeviceEditPhone_Open(QLineEdit *control);
    virtual void LblSystemDeviceEditClock_Open(QLabel *control);
    virtual void ComboSystemDeviceEditClock_Open(QComboBox *control);
    // The selection is not passed and has to be read from control. QComboBox reports a current
    // index of -1 when nothing is selected, as in an empty box, so -1 must not be used to index a
    // table.
    virtual void ComboSystemDeviceEditClock_Change(QComboBox *control);
    // The combo boxes have a GotFocus handler but no LostFocus one, while for the text fields it
    // is the other way round. A combo box's value therefore has to be taken up in _Change, as
    // leaving it is not reported.
    virtual void ComboSystemDeviceEditClock_GotFocus(QComboBox *control);
    virtual void LblSystemDeviceEditEmail_Open(QLabel *control);
    virtual void TFSystemDeviceEditEmail_Open(QLineEdit *control);
    virtual void TFSystemDeviceEditEmail_TextChange(QLineEdit *control);
    virtual bool TFSystemDeviceEditEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemDeviceEditEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemDeviceEditEmail_LostFocus(QLineEdit *control);
    virtual bool TFSystemDeviceEditEmail_KeyDown(QLineEdit *control, const QString &key);
    virtual void LblSystemDeviceEditPassword_Open(QLabel *control);
    virtual void TFSystemDeviceEditPassword_TextChange(QLineEdit *control);
    virtual bool TFSystemDeviceEditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemDeviceEditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemDeviceEditPassword_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemDeviceEditPassword_Open(QLineEdit *control);
    virtual void TFSystemDeviceEditPassword_LostFocus(QLineEdit *control);
    virtual void LblSystemDeviceEditWebID_Open(QLabel *control);
    virtual void LblSystemDeviceDescription_Open(QLabel *control);
    virtual bool TFSystemDeviceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemDeviceEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemDeviceEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemDeviceEditID_Open(QLineEdit *control);

    // APN form (Y002, panel 2)
    virtual void LblSystemApnEdit_Open(QLabel *control);
    virtual void TFSystemApnEdit_Open(QLineEdit *control);
    // The field is not part of a set, so control is the same widget that TFSystemApnEdit()
    // returns. The argument becomes useful when several overrides pass it on to one shared helper.
    virtual void TFSystemApnEdit_TextChange(QLineEdit *control);
    virtual bool TFSystemApnEdit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemApnEdit_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemApnEdit_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemApnEdit_LostFocus(QLineEdit *control);
    // The labels of the forms have an open handler and no others, so a click on one does not reach
    // the page. LblSystemTwitterDescription is the exception.
    virtual void LblSystemApnEditUser_Open(QLabel *control);
    virtual void TFSystemApnEditUser_TextChange(QLineEdit *control);
    virtual bool TFSystemApnEditUser_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemApnEditUser_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemApnEditUser_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemApnEditUser_Open(QLineEdit *control);
    virtual void TFSystemApnEditUser_LostFocus(QLineEdit *control);
    virtual void LblSystemApnEditPassword_Open(QLabel *control);
    virtual void TFSystemApnEditPassword_TextChange(QLineEdit *control);
    virtual bool TFSystemApnEditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemApnEditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemApnEditPassword_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemApnEditPassword_Open(QLineEdit *control);
    virtual void TFSystemApnEditPassword_LostFocus(QLineEdit *control);
    virtual void LblSystemAPNDescription_Open(QLabel *control);
    virtual bool TFSystemApnEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemApnEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemApnEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemApnEditID_Open(QLineEdit *control);

    // SMTP form (Y003, panel 3)
    virtual void LblSystemSmtpEdit_Open(QLabel *control);
    virtual void TFSystemSmtpEdit_Open(QLineEdit *control);
    virtual void TFSystemSmtpEdit_TextChange(QLineEdit *control);
    virtual bool TFSystemSmtpEdit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemSmtpEdit_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemSmtpEdit_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemSmtpEdit_LostFocus(QLineEdit *control);
    virtual void LblSystemSmtpEditPort_Open(QLabel *control);
    // The port fields of the SMTP and POP3 forms have no KeyDown handler, unlike the other text
    // fields of those forms. Single keys are not offered to the page, so a digits-only rule has to
    // work on the text in _TextChange or _LostFocus.
    virtual bool TFSystemSmtpEditPort_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual void TFSystemSmtpEditPort_TextChange(QLineEdit *control);
    virtual bool TFSystemSmtpEditPort_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemSmtpEditPort_Open(QLineEdit *control);
    virtual void TFSystemSmtpEditPort_LostFocus(QLineEdit *control);
    virtual void LblSystemSmtpEditUser_Open(QLabel *control);
    virtual void TFSystemSmtpEditUser_TextChange(QLineEdit *control);
    virtual bool TFSystemSmtpEditUser_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemSmtpEditUser_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemSmtpEditUser_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemSmtpEditUser_Open(QLineEdit *control);
    virtual void TFSystemSmtpEditUser_LostFocus(QLineEdit *control);
    virtual void LblSystemSmtpEditPassword_Open(QLabel *control);
    virtual void TFSystemSmtpEditPassword_TextChange(QLineEdit *control);
    virtual bool TFSystemSmtpEditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemSmtpEditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemSmtpEditPassword_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemSmtpEditPassword_Open(QLineEdit *control);
    virtual void TFSystemSmtpEditPassword_LostFocus(QLineEdit *control);
    virtual void LblSystemSmtpDescription_Open(QLabel *control);
    virtual bool TFSystemSmtpEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemSmtpEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemSmtpEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemSmtpEditID_Open(QLineEdit *control);

    // POP3 form (Y004, panel 4)
    virtual void LblSystemPop3Edit_Open(QLabel *control);
    virtual void TFSystemPop3Edit_Open(QLineEdit *control);
    virtual void TFSystemPop3Edit_TextChange(QLineEdit *control);
    virtual bool TFSystemPop3Edit_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemPop3Edit_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemPop3Edit_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemPop3Edit_LostFocus(QLineEdit *control);
    virtual void LblSystemPop3EditPort_Open(QLabel *control);
    virtual bool TFSystemPop3EditPort_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    // The port may be half typed when this runs. Entering 110 digit by digit passes through 1 and
    // 11 first, so a range check here has to put up with unfinished values or be left to
    // TFSystemPop3EditPort_LostFocus.
    virtual void TFSystemPop3EditPort_TextChange(QLineEdit *control);
    virtual bool TFSystemPop3EditPort_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemPop3EditPort_Open(QLineEdit *control);
    virtual void TFSystemPop3EditPort_LostFocus(QLineEdit *control);
    virtual void LblSystemPop3EditUser_Open(QLabel *control);
    virtual bool TFSystemPop3EditUser_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemPop3EditUser_TextChange(QLineEdit *control);
    virtual bool TFSystemPop3EditUser_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemPop3EditUser_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemPop3EditUser_Open(QLineEdit *control);
    virtual void TFSystemPop3EditUser_LostFocus(QLineEdit *control);
    virtual void LblSystemPop3EditPassword_Open(QLabel *control);
    virtual void LblSystemPop3EditTime_Open(QLabel *control);
    // One handler serves the whole set, so a change in member 0 and one in member 1 both arrive
    // here. Take the member from pages::IndexOf(control); reading a fixed index would treat a
    // change in one box as a change in another.
    virtual void ComboSystemPop3EditTime_Change(QComboBox *control);
    // Comes for the members of the set one by one. Fill or preset the box passed as control, since
    // members later in the order of creation have not had their open event yet.
    virtual void ComboSystemPop3EditTime_Open(QComboBox *control);
    virtual void ComboSystemPop3EditTime_GotFocus(QComboBox *control);
    virtual void LblSystemPop3Description_Open(QLabel *control);
    virtual bool TFSystemPop3EditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemPop3EditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemPop3EditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemPop3EditID_Open(QLineEdit *control);
    virtual bool TFSystemPop3EditPassword_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemPop3EditPassword_TextChange(QLineEdit *control);
    virtual bool TFSystemPop3EditPassword_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemPop3EditPassword_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemPop3EditPassword_Open(QLineEdit *control);
    virtual void TFSystemPop3EditPassword_LostFocus(QLineEdit *control);

    // Remote trace form (Y005, panel 5)
    virtual void CBSystemRemoteTraceEN_Action(QCheckBox *control);
    virtual void CBSystemRemoteTraceEN_Open(QCheckBox *control);
    virtual void LblSystemRemoteTraceDescription_Open(QLabel *control);
    virtual bool TFSystemRemoteTraceEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemRemoteTraceEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemRemoteTraceEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemRemoteTraceEditID_Open(QLineEdit *control);

    // Twitter form (Y006, panel 6)
    virtual void LblSystemTwitterEditAccount_Open(QLabel *control);
    virtual bool TFSystemTwitterEditAccount_KeyDown(QLineEdit *control, const QString &key);
    virtual bool TFSystemTwitterEditAccount_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemTwitterEditAccount_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemTwitterEditAccount_Open(QLineEdit *control);
    virtual void TFSystemTwitterEditAccount_TextChange(QLineEdit *control);
    virtual void TFSystemTwitterEditAccount_LostFocus(QLineEdit *control);
    virtual void LblSystemTwitterEditShortCode_Open(QLabel *control);
    virtual bool TFSystemTwitterEditShortCode_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemTwitterEditShortCode_TextChange(QLineEdit *control);
    virtual bool TFSystemTwitterEditShortCode_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemTwitterEditShortCode_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemTwitterEditShortCode_Open(QLineEdit *control);
    virtual void TFSystemTwitterEditShortCode_LostFocus(QLineEdit *control);
    // Works as a pair with ButtonSystemTwitterRegistration_MouseExit: a change of look or pointer
    // made here has to be undone there, or it stays after the pointer has left the button.
    virtual void ButtonSystemTwitterRegistration_MouseEnter(QPushButton *control);
    // Receives the button and nothing else. An account name or short code that the action needs
    // has to be fetched through the form's accessors, and either field may be empty at that
    // moment.
    virtual void ButtonSystemTwitterRegistration_Action(QPushButton *control);
    virtual void ButtonSystemTwitterRegistration_MouseExit(QPushButton *control);
    // The keyboard can give the button focus without the pointer being near it, so this may come
    // without a MouseEnter before it and must not rely on what that handler sets up.
    virtual void ButtonSystemTwitterRegistration_GotFocus(QPushButton *control);
    virtual void ButtonSystemTwitterRegistration_Open(QPushButton *control);
    // The one label that answers the pointer, so it can act as something to click. There is no
    // MouseUp handler for it, so an action on the label has to be started by the press.
    virtual bool LblSystemTwitterDescription_MouseDown(QLabel *control, int x, int y);
    virtual void LblSystemTwitterDescription_MouseEnter(QLabel *control);
    virtual void LblSystemTwitterDescription_MouseExit(QLabel *control);
    virtual void LblSystemTwitterDescription_Open(QLabel *control);
    virtual bool TFSystemTwitterEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemTwitterEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemTwitterEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemTwitterEditID_Open(QLineEdit *control);
    virtual bool TFSystemTwitterEditUserName_KeyDown(QLineEdit *control, const QString &key);
    virtual bool TFSystemTwitterEditUserName_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemTwitterEditUserName_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemTwitterEditUserName_Open(QLineEdit *control);

    // IFTTT form below firmware 5 (Y007, panel 7)
    virtual bool TFSystemIFTTTEditID_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditID_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemIFTTTEditID_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemIFTTTEditID_Open(QLineEdit *control);
    virtual void LblSystemIFTTTEditPhone_Open(QLabel *control);
    virtual bool TFSystemIFTTTEditPhone_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemIFTTTEditPhone_TextChange(QLineEdit *control);
    virtual void TFSystemIFTTTEditPhone_LostFocus(QLineEdit *control);
    virtual bool TFSystemIFTTTEditPhone_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditPhone_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemIFTTTEditPhone_Open(QLineEdit *control);
    virtual void LblSystemIFTTTEditEmail_Open(QLabel *control);
    virtual void TFSystemIFTTTEditEmail_Open(QLineEdit *control);
    virtual void TFSystemIFTTTEditEmail_TextChange(QLineEdit *control);
    virtual bool TFSystemIFTTTEditEmail_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditEmail_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemIFTTTEditEmail_LostFocus(QLineEdit *control);
    virtual bool TFSystemIFTTTEditEmail_KeyDown(QLineEdit *control, const QString &key);
    // The new state is not passed; isChecked() on control gives it.
    virtual void CBSystemIFTTTEditTrace_Action(QCheckBox *control);
    virtual void CBSystemIFTTTEditTrace_Open(QCheckBox *control);
    virtual void LblSystemIFTTTDescription_Open(QLabel *control);

    // IFTTT form for firmware 5 and later (Y007, panel 8)
    virtual void LblSystemIFTTTEditPhoneV500_Open(QLabel *control);
    // The V500 handlers are virtual functions of their own. Overriding
    // TFSystemIFTTTEditPhone_KeyDown leaves this field untouched, so a rule for phone input that
    // is meant for both IFTTT forms has to be called from both overrides.
    virtual bool TFSystemIFTTTEditPhoneV500_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemIFTTTEditPhoneV500_TextChange(QLineEdit *control);
    virtual void TFSystemIFTTTEditPhoneV500_LostFocus(QLineEdit *control);
    virtual bool TFSystemIFTTTEditPhoneV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditPhoneV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemIFTTTEditPhoneV500_Open(QLineEdit *control);
    virtual void LblSystemIFTTTEditTagV500_Open(QLabel *control);
    virtual void TFSystemIFTTTEditTagV500_Open(QLineEdit *control);
    // The panel 7 form has no tag field, so there is no older handler whose rules this one has to
    // match.
    virtual void TFSystemIFTTTEditTagV500_TextChange(QLineEdit *control);
    virtual bool TFSystemIFTTTEditTagV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditTagV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemIFTTTEditTagV500_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemIFTTTEditTagV500_LostFocus(QLineEdit *control);
    virtual void LblSystemIFTTTEditEmailSenderV500_Open(QLabel *control);
    virtual void LblSystemIFTTTEditEmailCCV500_Open(QLabel *control);
    virtual void TFSystemIFTTTEditEmailSenderV500_Open(QLineEdit *control);
    virtual void TFSystemIFTTTEditEmailSenderV500_TextChange(QLineEdit *control);
    virtual bool TFSystemIFTTTEditEmailSenderV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditEmailSenderV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    // Sender and CC report losing focus separately. A check that covers both addresses has to
    // fetch the other one through its accessor, and has to allow for the user not having filled it
    // in yet.
    virtual void TFSystemIFTTTEditEmailSenderV500_LostFocus(QLineEdit *control);
    virtual bool TFSystemIFTTTEditEmailSenderV500_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemIFTTTEditEmailCCV500_Open(QLineEdit *control);
    virtual void TFSystemIFTTTEditEmailCCV500_TextChange(QLineEdit *control);
    virtual bool TFSystemIFTTTEditEmailCCV500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    virtual bool TFSystemIFTTTEditEmailCCV500_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual void TFSystemIFTTTEditEmailCCV500_LostFocus(QLineEdit *control);
    virtual bool TFSystemIFTTTEditEmailCCV500_KeyDown(QLineEdit *control, const QString &key);
    virtual void LblSystemIFTTTDescriptionV500_Open(QLabel *control);
    virtual bool TFSystemIFTTTEditIDv500_ConstructContextualMenu(QLineEdit *control, QMenu *base, int x, int y);
    // An override has to repeat the lower-case v. Spelled with V500 and without the override
    // keyword, it would compile as an unrelated function, and the event would go on reaching the
    // version declared here.
    virtual bool TFSystemIFTTTEditIDv500_ContextualMenuAction(QLineEdit *control, QAction *hitItem);
    virtual bool TFSystemIFTTTEditIDv500_KeyDown(QLineEdit *control, const QString &key);
    virtual void TFSystemIFTTTEditIDv500_Open(QLineEdit *control);

    // List pane
    virtual void CanvasGroupsSystems_MouseUp(platform::ImageCanvas *control, int x, int y);
    // The pointer can leave a canvas without a click, so a highlight set in _MouseEnter has to be
    // cleared here and not just in _MouseUp. The handler serves the whole set;
    // pages::IndexOf(control) tells which canvas was left.
    virtual void CanvasGroupsSystems_MouseExit(platform::ImageCanvas *control);
    // Press and release are separate calls, and the release handler returns nothing. A pressed
    // look drawn here lasts until another handler redraws the canvas.
    virtual bool CanvasGroupsSystems_MouseDown(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasGroupsSystems_MouseEnter(platform::ImageCanvas *control);
    // Draw with g during the call and do not keep the pointer, since the painter belongs to the
    // painting under way. QPainter keeps its pen, brush and font until they are changed, so save()
    // and restore() stop one cell's settings from reaching what is drawn next.
    virtual bool SystemListbox_CellBackgroundPaint(platform::ListBox *control, QPainter *g, int row, int column);
    // Gets x and y in addition to the cell, which the background event does not. Text and
    // background are answered separately, each with its own result, so an override can take over
    // one and leave the other alone.
    virtual bool SystemListbox_CellTextPaint(platform::ListBox *control, QPainter *g, int row, int column, int x, int y);
    // Row and column come ready to use, whereas SystemListbox_MouseDown gets a position alone.
    // Work tied to a particular record is simpler to do here.
    virtual bool SystemListbox_CellClick(platform::ListBox *control, int row, int column, int x, int y);
    // The list box is the only control of the page with a KeyUp handler. It returns nothing, so
    // unlike SystemListbox_KeyDown it has no answer to give to the code that raised the event.
    virtual void SystemListbox_KeyUp(platform::ListBox *control, const QString &key);
    virtual bool SystemListbox_KeyDown(platform::ListBox *control, const QString &key);
    virtual bool SystemListbox_MouseDown(platform::ListBox *control, int x, int y);
    virtual void SystemListbox_MouseUp(platform::ListBox *control, int x, int y);
    virtual void CanvasEditSystem_MouseUp(platform::ImageCanvas *control, int x, int y);
    virtual void CanvasEditSystem_MouseExit(platform::ImageCanvas *control);
    virtual void CanvasEditSystem_MouseEnter(platform::ImageCanvas *control);
    // CanvasEditSystem has the same four pointer events as CanvasGroupsSystems but its own
    // handlers, so a change to the way one set reacts does not carry over to the other.
    virtual bool CanvasEditSystem_MouseDown(platform::ImageCanvas *control, int x, int y);

    // Heading
    virtual void LblGroupSystemPrompt1_Open(QLabel *control);

protected:
    // Protected, so a SystemPage exists only as part of a derived object. The constructor creates
    // no controls and leaves the pointers null. Creating them here would be too early for
    // handlers: virtual calls made during base construction do not reach the derived overrides.
    SystemPage() = default;
    // Protected, so outside code cannot delete an object through a SystemPage pointer. The widgets
    // held by raw pointer are not deleted here. A handler called while this destructor runs would
    // resolve to SystemPage's own version, because the derived part is already gone.
    virtual ~SystemPage() = default;

    // Builds the page's controls and opens them, once, on first need.
    pages::DeferredBuild SystemPageBuild;

    // Creates the page's controls on its panel of the page area and routes
    // their events.
    void CreateSystemPageControls(QWidget *page);
    // Runs the open events of the page's controls, in the order of creation;
    // once every control of the window exists.
    void OpenSystemPageControls();

private:
    // The gate in front of the accessors: it makes sure of the build first and then returns the
    // object, so an accessor can build and read in one expression. A new accessor has to go
    // through it as well, or it may return the initial nullptr. As the method is const, it cannot
    // call the non-const CreateSystemPageControls itself and leaves that to SystemPageBuild.
    const SystemPage &built() const
    {
        // Runs on every accessor call, so it has to stay cheap once the page exists. An _Open
        // handler that uses an accessor comes through here again during the build, so a change to
        // Ensure must not let such a nested call start a second one.
        SystemPageBuild.Ensure();
        return *this;
    }

    // Declared ahead of the control members, so it is constructed before them and destroyed after
    // them. Moving it below them would reverse both.
    pages::ControlEvents m_events;
    // The pointers start as nullptr. A method of this class that reads one directly skips the
    // check in built() and can meet that null. A new control needs a member here, an accessor, its
    // creation in CreateSystemPageControls and a handler for each event it should answer.
    platform::PagePanel *m_PagePanelSystem = nullptr;
    QLineEdit *m_TFSystemDeviceEditWebID = nullptr;
    QLabel *m_LblSystemDeviceEditName = nullptr;
    QLineEdit *m_TFSystemDeviceEditName = nullptr;
    QLabel *m_LblSystemDeviceEditPhone = nullptr;
    QLineEdit *m_TFSystemDeviceEditPhone = nullptr;
    QLabel *m_LblSystemDeviceEditClock = nullptr;
    QComboBox *m_ComboSystemDeviceEditClock = nullptr;
    QLabel *m_LblSystemDeviceEditEmail = nullptr;
    QLineEdit *m_TFSystemDeviceEditEmail = nullptr;
    QLabel *m_LblSystemDeviceEditPassword = nullptr;
    QLineEdit *m_TFSystemDeviceEditPassword = nullptr;
    QLabel *m_LblSystemDeviceEditWebID = nullptr;
    QLabel *m_LblSystemDeviceDescription = nullptr;
    QLineEdit *m_TFSystemDeviceEditID = nullptr;
    QLabel *m_LblSystemApnEdit = nullptr;
    QLineEdit *m_TFSystemApnEdit = nullptr;
    QLabel *m_LblSystemApnEditUser = nullptr;
    QLineEdit *m_TFSystemApnEditUser = nullptr;
    QLabel *m_LblSystemApnEditPassword = nullptr;
    QLineEdit *m_TFSystemApnEditPassword = nullptr;
    QLabel *m_LblSystemAPNDescription = nullptr;
    QLineEdit *m_TFSystemApnEditID = nullptr;
    QLabel *m_LblSystemSmtpEdit = nullptr;
    QLineEdit *m_TFSystemSmtpEdit = nullptr;
    QLabel *m_LblSystemSmtpEditPort = nullptr;
    QLineEdit *m_TFSystemSmtpEditPort = nullptr;
    QLabel *m_LblSystemSmtpEditUser = nullptr;
    QLineEdit *m_TFSystemSmtpEditUser = nullptr;
    QLabel *m_LblSystemSmtpEditPassword = nullptr;
    QLineEdit *m_TFSystemSmtpEditPassword = nullptr;
    QLabel *m_LblSystemSmtpDescription = nullptr;
    QLineEdit *m_TFSystemSmtpEditID = nullptr;
    QLabel *m_LblSystemPop3Edit = nullptr;
    QLineEdit *m_TFSystemPop3Edit = nullptr;
    QLabel *m_LblSystemPop3EditPort = nullptr;
    QLineEdit *m_TFSystemPop3EditPort = nullptr;
    QLabel *m_LblSystemPop3EditUser = nullptr;
    QLineEdit *m_TFSystemPop3EditUser = nullptr;
    QLabel *m_LblSystemPop3EditPassword = nullptr;
    QLabel *m_LblSystemPop3EditTime = nullptr;
    // A set is a member object and not a pointer, so it has no nullptr initialiser. A missing
    // control shows up per index, as the nullptr that at() gives.
    pages::ControlSet<QComboBox> m_ComboSystemPop3EditTime;
    QLabel *m_LblSystemPop3Description = nullptr;
    QLineEdit *m_TFSystemPop3EditID = nullptr;
    QLineEdit *m_TFSystemPop3EditPassword = nullptr;
    QCheckBox *m_CBSystemRemoteTraceEN = nullptr;
    QLabel *m_LblSystemRemoteTraceDescription = nullptr;
    QLineEdit *m_TFSystemRemoteTraceEditID = nullptr;
    QLabel *m_LblSystemTwitterEditAccount = nullptr;
    QLineEdit *m_TFSystemTwitterEditAccount = nullptr;
    QLabel *m_LblSystemTwitterEditShortCode = nullptr;
    QLineEdit *m_TFSystemTwitterEditShortCode = nullptr;
    QPushButton *m_ButtonSystemTwitterRegistration = nullptr;
    QLabel *m_LblSystemTwitterDescription = nullptr;
    QLineEdit *m_TFSystemTwitterEditID = nullptr;
    QLineEdit *m_TFSystemTwitterEditUserName = nullptr;
    QLineEdit *m_TFSystemIFTTTEditID = nullptr;
    QLabel *m_LblSystemIFTTTEditPhone = nullptr;
    QLineEdit *m_TFSystemIFTTTEditPhone = nullptr;
    QLabel *m_LblSystemIFTTTEditEmail = nullptr;
    QLineEdit *m_TFSystemIFTTTEditEmail = nullptr;
    QCheckBox *m_CBSystemIFTTTEditTrace = nullptr;
    QLabel *m_LblSystemIFTTTDescription = nullptr;
    // The members from here to m_TFSystemIFTTTEditIDv500 belong to the second IFTTT form. Both
    // forms have members of their own side by side, so testing these pointers does not tell which
    // form applies; that depends on the firmware.
    QLabel *m_LblSystemIFTTTEditPhoneV500 = nullptr;
    QLineEdit *m_TFSystemIFTTTEditPhoneV500 = nullptr;
    QLabel *m_LblSystemIFTTTEditTagV500 = nullptr;
    QLineEdit *m_TFSystemIFTTTEditTagV500 = nullptr;
    QLabel *m_LblSystemIFTTTEditEmailSenderV500 = nullptr;
    QLabel *m_LblSystemIFTTTEditEmailCCV500 = nullptr;
    QLineEdit *m_TFSystemIFTTTEditEmailSenderV500 = nullptr;
    QLineEdit *m_TFSystemIFTTTEditEmailCCV500 = nullptr;
    QLabel *m_LblSystemIFTTTDescriptionV500 = nullptr;
    QLineEdit *m_TFSystemIFTTTEditIDv500 = nullptr;
    pages::ControlSet<platform::ImageCanvas> m_CanvasGroupsSystems;
    platform::ListBox *m_SystemListbox = nullptr;
    // Has the same type as m_LblGroupSystemPrompt1 and nearly the same name, so assigning one in
    // place of the other compiles without complaint.
    QLabel *m_LblGroupSystemPrompt = nullptr;
    // The three canvas sets share one type, so the compiler does not notice if they are swapped.
    // The mistake would show at run time, as an accessor that returns a canvas from another part
    // of the page.
    pages::ControlSet<platform::ImageCanvas> m_CanvasEditSystem;
    pages::ControlSet<platform::ImageCanvas> m_CanvasSystemIcon;
    QLabel *m_LblGroupSystemPrompt1 = nullptr;
    QLabel *m_LblSystemIndex = nullptr;
};
