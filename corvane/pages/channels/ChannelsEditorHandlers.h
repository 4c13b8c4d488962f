/*
 * Generates ChannelsPage event handlers from macros, so that a form's source names a control and
 * gets its handlers defined. Each macro joins the control's name to a family suffix such as _Open
 * or _KeyDown, and the body sets a keyed text, clears the field or passes the control on to a
 * ChannelsEditor function. The expansions are ordinary member definitions: they belong at global
 * scope, need a matching declaration in ChannelsPage, and may appear only once per control in the
 * whole program. Macros that define the same suffix therefore exclude each other for one control.
 */
#pragma once

// The handler bodies that the Channels editor's input and counter forms
// share, one line per control and family; only the editor's own sources
// include this.
#include "corvane/pages/channels/ChannelsEditorFamilies.h"
#include "corvane/pages/channels/ChannelsPage.h"
#include "corvane/records/MainModule.h"
#include "corvane/texts/ModuleDynamicConstant.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

// A label's caption, or a popup's help tag, from a keyed text.
#define CHANNELS_CAPTION(Label, Key)                                                                                  \
    void ChannelsPage::Label##_Open(QLabel *control) { control->setText(ModuleDynamicConstant::Key(MainModule::Language)); }
// Defines only the popup's _Open, so it goes together with CHANNELS_POPUP_MARKING, which supplies
// _GotFocus and _Change. CHANNELS_TIME_SET already defines all three, and adding either macro to
// such a set would define a handler twice.
#define CHANNELS_POPUP_TAG(Popup, Key)                                                                                \
    void ChannelsPage::Popup##_Open(QComboBox *control)                                                               \
    {                                                                                                                  \
        control->setToolTip(ModuleDynamicConstant::Key(MainModule::Language));                                        \
    }

// A popup whose real change marks the record edited.
#define CHANNELS_POPUP_MARKING(Popup)                                                                                 \
    void ChannelsPage::Popup##_GotFocus(QComboBox *control) { ChannelsEditor::RememberPopupText(control); }          \
    void ChannelsPage::Popup##_Change(QComboBox *control) { ChannelsEditor::MarkPopupChange(control); }

// A set of three activation-time popups.
#define CHANNELS_TIME_SET(Set)                                                                                        \
    void ChannelsPage::Set##_Open(QComboBox *control) { ChannelsEditor::TimePopupOpen(control, {Set(0), Set(1), Set(2)}); } \
    void ChannelsPage::Set##_Change(QComboBox *control)                                                               \
    {                                                                                                                  \
        ChannelsEditor::TimePopupChange(control, {Set(0), Set(1), Set(2)});                                           \
    }                                                                                                                  \
    void ChannelsPage::Set##_GotFocus(QComboBox *control) { ChannelsEditor::RememberPopupText(control); }

// The families of a text field.
#define CHANNELS_CLEAR_ON_OPEN(Field)                                                                                 \
    void ChannelsPage::Field##_Open(QLineEdit *control) { control->clear(); }
// Marks on each text change while the field is enabled, without comparing texts, so a text typed
// and then restored still counts as an edit.
#define CHANNELS_EDIT_MARKING(Field)                                                                                  \
    void ChannelsPage::Field##_TextChange(QLineEdit *control) { ChannelsEditor::MarkWhenEnabled(control); }
// The focusing argument is put into the call as written, so the user of the macro gives the full
// name, such as ChannelsEditor::Paste::LeavesFocus. Both menu handlers come from one macro because
// the items that ConstructMenu adds need MenuAction to carry them out.
#define CHANNELS_MENU(Field, focusing)                                                                                \
    bool ChannelsPage::Field##_ConstructContextualMenu(QLineEdit *control, QMenu *base, int, int)                     \
    {                                                                                                                  \
        return ChannelsEditor::ConstructMenu(control, base);                                                          \
    }                                                                                                                  \
    bool ChannelsPage::Field##_ContextualMenuAction(QLineEdit *control, QAction *chosen)                              \
    {                                                                                                                  \
        return ChannelsEditor::MenuAction(control, chosen, focusing);                                                 \
    }
// Defines the same _KeyDown as CHANNELS_NUMERIC_KEYS, so a field takes one of the two. A numeric
// field cannot use CHANNELS_TEXT_FIELD, which includes this one, and is put together from the
// single macros.
#define CHANNELS_TEXT_KEYS(Field)                                                                                     \
    bool ChannelsPage::Field##_KeyDown(QLineEdit *, const QString &key) { return ChannelsEditor::RefuseTextKey(key); }
// The field itself is not passed on, only the key. A threshold cannot use this filter, because
// RefuseThresholdKey also needs the text, the selection and the typing limit.
#define CHANNELS_NUMERIC_KEYS(Field)                                                                                  \
    bool ChannelsPage::Field##_KeyDown(QLineEdit *, const QString &key) { return ChannelsEditor::RefuseNumericKey(key); }
// Takes up the field's only _LostFocus. A field checked against a range on leaving needs its own
// handler that calls CheckThresholdOnLeaving with its bounds, in place of this macro.
#define CHANNELS_CLEAN_UP(Field)                                                                                      \
    void ChannelsPage::Field##_LostFocus(QLineEdit *control) { ChannelsEditor::CleanUp(control); }

// A name or trace field: all six families.
#define CHANNELS_TEXT_FIELD(Field, focusing)                                                                          \
    CHANNELS_CLEAR_ON_OPEN(Field)                                                                                     \
    CHANNELS_EDIT_MARKING(Field)                                                                                      \
    CHANNELS_MENU(Field, focusing)                                                                                    \
    CHANNELS_TEXT_KEYS(Field)                                                                                         \
    CHANNELS_CLEAN_UP(Field)
