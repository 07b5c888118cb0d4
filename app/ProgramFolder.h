#pragma once
// The program's own file and the process's current folder as the system names them, and the
// current folder in Windows form (code page 932), as a Windows program's module file name,
// _chdir and _getcwd give them. A native name is the system's own: the Unix path on Linux, the
// Windows path on Windows, both held in UTF-8; it is used only to enter a folder and to name it
// to the user, never to look a file up.

#include <string>

namespace ferrolin {

// The running program file's native path (symbolic links resolved on Linux); empty when it
// cannot be read.
std::string GetProgramNativePath();

// Makes the folder of a program file (a native path) the current directory by its native name:
// a folder whose name has no code page 932 form is entered all the same. False when the path
// names no folder or the folder cannot be entered.
bool EnterFolderOf(const std::string& nativeProgramPath);

struct CurrentFolder {
    // Code page 932; empty when the folder has no Windows form (Linux: outside every mapped
    // folder) or cannot be read.
    std::string windowsForm;
    // The name has no code page 932 form that reads back as itself (prog〜x: 81 60 reads back as
    // ～; prog¥x: ¥ would become 5C, a separator), so no file there can be named at all.
    bool unnamable = false;
    std::string nativeName;  // UTF-8, to name the folder to the user
};

CurrentFolder GetCurrentFolder();

}  // namespace ferrolin
