#pragma once
// The Windows names for the basic types that the system's rules are written in (a window handle,
// BOOL answers, UINT types and messages), shared by the path services and the window model.
//
// These are the project's own definitions, not <windows.h>'s: a source file that includes
// <windows.h> (only files in a win32/ folder do) includes neither this header nor any header that
// includes it, since <windows.h> defines the same names, many of them as macros
// (tests/lint/windows-header checks it).

#include <cstdint>

namespace ferrolin {

// A window handle. Handles of windows this process made lie above 2^32, so they can never be
// mistaken for a host window handle, which the command line gives as a signed 32-bit number.
using HWND = std::int64_t;
using UINT = std::uint32_t;
using WPARAM = std::uint64_t;
using LPARAM = std::int64_t;
using BOOL = int;  // 1 true, 0 false, as the framework's operations answer

}  // namespace ferrolin
