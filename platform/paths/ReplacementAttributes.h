#pragma once
// The permissions and group that a file written anew takes when it is put in place of another by
// a rename (the remembered settings; the report). The rename makes a new file, owned by whoever
// wrote it, so without this a replaced file would silently take the writer's umask and primary
// group: a file that a group of users shares would be shut to the others, or opened to everyone.
//
//   taken from the file it replaces (from the status of that file as it was opened, never from a
//   second look at the path, which may by then name another file):
//     permission bits  its own, masked to 0666: no execute, set-user-ID, set-group-ID or sticky
//                      bit is carried over to a file of data
//     group            its own when the user belongs to that group (primary or supplementary, or
//                      the superuser); otherwise the group the folder gives a new file
//   a file that replaces nothing: 0666 less the umask, and the folder's group, as any new file.
//   on Windows: nothing; permission bits and groups have no meaning there, and a replacement
//   keeps what the folder's inheritance gives.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>

namespace ferrolin {

struct ReplacementAttributes {
    mode_t mode = 0;
    std::optional<std::uint32_t> group;  // none: leave the group the file was made with
};

// What the file that replaces the one whose status is `replaced` takes.
ReplacementAttributes AttributesReplacing(const struct stat& replaced);
// What a file takes where there was none.
ReplacementAttributes AttributesOfNewFile();
// For a file named from outside that the program replaces in whatever folder it is (the viewer's
// page): the replaced file's attributes when the user owns it; a file of another user's (a page
// someone else made in a shared folder) is not the user's to copy, so a new file's.
ReplacementAttributes AttributesReplacingOwnFile(const struct stat& replaced);

// Gives the open file `fd` the attributes: the group first (changing it may clear set-ID bits),
// then the mode. False when either cannot be given.
bool ApplyReplacementAttributes(int fd, const ReplacementAttributes& attributes);

}  // namespace ferrolin
