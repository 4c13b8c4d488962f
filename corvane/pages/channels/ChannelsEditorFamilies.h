#pragma once

#include "corvane/pages/channels/ChannelsLists.h"
#include "corvane/pages/common/FieldBehaviours.h"

#include <QString>

#include <initializer_list>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QWidget;

// The behaviours that the controls of every Channels form share; each
// handler of such a control hands its control to one of these, so that what
// a handler does differently stands in the handler itself.
namespace ChannelsEditor {

// The edit marks every page's editor shares: a changed field of the shown
// record marks it edited while the control is enabled; a popup remembers its
// text on focus and marks the record when its choice then differs.
inline void MarkWhenEnabled(const QWidget *control) { fields::MarkIfEnabled(control); }
using fields::MarkPopupChange;
using fields::RememberPopupText;

// The Cut, Copy and Paste menu of an enabled field; a disabled field shows
// no menu.
bool ConstructMenu(QLineEdit *field, QMenu *base);
// Where the focus goes after a paste through a field's menu: into the field
// (a name, a threshold), or nowhere (a trace: the field that has the focus
// keeps it and is not left, so its check on leaving does not run).
enum class Paste { TakesFocus, LeavesFocus };
// Carries out the chosen item.
bool MenuAction(QLineEdit *field, QAction *chosen, Paste paste);

// The menu of a field the user reads but never types into (a unit, a record
// ID): Copy of the selected text only, and no menu while disabled.
bool ConstructCopyMenu(QLineEdit *field, QMenu *base);
bool CopyAction(QLineEdit *field, const QAction *chosen);

// Whether the typed key is refused, by the text or the numeric filter.
bool RefuseTextKey(const QString &key);
bool RefuseNumericKey(const QString &key);
// A threshold's key filter: editing keys and digits up to the field's
// typing limit, and a "-" where minusAllowed and it stays the text's first
// and only one (the text it leaves: before the selection, "-", after it).
bool RefuseThresholdKey(const QLineEdit *field, const QString &key, bool minusAllowed);

// A value refused as its field is left: beep, the whole text selected and
// the focus back in the field. A field that loses the focus to that refusal
// is not refused in turn, so that two refused fields cannot take the focus
// from each other without end.
void RefuseOnLeaving(QWidget *field);

// Leaving a threshold: only its digits and a leading "-" stay; a text then
// left that is not a whole number within low to high is refused on leaving
// (an empty one passes). The text is never clamped or cleared.
void CheckThresholdOnLeaving(QLineEdit *field, int low, int high);

// Leaving a field: its control characters go (the text is set again only
// when one went, so that the caret and the selection stay otherwise).
void CleanUp(QLineEdit *field);

// A field's length limit (0 none) that holds for typing alone, checked by
// the field's key filter: a text the program puts in is never cut, and a
// paste takes no more than the limit leaves room for.
void SetTypingLimit(QLineEdit *field, int limit);
int TypingLimit(const QLineEdit *field);

// Enables or disables the controls, in their order.
void SetEnabled(std::initializer_list<QWidget *> controls, bool enabled);

// The captions of an enable radio pair: DISABLE and the kind's own word.
void EnableCaptions(QRadioButton *disable, QRadioButton *second, const QString &secondCaption);

// The activation-time popups of one form: a member's rows when it opens,
// and on a change of hours or minutes the " 00 s" row of the seconds popup
// kept in step, then the change marked.
void TimePopupOpen(QComboBox *popup, const ChannelsLists::TimePopups &set);
void TimePopupChange(QComboBox *popup, const ChannelsLists::TimePopups &set);

} // namespace ChannelsEditor
