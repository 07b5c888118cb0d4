// The documented lines that quorvel-host launch prints for window events.

#include <gtest/gtest.h>

#include "quorvel/tool/HostWindowEventLine.h"

namespace quorvel {
namespace {

using ferrolin::HostWindowEvent;
using ferrolin::HostWindowEventKind;

// Each kind of event gets one expected line for window 77; child, parent and message matter only
// to the kinds that print them.
TEST(HostWindowEventLine, OneLinePerKindOfEvent) {
    auto event = [](HostWindowEventKind kind) {
        HostWindowEvent e;
        e.kind = kind;
        return e;
    };
    HostWindowEvent enabled = event(HostWindowEventKind::Enable);
    enabled.enable = true;
    // SetParent reads differently by side: with window 77 as parent it prints "now parent of", and
    // with 77 as child it prints "parent set to".
    HostWindowEvent adopted = event(HostWindowEventKind::SetParent);
    // 4294967297 is 2^32 + 1, so the line must carry a handle wider than 32 bits in full.
    adopted.child = 4294967297;
    adopted.parent = 77;
    HostWindowEvent reparented = event(HostWindowEventKind::SetParent);
    reparented.child = 77;
    reparented.parent = 4294967300;
    HostWindowEvent posted = event(HostWindowEventKind::Post);
    posted.message = 32768;
    posted.wParam = 18446744073709518848ull;  // function ID -32768, sign-extended
    posted.lParam = 1;
    // An Enable event left with its default flag is expected to read "disabled".
    const std::pair<HostWindowEvent, const char*> cases[] = {
        {event(HostWindowEventKind::Enable), "host window 77: disabled"},
        {enabled, "host window 77: enabled"},
        {adopted, "host window 77: now parent of window 4294967297"},
        {reparented, "host window 77: parent set to window 4294967300"},
        {event(HostWindowEventKind::Foreground), "host window 77: brought to foreground"},
        {event(HostWindowEventKind::Top), "host window 77: brought to top"},
        {posted, "host window 77: posted message 32768 wparam 18446744073709518848 lparam 1"},
    };
    // The window number in each line comes from the first argument, not from the event.
    for (const auto& [e, line] : cases) EXPECT_EQ(HostWindowEventLine(77, e), line);
}

}  // namespace
}  // namespace quorvel
