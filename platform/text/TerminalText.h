#pragma once
// Text from outside (a store, a script, a file, a path, the environment) on its way to a terminal
// line. Raw, a control byte in it could move the cursor, retitle or clear the terminal, or end the
// line early; shown, it cannot.

#include <cstddef>
#include <string>
#include <string_view>

namespace ferrolin {

// The text as a terminal shows it without obeying it: every control byte (0x00-0x1F and 0x7F)
// becomes \xHH with two upper-case hex digits; every other byte stays as it is, a backslash too
// (the line is read by a person, never parsed back, so \x1B in the text and an escaped ESC may
// look alike).
//
// Terminals here read UTF-8, so the text is taken as UTF-8: a byte 0x80-0x9F that is not part of
// a well-formed UTF-8 character is what an 8-bit terminal takes for a C1 control, and becomes \xHH
// as well; so do both bytes of the characters U+0080-U+009F, the C1 controls written as UTF-8,
// which some terminals obey. Other bytes of broken UTF-8 stay (a terminal shows them as
// replacement characters). Code page 932 text is converted to UTF-8 before it comes here: its
// bytes 0x80-0x9F are lead and trail bytes and mean nothing on a UTF-8 terminal.
std::string TerminalText(std::string_view utf8);

// At most `maxChars` characters of the text, shown as TerminalText shows them, cut between
// characters and marked with "…" when cut: a value quoted in a one-line message stays one short
// line whatever it holds. A byte that starts no well-formed UTF-8 character counts as one.
std::string TerminalTextCut(std::string_view utf8, std::size_t maxChars);

}  // namespace ferrolin
