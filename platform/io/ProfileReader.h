#pragma once
// GetPrivateProfileStringA for what the system needs of Windows initialisation files, read as
// Windows reads them (see IniText): section and key compared case-insensitively, blanks around key
// and value trimmed, a value written in matching quotation marks (single or double) given without
// them, the default (its trailing blanks taken off) when the file, section or key is missing, and
// the value cut to `size` - 1 bytes (whole characters).

#include <cstddef>
#include <optional>
#include <string>

namespace ferrolin {

// Returns the value (or the default); `windowsPath` as the system uses paths. A file that cannot
// be read whole (see ReadWholeFile) reads as a missing one.
std::string GetPrivateProfileStringA(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, std::size_t size,
                                     const std::string& windowsPath);

// The same read for a caller that must tell an unreadable file from a readable one: nullopt when
// the file cannot be read whole, where GetPrivateProfileStringA gives the default.
std::optional<std::string> ReadProfileString(const std::string& section, const std::string& key,
                                             const std::string& defaultValue, std::size_t size,
                                             const std::string& windowsPath);

}  // namespace ferrolin
