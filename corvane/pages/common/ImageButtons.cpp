/*
 * Describes each set of image buttons by a static record and builds the controls from it. A macro
 * makes one class and one record per set, holding the page number, the member table, a membership
 * test and a constructor function. MakeSet walks the table to create and place the canvases, and
 * Member later tells whether a control belongs to the set. The member indexes are the link to the
 * toolbar and group handlers, which choose their action by them.
 */
#include "corvane/pages/common/ImageButtons.h"

#include "corvane/pages/common/ListPaneLayout.h"
#include "corvane/shell/Images.h"

#include <QRect>

namespace imagebuttons {

namespace {

using Members = std::vector<ButtonClass::MemberDesign>;

// The two group buttons of a list pane: the page-wide action, the QR code.
Members GroupMembers() { return {{1, 10, Default_N, true}, {2, 60, Qr_N, true}}; }

// Delete, clone and confirm of the pages of numbered records.
Members NumberedEditMembers() { return {{1, 220, Delete_N, true}, {2, 170, Clone_N, true}, {3, 270, Ok_N, true}}; }

// Restore and confirm of the pages of fixed records; the restore button
// shows the delete faces.
Members FixedEditMembers() { return {{1, 220, Delete_N, true}, {2, 270, Ok_N, true}}; }

} // namespace

// The membership test must precede the cast, since static_cast checks nothing itself. A null
// control fails the dynamic_cast inside the test and so comes back as null.
platform::ImageCanvas *ButtonClass::Member(QObject *control) const
{
    return isMember(control) ? static_cast<platform::ImageCanvas *>(control) : nullptr;
}

// The page becomes the Qt parent of each canvas and deletes it with itself; the returned set is a
// way to reach the canvases. Calling this twice for one page would build a second row of buttons
// on top of the first.
pages::ControlSet<platform::ImageCanvas> MakeSet(QWidget *page, const ButtonClass &buttonClass)
{
    const int size = buttonClass.iconSet ? IconSize : ButtonSize;
    const int top = buttonClass.iconSet ? IconTop : ButtonTop;
    // Icons belong to the heading and hold to the right edge like the record ID, whereas buttons
    // hold to the left.
    const int anchors = buttonClass.iconSet ? pages::LockTop | pages::LockRight : pages::LockLeft | pages::LockTop;
    std::vector<platform::ImageCanvas *> members;
    for (const ButtonClass::MemberDesign &design : buttonClass.members) {
        platform::ImageCanvas *member = buttonClass.construct(design.index, page);
        // Members of a set share one object name, so a search by name cannot tell them apart; the
        // index does.
        member->setObjectName(QLatin1String(buttonClass.setName));
        // The table stores a function, so the picture is fetched here, when the control is built,
        // and not when the record is created.
        member->SetBackdrop(design.picture());
        pages::PlaceOnPage(member, QRect(design.left, top, size, size), anchors);
        member->setVisible(design.visible);
        member->setEnabled(true);
        // A click on the button leaves the focus where it was; the press handlers then move it to
        // the record list themselves.
        member->setFocusPolicy(Qt::NoFocus);
        member->setAttribute(Qt::WA_MacShowFocusRect, false);
        member->setToolTip(QString());
        members.push_back(member);
    }
    // The front of an empty vector may not be read, hence the 0. The tables in this file list
    // their indexes in rising order without gaps, so the first one gives the set's lower end.
    const int first = buttonClass.members.empty() ? 0 : buttonClass.members.front().index;
    return pages::ControlSet<platform::ImageCanvas>(first, std::move(members));
}

// A separate class per set is what lets dynamic_cast separate, say, a delete button of one page
// from that of another. The record is a local static, built on the first call and kept until the
// program ends, so references such as EditToolbar's buttons stay valid. Both name strings are made
// from the class name, so renaming a class changes them too. A table written out in an argument
// needs parentheses around it, because the preprocessor would otherwise split it at the commas
// inside the braces.
#define CORVANE_DEFINE_IMAGE_BUTTON_CLASS(Set, page, iconSet, members)                                                \
    Set::Set(int index, QWidget *parent) : platform::ImageCanvas(parent, index) { setProperty("Index", index); }       \
    const ButtonClass &Set##Class()                                                                                    \
    {                                                                                                                  \
        static const ButtonClass record{                                                                               \
            "WindowMain." #Set,                                                                                        \
            #Set,                                                                                                      \
            page,                                                                                                      \
            iconSet,                                                                                                   \
            members,                                                                                                   \
            [](const QObject *control) { return dynamic_cast<const Set *>(control) != nullptr; },                     \
            [](int index, QWidget *parent) -> platform::ImageCanvas * { return new Set(index, parent); }};             \
        return record;                                                                                                 \
    }

// The number after each class is its page, 1 to 10, the same for a page's group, edit and icon
// sets. In the edit tables the index does not follow the place on screen: clone is member 2 but
// stands at 170, left of delete at 220.
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasButtonGroupSMUsers, 1, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsMEUsers, 2, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsRecipients, 3, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsSystems, 4, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsChannels, 5, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsCommands, 6, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsPolicy, 7, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsInteractiveSMS, 8, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsForwarding, 9, false, GroupMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasGroupsSchedule, 10, false, GroupMembers())

CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditSMUsers, 1, false, NumberedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditMEUsers, 2, false, NumberedEditMembers())
// The fourth Recipients button plays the recipient's message in the device;
// it is built hidden and stays so.
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditRecipients, 3, false,
                                  (Members{{1, 220, Delete_N, true},
                                           {2, 170, Clone_N, true},
                                           {3, 270, Ok_N, true},
                                           {4, 110, Speech_N, false}}))
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditSystem, 4, false, FixedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditChannels, 5, false, FixedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditCommands, 6, false, FixedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditPolicy, 7, false, FixedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditInteractiveSms, 8, false, NumberedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditForwarding, 9, false, NumberedEditMembers())
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasEditSchedule, 10, false, NumberedEditMembers())

CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasSMUsersIcon, 1, true, (Members{{0, 659, IconUsers1, true}}))
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasMEUsersIcon, 2, true, (Members{{0, 659, IconUsers2, true}}))
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasRecipientIcon, 3, true, (Members{{0, 659, IconRecipients, true}}))
// Member 1 shows the picture of the System record in the editor.
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasSystemIcon, 4, true,
                                  (Members{{0, 620, IconSystemEdit, true}, {1, 659, IconDevice, true}}))
// Member 1 shows the picture of the Policy record in the editor.
CORVANE_DEFINE_IMAGE_BUTTON_CLASS(CanvasPolicyIcon, 7, true,
                                  (Members{{0, 620, IconPolicy, true}, {1, 659, IconUsers1, true}}))

#undef CORVANE_DEFINE_IMAGE_BUTTON_CLASS

const std::vector<const ButtonClass *> &AllClasses()
{
    // The macro registers nothing, so a new class must be added here by hand to be found through
    // this list. It holds ten group sets, ten edit sets and five icon sets, each run in page
    // order. The stored addresses stay good because they point to the static records.
    static const std::vector<const ButtonClass *> classes = {
        &CanvasButtonGroupSMUsersClass(), &CanvasGroupsMEUsersClass(),  &CanvasGroupsRecipientsClass(),
        &CanvasGroupsSystemsClass(),      &CanvasGroupsChannelsClass(), &CanvasGroupsCommandsClass(),
        &CanvasGroupsPolicyClass(),       &CanvasGroupsInteractiveSMSClass(), &CanvasGroupsForwardingClass(),
        &CanvasGroupsScheduleClass(),     &CanvasEditSMUsersClass(),    &CanvasEditMEUsersClass(),
        &CanvasEditRecipientsClass(),     &CanvasEditSystemClass(),     &CanvasEditChannelsClass(),
        &CanvasEditCommandsClass(),       &CanvasEditPolicyClass(),     &CanvasEditInteractiveSmsClass(),
        &CanvasEditForwardingClass(),     &CanvasEditScheduleClass(),   &CanvasSMUsersIconClass(),
        &CanvasMEUsersIconClass(),        &CanvasRecipientIconClass(),  &CanvasSystemIconClass(),
        &CanvasPolicyIconClass(),
    };
    return classes;
}

} // namespace imagebuttons
