#pragma once
// Text at the edge between the system's dialogs and the model: the model's texts are code page
// 932 bytes, converted by the project's own table (never the system's ANSI code page, which a
// machine may set otherwise); the dialogs show UTF-16. Selections in the model count bytes, the
// system's edits count UTF-16 units.

#include <optional>
#include <string>

namespace ferrolin {

// For display: bytes that do not convert are shown as U+FFFD.
std::wstring ToWide(const std::string& cp932);
// What the user entered, as code page 932; none when it holds a character code page 932 has no
// code for.
std::optional<std::string> FromWide(const std::wstring& text);
// A name the system gave (a file chosen), as code page 932 only when that form reads back as the
// same name; none otherwise (see NameToCp932).
std::optional<std::string> NameFromWide(const std::wstring& name);
// The position in the shown text of a byte offset into the code page 932 text.
int WidePositionOfByte(const std::string& cp932, int byteOffset);

}  // namespace ferrolin
