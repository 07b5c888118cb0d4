// The datagram format of the host window transport.

#include <gtest/gtest.h>

#include "platform/hostwindow/HostWindowProtocol.h"

namespace ferrolin {
namespace {

// Only kind and the three Post fields are set; the rest keep their defaults, which the whole-event
// comparison below then requires the parser to reproduce.
HostWindowEvent Post(UINT message, WPARAM wParam, LPARAM lParam) {
    HostWindowEvent event;
    event.kind = HostWindowEventKind::Post;
    event.message = message;
    event.wParam = wParam;
    event.lParam = lParam;
    return event;
}

// A default event formats as "enable 0", so the default kind is an enable with enable false.
TEST(HostWindowProtocol, EveryEventSurvivesTheRoundTrip) {
    HostWindowEvent disable;
    HostWindowEvent enable;
    enable.enable = true;
    HostWindowEvent parent;
    parent.kind = HostWindowEventKind::SetParent;
    // 0x100000001 is 4294967297: handles are written in decimal with their sign, and the parent is
    // the lowest signed 32-bit value.
    parent.child = 0x100000001LL;
    parent.parent = -2147483648LL;
    HostWindowEvent foreground;
    foreground.kind = HostWindowEventKind::Foreground;
    HostWindowEvent top;
    top.kind = HostWindowEventKind::Top;
    const std::pair<HostWindowEvent, std::string> cases[] = {
        {disable, "enable 0"},
        {enable, "enable 1"},
        {parent, "setparent 4294967297 -2147483648"},
        {foreground, "foreground"},
        {top, "top"},
        {Post(32768, 3, 0), "post 32768 3 0"},
        // A negative function ID arrives sign-extended; the extremes of each field fit.
        {Post(4294967295u, 18446744073709551615ull, -9223372036854775807LL - 1),
         "post 4294967295 18446744073709551615 -9223372036854775808"},
    };
    // Each case must format byte for byte to its text, fit within kHostWindowDatagramMax and parse
    // back to an equal event, so both directions are checked on the same pairs.
    for (const auto& [event, datagram] : cases) {
        EXPECT_EQ(FormatHostWindowDatagram(event), datagram);
        EXPECT_LE(datagram.size(), kHostWindowDatagramMax);
        const auto parsed = ParseHostWindowDatagram(datagram);
        // ASSERT leaves the whole test on failure, so *parsed below never reads an empty optional.
        ASSERT_TRUE(parsed.has_value()) << datagram;
        EXPECT_EQ(*parsed, event) << datagram;
    }
}

// The grammar is strict: one single space between fields, no blanks or newline around them, and a
// lowercase keyword. Enable takes only 0 or 1, and each kind has its exact field count. Numbers
// are plain decimal with no plus sign or hex. Only lParam may be negative, and values must fit
// their width: 4294967296 is one past the 32-bit message range.
TEST(HostWindowProtocol, AnythingElseIsNotADatagram) {
    for (const char* text : {"",
                             "enable",
                             "enable 2",
                             "enable  1",
                             "enable 1 ",
                             " enable 1",
                             "enable 1\n",
                             "ENABLE 1",
                             "top x",
                             "foreground 1",
                             "setparent 1",
                             "setparent 1 +2",
                             "setparent 1 2 3",
                             "setparent 99999999999999999999 1",
                             "post 1 2",
                             "post 1 -2 3",
                             "post -1 2 3",
                             "post 4294967296 0 0",
                             "post 1 2 3x",
                             "post 1 2 0x10",
                             "close"}) {
        EXPECT_FALSE(ParseHostWindowDatagram(text).has_value()) << '"' << text << '"';
    }
    // A long string of one repeated letter, with no keyword, is refused as well.
    EXPECT_FALSE(ParseHostWindowDatagram(std::string(200, 't')).has_value());
}

}  // namespace
}  // namespace ferrolin
