/*
 * Maps a page number from 0 to 9 to the state, operations, pictures and widgets of that page, so
 * that callers need not know the page modules. What can be held as an address sits in one constant
 * table, read through PageAt; labels, form panels and group buttons belong to the main window and
 * are picked by a switch at each call. The table holds pointers only, so the selected row stays in
 * its page module and is shared with it. The operations check the index before they touch the
 * table, because PageAt answers a bad index with the first page.
 */
#include "corvane/pages/common/PageTable.h"

#include "corvane/pages/channels/ChannelsOperations.h"
#include "corvane/pages/channels/ModuleChannels.h"
#include "corvane/pages/commands/CommandsOperations.h"
#include "corvane/pages/commands/ModuleCommands.h"
#include "corvane/pages/forwarding/ForwardingOperations.h"
#include "corvane/pages/forwarding/ModuleForwarding.h"
#include "corvane/pages/interactivesms/InteractiveSmsOperations.h"
#include "corvane/pages/interactivesms/ModuleInteractiveSms.h"
#include "corvane/pages/meusers/MEUsersOperations.h"
#include "corvane/pages/meusers/ModuleMEUsers.h"
#include "corvane/pages/policy/ModulePolicy.h"
#include "corvane/pages/policy/PolicyOperations.h"
#include "corvane/pages/recipients/ModuleRecipients.h"
#include "corvane/pages/recipients/RecipientsOperations.h"
#include "corvane/pages/schedule/ModuleSchedule.h"
#include "corvane/pages/schedule/ScheduleOperations.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/smusers/ModuleSMUsers.h"
#include "corvane/pages/system/ModuleSystem.h"
#include "corvane/pages/system/SystemOperations.h"
#include "corvane/records/MainModule.h"
#include "corvane/records/PageListStore.h"
#include "corvane/shell/Images.h"
#include "corvane/shell/WindowMain.h"
#include "corvane/texts/ModuleDynamicConstant.h"
#include "platform/ImageCanvas.h"

namespace pages {

namespace {

// What differs between the pages, in page order.
struct Page {
    char letter;
    // Address of the page module's own variable, so a write through SelectedRowOf is seen by the
    // module at once.
    int *selectedRow;
    void (*show)();
    void (*read)();
    void (*clearMarks)();
    // Must agree with resetsToFactory in the same row: the rows with a Reset function carry true,
    // those with a DeleteAll function carry false.
    void (*groupAction)();
    bool resetsToFactory;
    // The three faces are functions, not pixmaps, so a picture is asked for when it is needed and
    // not when the table is built.
    const QPixmap *(*normal)();
    const QPixmap *(*over)();
    const QPixmap *(*selected)();
    // Takes the language at each call, so the table holds no text that a change of language would
    // leave stale.
    QString (*prompt)(const QString &language);
};

const Page &PageAt(int page)
{
    namespace K = ModuleDynamicConstant;
    // The position of a row is its page index, so the rows must keep the order of PageIndex.
    // Fields are filled by position, and neighbours of the same type, such as read and clearMarks,
    // can be swapped without a compile error. A row too many does not compile, but a row too few
    // leaves null pointers at the end.
    static const Page table[PageTotal] = {
        {'S', &ModuleSMUsers::SelectedRow, &ModuleSMUsers::ShowSMUsersRecord, &ModuleSMUsers::ReadSMUsersPage,
         &ModuleSMUsers::ClearSMUsersChangeMarks, &ModuleSMUsers::DeleteAllSMUsers, false, &Users1_N, &Users1_O,
         &Users1_S, &K::KTooltipSMUsers},
        {'U', &ModuleMEUsers::SelectedRow, &ModuleMEUsers::ShowMEUsersRecord, &ModuleMEUsers::ReadMEUsersPage,
         &ModuleMEUsers::ClearMEUsersChangeMarks, &ModuleMEUsers::DeleteAllMEUsers, false, &Users2_N, &Users2_O,
         &Users2_S, &K::KTooltipMEUsers},
        {'R', &ModuleRecipients::SelectedRow, &ModuleRecipients::ShowRecipientsRecord,
         &ModuleRecipients::ReadRecipientsPage, &ModuleRecipients::ClearRecipientsChangeMarks,
         &ModuleRecipients::DeleteAllRecipients, false, &Recipients_N, &Recipients_O, &Recipients_S,
         &K::KTooltipRecipients},
        {'Y', &ModuleSystem::SelectedRow, &ModuleSystem::ShowSystemRecord, &ModuleSystem::ReadSystemPage,
         &ModuleSystem::ClearSystemChangeMarks, &ModuleSystem::ResetSystemPage, true, &System_N, &System_O, &System_S,
         &K::KTooltipSystem},
        {'H', &ModuleChannels::SelectedRow, &ModuleChannels::ShowChannelsRecord, &ModuleChannels::ReadChannelsPage,
         &ModuleChannels::ClearChannelsChangeMarks, &ModuleChannels::ResetChannelsPage, true, &Channels_N,
         &Channels_O, &Channels_S, &K::KTooltipChannels},
        {'C', &ModuleCommands::SelectedRow, &ModuleCommands::ShowCommandsRecord, &ModuleCommands::ReadCommandsPage,
         &ModuleCommands::ClearCommandsChangeMarks, &ModuleCommands::ResetCommandsPage, true, &Commands_N,
         &Commands_O, &Commands_S, &K::KTooltipCommands},
        {'P', &ModulePolicy::SelectedRow, &ModulePolicy::ShowPolicyRecord, &ModulePolicy::ReadPolicyPage,
         &ModulePolicy::ClearPolicyChangeMarks, &ModulePolicy::ResetPolicyPage, true, &Policy_N, &Policy_O,
         &Policy_S, &K::KTooltipPolicy},
        {'M', &ModuleInteractiveSms::SelectedRow, &ModuleInteractiveSms::ShowInteractiveSmsRecord,
         &ModuleInteractiveSms::ReadInteractiveSmsPage, &ModuleInteractiveSms::ClearInteractiveSmsChangeMarks,
         &ModuleInteractiveSms::DeleteAllInteractiveSms, false, &Interactive_N, &Interactive_O, &Interactive_S,
         &K::KTooltipInteractiveSMS},
        {'F', &ModuleForwarding::SelectedRow, &ModuleForwarding::ShowForwardingRecord,
         &ModuleForwarding::ReadForwardingPage, &ModuleForwarding::ClearForwardingChangeMarks,
         &ModuleForwarding::DeleteAllForwarding, false, &Forward_N, &Forward_O, &Forward_S,
         &K::KTooltipForwarding},
        {'T', &ModuleSchedule::SelectedRow, &ModuleSchedule::ShowScheduleRecord, &ModuleSchedule::ReadSchedulePage,
         &ModuleSchedule::ClearScheduleChangeMarks, &ModuleSchedule::DeleteAllSchedule, false, &Scheduled_N,
         &Scheduled_O, &Scheduled_S, &K::KTooltipSchedule},
    };
    // A bad index yields entry 0, so the reference is valid for any argument: PageAt(10) and
    // PageAt(-1) both give the SM users entry.
    return table[IsPageIndex(page) ? page : 0];
}

} // namespace

QChar PageLetterOf(int page) { return IsPageIndex(page) ? QLatin1Char(PageAt(page).letter) : QChar(); }

platform::ListBox *PageListOf(int page) { return MainModule::PageListbox(page); }

// Has no check of its own: an index outside 0 to 9 gives the SM users row, and assigning to the
// result would then move that page's selection.
int &SelectedRowOf(int page) { return *PageAt(page).selectedRow; }

// Callers must allow for nullptr, the answer to an index outside the ten pages.
QLabel *IndexLabelOf(int page)
{
    WindowMain *window = WindowMainInstance();
    switch (page) {
    case SMUsersPageIndex: return window->LblSMUserIndex();
    case MEUsersPageIndex: return window->LblMEUserIndex();
    case RecipientsPageIndex: return window->LblRecipientIndex();
    case SystemPageIndex: return window->LblSystemIndex();
    case ChannelsPageIndex: return window->LblChannelsIndex();
    case CommandsPageIndex: return window->LblCommandsIndex();
    case PolicyPageIndex: return window->LblPolicyIndex();
    case InteractiveSmsPageIndex: return window->LblInteractiveSmsIndex();
    case ForwardingPageIndex: return window->LblForwardingIndex();
    case SchedulePageIndex: return window->LblScheduleIndex();
    default: return nullptr;
    }
}

// Not the same set as ResetsToFactory: Commands resets to factory but gets nullptr here, as does
// an index that is no page.
platform::PagePanel *FormPanelOf(int page)
{
    WindowMain *window = WindowMainInstance();
    switch (page) {
    case SystemPageIndex: return window->PagePanelSystem();
    case ChannelsPageIndex: return window->PagePanelChannels();
    case PolicyPageIndex: return window->PagePanelPolicy();
    default: return nullptr;
    }
}

void ShowRecordOfPage(int page)
{
    // Without this check PageAt would fall back to entry 0, and a call with -1 would show the SM
    // users record.
    if (IsPageIndex(page))
        PageAt(page).show();
}

void ReadPageOfDevice(int page)
{
    if (IsPageIndex(page))
        PageAt(page).read();
}

void ClearChangeMarksOf(int page)
{
    if (IsPageIndex(page))
        PageAt(page).clearMarks();
}

// Asks the user nothing itself; the module's function is called directly. The range check matters
// most here, since a bad index would otherwise run the SM users' delete-all.
void RunPageGroupAction(int page)
{
    if (IsPageIndex(page))
        PageAt(page).groupAction();
}

bool ResetsToFactory(int page) { return IsPageIndex(page) && PageAt(page).resetsToFactory; }

// Only the page is checked; index goes to the window as it came.
platform::ImageCanvas *GroupButtonOf(int page, int index)
{
    WindowMain *window = WindowMainInstance();
    switch (page) {
    case SMUsersPageIndex: return window->CanvasButtonGroupSMUsers(index);
    case MEUsersPageIndex: return window->CanvasGroupsMEUsers(index);
    case RecipientsPageIndex: return window->CanvasGroupsRecipients(index);
    case SystemPageIndex: return window->CanvasGroupsSystems(index);
    case ChannelsPageIndex: return window->CanvasGroupsChannels(index);
    case CommandsPageIndex: return window->CanvasGroupsCommands(index);
    case PolicyPageIndex: return window->CanvasGroupsPolicy(index);
    case InteractiveSmsPageIndex: return window->CanvasGroupsInteractiveSMS(index);
    case ForwardingPageIndex: return window->CanvasGroupsForwarding(index);
    case SchedulePageIndex: return window->CanvasGroupsSchedule(index);
    default: return nullptr;
    }
}

bool HasNameSearch(int page)
{
    return page == SMUsersPageIndex || page == MEUsersPageIndex || page == RecipientsPageIndex
        || page == SchedulePageIndex;
}

// Any letter other than 'O' and 'S' gives the normal face, lower-case 'o' included. An index
// outside the pages gives nullptr.
const QPixmap *PageButtonFace(int page, char face)
{
    if (!IsPageIndex(page))
        return nullptr;
    const Page &entry = PageAt(page);
    switch (face) {
    case 'O': return entry.over();
    case 'S': return entry.selected();
    default: return entry.normal();
    }
}

QString PageButtonPrompt(int page)
{
    // Reads the language at the time of the call, so a prompt already set on a button has to be
    // fetched again after a change of language.
    return IsPageIndex(page) ? PageAt(page).prompt(MainModule::Language) : QString();
}

bool ShowsSelectedFace(const platform::ImageCanvas *button, int page)
{
    const QPixmap *selected = PageButtonFace(page, 'S');
    // Compares addresses, not picture contents: the button matches only if its backdrop is the
    // very pixmap PageButtonFace returns. The test of selected keeps a button without a backdrop
    // from matching a face that is missing.
    return button && selected && button->Backdrop() == selected;
}

// Read from the palette at each call, so the colour follows a palette change; RecordExchange
// blanks a mark bar with the same palette role.
QColor WindowBackground() { return WindowMainInstance()->palette().color(QPalette::Window); }

} // namespace pages
