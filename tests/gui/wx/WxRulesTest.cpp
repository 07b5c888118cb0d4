// The desktop back end's translations that need no display: keys, dialog units and the save-as
// request.

#include <gtest/gtest.h>
#include <wx/defs.h>

#include <limits>

#include "gui/wx/DialogUnits.h"
#include "gui/wx/FileDialogRules.h"
#include "gui/wx/VirtualKeys.h"
#include "platform/window/WindowTypes.h"

namespace ferrolin {
namespace {

// Each case pairs a wx key code with the virtual key that VirtualKeyOf should give, where nullopt
// marks a key with no mapping. Lower-case letters map to their upper-case virtual key, and the
// numeric pad's Enter shares VK_RETURN with Return.
TEST(VirtualKeysTest, KeysTheDialogsLookAtHaveTheirFrameworkCodes) {
    const struct {
        int wxKey;
        std::optional<int> virtualKey;
    } cases[] = {
        {WXK_RETURN, VK_RETURN},
        {WXK_NUMPAD_ENTER, VK_RETURN},
        {WXK_F12, VK_F12},
        {WXK_F4, VK_F4},
        {WXK_ESCAPE, VK_ESCAPE},
        {WXK_TAB, VK_TAB},
        {WXK_SHIFT, VK_SHIFT},
        {WXK_CONTROL, VK_CONTROL},
        {WXK_ALT, VK_MENU},
        {'5', '5'},
        {WXK_NUMPAD5, 0x65},
        {'a', 'A'},
        {'Q', 'Q'},
        {WXK_LEFT, 0x25},
        {WXK_DELETE, 0x2E},
        {WXK_BACK, 0x08},
        {WXK_F24, 0x87},
        {WXK_NONE, std::nullopt},
        {WXK_WINDOWS_LEFT, std::nullopt},
    };
    // Streaming the wx code names the failing case in the test output.
    for (const auto& c : cases) EXPECT_EQ(VirtualKeyOf(c.wxKey), c.virtualKey) << c.wxKey;
}

TEST(DialogUnitsTest, MapsAsTheFrameworkDoes) {
    // An alphabet 311 pixels wide in a font 12 pixels high: 6 x 12 pixels to the base unit.
    const DialogBaseUnits base = BaseUnitsFromAlphabet(311, 12);
    EXPECT_EQ(base.cx, 6);
    EXPECT_EQ(base.cy, 12);
    const PixelRect edit = MapDialogRect(base, 73, 49, 18, 12);
    EXPECT_EQ(edit.x, 110);  // 73 * 6 / 4 = 109.5, rounded half up
    EXPECT_EQ(edit.y, 74);   // 49 * 12 / 8 = 73.5
    // 18 * 6 / 4 = 27 and 12 * 12 / 8 = 18 are exact, so no rounding is involved here.
    EXPECT_EQ(edit.width, 27);
    EXPECT_EQ(edit.height, 18);
    EXPECT_EQ(MulDiv(-7, 6, 4), -11);  // half away from zero
    // A zero divisor gives -1 rather than a division fault.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST(DialogUnitsTest, MulDivRoundsHalfAwayFromZeroAndGivesMinusOneWhenItCannot) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // Each row is a, b, c and the expected result. The sign rows show that the result is negative
    // only when an odd number of operands are negative. The rounding rows: 1 * 1 / 2 = 0.5 rounds
    // to 1, 1 / 3 to 0, and 2 / 3 to 1. 2 * kMax does not fit in an int, so it gives -1.
    const struct {
        int a, b, c, result;
    } cases[] = {
        {3, 5, 2, 8},
        {-3, 5, 2, -8},
        {3, -5, 2, -8},
        {3, 5, -2, -8},
        {-3, -5, -2, -8},
        {-3, -5, 2, 8},
        {96, 72, 96, 72},
        {1, 1, 2, 1},
        {-1, 1, 2, -1},
        {1, 1, 3, 0},
        {2, 1, 3, 1},
        // The product may pass 32 bits as long as the quotient does not.
        {kMax, kMax, kMax, kMax},
        {kMax, 2, 2, kMax},
        {kMax, 2, 3, 1431655765},  // 4294967294 / 3 = 1431655764.67
        {-kMax, kMax, kMax, -kMax},
        // A quotient that does not fit in 32 bits, and a zero divisor: -1.
        {kMax, 2, 1, -1},
        {-kMax, 2, 1, -1},
        {0x40000000, 2, 1, -1},
        {0x40000000, -4, 1, -1},
        {1, 2, 0, -1},
        {0, 0, 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << " * " << c.b << " / " << c.c;
    }
}

// The filter's trailing empty entry is dropped. A pattern whose upper-case form differs gains that
// form after a semicolon, so "*.*" stays alone, and an empty filter stays empty.
TEST(FileDialogRulesTest, FilterBecomesAWildcardThatAlsoMatchesUpperCase) {
    EXPECT_EQ(WildcardOfFilter("Xml Files (*.xml)|*.xml||"), "Xml Files (*.xml)|*.xml;*.XML");
    EXPECT_EQ(WildcardOfFilter("Xml (*.xml)|*.xml|All (*.*)|*.*||"),
              "Xml (*.xml)|*.xml;*.XML|All (*.*)|*.*");
    EXPECT_EQ(WildcardOfFilter(""), "");
}

// A name holding * or ? is a pattern, so the dialog starts with no name. A non-ASCII name passes
// through whole.
TEST(FileDialogRulesTest, APatternIsNoInitialName) {
    EXPECT_EQ(InitialFileName("*.xml"), "");
    EXPECT_EQ(InitialFileName("report?.xml"), "");
    EXPECT_EQ(InitialFileName("決算.xml"), "決算.xml");
}

// The extension is added only when the last path component lacks one: a dot in a folder name does
// not count, ".hidden" is left unchanged, and an empty extension leaves the name as it is.
TEST(FileDialogRulesTest, DefaultExtensionOnlyWhenTheNameHasNone) {
    const struct {
        const char* chosen;
        const char* result;
    } cases[] = {
        {"/home/a/report", "/home/a/report.XML"},
        {"/home/a/report.xml", "/home/a/report.xml"},
        {"/home/a.b/report", "/home/a.b/report.XML"},
        {"/home/a/.hidden", "/home/a/.hidden"},
    };
    for (const auto& c : cases) EXPECT_EQ(WithDefaultExtension(c.chosen, "XML"), c.result);
    EXPECT_EQ(WithDefaultExtension("/home/a/report", ""), "/home/a/report");
}

}  // namespace
}  // namespace ferrolin
