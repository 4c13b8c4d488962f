#pragma once

#include "corvane/pages/common/PageControls.h"
#include "platform/ImageCanvas.h"

#include <vector>

class QPixmap;

// The image-button sets of the page area: the two group buttons of each
// page's list pane, the edit buttons of each page's editor and the header
// icons of five pages. Every set is a class of its own, derived from the
// canvas; its members differ only by their index. Button sets number their
// members from 1, icon sets from 0.
namespace imagebuttons {

// What a set's class knows of its set: its names, its page and the design
// of each member. One record per class, kept for the whole run.
struct ButtonClass {
    struct MemberDesign {
        int index;
        int left; // in the window's content coordinates
        const QPixmap *(*picture)();
        bool visible;
    };

    const char *runTimeName; // the window's name, a dot and the set's name
    const char *setName;
    int page; // page 1 to 10 of PagePanelGroups
    bool iconSet;
    std::vector<MemberDesign> members;
    // Whether a control is a member of the set, that is of its class.
    bool (*isMember)(const QObject *control);
    // A new member of the set with the given index.
    platform::ImageCanvas *(*construct)(int index, QWidget *parent);

    // The control as a member of the set, nullptr when it is none.
    platform::ImageCanvas *Member(QObject *control) const;
};

// Sizes and places common to the members (window content coordinates).
inline constexpr int ButtonSize = 45;
inline constexpr int ButtonTop = 75;
inline constexpr int IconSize = 37;
inline constexpr int IconTop = 79;

// Creates every member of the set on its page in index order: each with its
// index, under the set's name, with its picture and its design settings
// (place, anchors, visibility; no keyboard focus, no help tag). The page's
// part routes the members' events itself.
pages::ControlSet<platform::ImageCanvas> MakeSet(QWidget *page, const ButtonClass &buttonClass);

// One class per set; the constructor gives the member its index and then
// builds the canvas. A class accessor per set returns the set's record.
#define CORVANE_IMAGE_BUTTON_CLASS(Set)                                                                               \
    class Set final : public platform::ImageCanvas {                                                                  \
    public:                                                                                                            \
        explicit Set(int index, QWidget *parent = nullptr);                                                           \
    };                                                                                                                 \
    const ButtonClass &Set##Class();

// Group buttons
CORVANE_IMAGE_BUTTON_CLASS(CanvasButtonGroupSMUsers)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsMEUsers)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsRecipients)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsSystems)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsChannels)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsCommands)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsPolicy)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsInteractiveSMS)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsForwarding)
CORVANE_IMAGE_BUTTON_CLASS(CanvasGroupsSchedule)
// Edit buttons
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditSMUsers)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditMEUsers)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditRecipients)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditSystem)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditChannels)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditCommands)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditPolicy)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditInteractiveSms)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditForwarding)
CORVANE_IMAGE_BUTTON_CLASS(CanvasEditSchedule)
// Header icons
CORVANE_IMAGE_BUTTON_CLASS(CanvasSMUsersIcon)
CORVANE_IMAGE_BUTTON_CLASS(CanvasMEUsersIcon)
CORVANE_IMAGE_BUTTON_CLASS(CanvasRecipientIcon)
CORVANE_IMAGE_BUTTON_CLASS(CanvasSystemIcon)
CORVANE_IMAGE_BUTTON_CLASS(CanvasPolicyIcon)

#undef CORVANE_IMAGE_BUTTON_CLASS

// The records of all 25 classes, group sets first, then edit sets, then icons.
const std::vector<const ButtonClass *> &AllClasses();

} // namespace imagebuttons
