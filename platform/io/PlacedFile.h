#pragma once
// The report written whole or not at all. Its folder is opened anew beneath the drive's mapped
// folder (FolderBeneath.h); the report is written into a new file there under a name of fixed
// length, created exclusively with mode 0666 less the umask, and only once it is whole, flushed to
// disk and closed without error is it put in place:
//   Placement::NewOnly  only while there is still no file at the path (a rename that never
//                       replaces, or a link): a file that appeared meanwhile is never replaced;
//   Placement::Replace  over a regular file with one link that the user may write, keeping its
//                       permission bits (masked to 0666) and its group when the user owns it; with
//                       no file there, as NewOnly.
// On any failure the new file is removed and the path is as it was. The one exception is the
// report's older way, kept where no new file can be made: when the folder refuses a new file for
// permission (a folder the user may not add to, a sticky folder whose file is another user's) but
// the file there may be written, the report is written into that file. A kill leaves at most the
// new file under its own name.
//
// On Windows (win32/PlacedFile.cpp) the folder is held open from the drive's root down with no
// symbolic link, junction or mount point on the way (win32/HeldFolders.h); the new file is made
// with CREATE_NEW and shared with no one, flushed and put in place by MoveFileExW with
// write-through, replacing only for Placement::Replace and only a regular file with one name that
// is not read-only and that the user may open for writing. Its permissions are the folder's.

#include <memory>
#include <string>

#include "platform/io/Placement.h"

namespace ferrolin {

class CPlacedFile {
public:
    CPlacedFile();
    CPlacedFile(const CPlacedFile&) = delete;
    CPlacedFile& operator=(const CPlacedFile&) = delete;
    ~CPlacedFile();

    // Opens the folder and makes the new file (or opens the file to write in place). False, with
    // errno set, when the report cannot be written there; nothing is left behind then.
    bool Open(const std::string& windowsPath, Placement placement);
    // The descriptor the report's lines are written to; -1 when not open.
    int Fd() const;
    // Flushes the file to disk, closes it and checks the close, then puts it in place. False when
    // any step fails: the new file is removed and the path is as it was.
    bool Commit();
    // Closes and removes a new file that was not put in place.
    void Abandon();

private:
    // The system's own handles and names of the folder, the new file and the file it replaces
    // (PlacedFile.cpp, win32/PlacedFile.cpp).
    struct State;
    std::unique_ptr<State> m_state;
};

}  // namespace ferrolin
