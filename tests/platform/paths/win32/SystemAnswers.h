#pragma once
// Windows' own answers for the functions that the project keeps as its own code, for the oracle
// test to compare with: the shell's root functions, GetDriveTypeA, GetPrivateProfileStringA and
// MulDiv, called in their A forms as the original program called them (texts in the ANSI code
// page). A plain C++ interface: the test includes the project's headers that hold the Windows
// types, which <windows.h> defines again, so only SystemAnswers.cpp includes <windows.h>.

#include <cstddef>
#include <optional>
#include <string>

namespace ferrolin::test {

struct SystemStrip {
    bool stripped = false;
    std::string path;
};
SystemStrip SystemPathStripToRoot(const std::string& path);
// The byte index that PathSkipRootA answers; none for its null.
std::optional<std::size_t> SystemPathSkipRoot(const std::string& path);
unsigned SystemDriveType(const std::string& root);
std::string SystemProfileString(const std::string& section, const std::string& key,
                                const std::string& defaultValue, std::size_t size,
                                const std::string& file);
int SystemMulDiv(int a, int b, int c);
unsigned SystemAnsiCodePage();

}  // namespace ferrolin::test
