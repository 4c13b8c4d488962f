#pragma once

#include <QString>

namespace platform {
class ListBox;
}

// The configuration text that moves between the ten page lists of the main
// window and a file, a device or the web service: one record line per
// record, each ended by CR, page after page in the order SURYHCPMFT.
namespace MainModule {

// Compaction bits of the four numbered-list pages that can be renumbered
// without gaps when a file is written.
enum CompactionBit : quint8 { CompactSMUsers = 1, CompactMEUsers = 2, CompactRecipients = 4, CompactSchedule = 8 };

// Replaces the contents of all ten page lists with the record lines of
// ConfigText, applies the template of DeviceModel, lays out the page buttons
// and selects the first record of every page that has records. CR, CR LF and
// LF line ends are read alike; ConfigText keeps CR line ends only.
void LoadConfigurationText();

// Appends one row for a record line to the page list of its page letter.
void LoadRecordLine(const QString &line);

// Appends the record lines of one page list to ConfigText, in record ID
// order, leaving out the records the model lacks. Compacted, the used
// records are numbered from 001 without gaps and the empty ones follow.
void SerializePage(platform::ListBox *list, bool compact);

// Sets ConfigText to the text of every page whose page button is enabled,
// never compacted: the text for a device or the web service.
void BuildConfigurationText();

// Writes the pages whose page button is visible to the file, compacting the
// pages of the mask, through platform::WriteRegularFile: a name that is (or
// links to) no regular file is refused and left as it is. The old file stays
// whole when the write fails; the failure is shown to the user, with the
// file and the reason, and false returned. After a save outside
// Remote mode the configuration counts as not modified.
bool WriteConfigurationFile(const QString &path, quint8 compactionMask);

// The compaction mask of the SM users, ME users, Recipients and Schedule
// pages that have an empty position before a used one, when the user agrees
// to remove the gaps; 0 otherwise.
quint8 CheckEmptyPositions();

// The record line of one row of a page list, as a single record travels to a
// device or into a QR code: the ID cell unchanged, then exactly the record's
// further cells, escaped.
QString RecordLineOfRow(const platform::ListBox *list, int row);

// Centres the record IDs of a page list.
void CentreRecordIdColumn(platform::ListBox *list);

} // namespace MainModule
