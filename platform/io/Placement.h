#pragma once
// How a newly written file may take its place at the path the user chose. The choice is made
// where the user was asked (Execute's overwrite check) and carried out when the file is put in
// place, so that nothing that appears at the path meanwhile is replaced unasked.

namespace ferrolin {

enum class Placement {
    // Execute found no file at the path: the new file goes there only while there is still none.
    // A file that appeared meanwhile (another user's, say) is never replaced: the write fails.
    NewOnly,
    // The user agreed to overwrite, or the host fixed the path and expects it written: the new
    // file replaces a regular file there, keeping its permissions and group where it may.
    Replace,
};

}  // namespace ferrolin
