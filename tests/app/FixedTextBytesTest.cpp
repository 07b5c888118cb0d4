// The product's fixed texts as the target program and the host see them: their code page 932
// bytes, written here from the code page's table, not from the program's conversion. A text typed
// with a look-alike character (a wave dash for the full-width tilde, a hyphen for a long vowel
// mark, full-width katakana for half-width) fails here. This is the one place that pins the
// bytes of every subsystem's fixed texts; other tests use the texts by name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppTexts.h"
#include "editions/Edition.h"
#include "gui/wx/WxTexts.h"
#include "platform/window/WindowTexts.h"
#include "report/NameRemovalTable.h"
#include "report/ReportTexts.h"
#include "report/xml/XmlTexts.h"
#include "tests/support/Bytes.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

struct Pinned {
    const char* what;
    const std::string& bytes;
    const char* hex;
};

TEST(FixedTextBytes, MatchTheCodePageTable) {
    const Pinned pinned[] = {
        // The whole run's.
        {"message caption", progress_texts::kMessageCaption.Cp932(), "8C 88 8E 5A 8F 91"},
        {"dialog font", progress_texts::kDialogFont.Cp932(),
         "82 6C 82 72 20 82 6F 83 53 83 56 83 62 83 4E"},
        // The progress dialog.
        {"progress caption", progress_texts::kCaption.Cp932(), "8F 57 8C 76 92 86"},
        {"progress caption format", progress_texts::kCaptionFormat.Cp932(),
         "8F 57 8C 76 92 86 20 25 64 81 93"},
        // The conditions dialog.
        {"dialog caption", ui_texts::kDialogCaption.Cp932(),
         "8C 88 8E 5A 8F 91 20 2D 20 8F 57 8C 76 8F F0 8C 8F"},
        {"range tilde", ui_texts::kRangeTilde.Cp932(), "81 60"},
        {"fixed output group", ui_texts::kOutputGroupFixed.Cp932(), "8F 6F 97 CD 90 E6"},
        {"stop message", ui_texts::kStopped.Cp932(),
         "A2 8C 88 8E 5A 8F 91 A3 82 CC 8F 57 8C 76 82 F0 92 86 8E 7E 82 B5 82 DC 82 B7 81 42"},
        {"equity label", ui_texts::kEquityLabel1.Cp932(),
         "8A 94 8E E5 81 5E 8E D0 88 F5 8E 91 96 7B"},
        // The report.
        {"net income reason", report_texts::kNetIncomeReason.Cp932(),
         "93 96 8A FA 8F 83 97 98 89 76"},
        {"separate reserve", report_texts::kSeparateReserveName.Cp932(),
         "95 CA 93 72 90 CF 97 A7 8B E0"},
        {"first equity column", report_texts::kEquityColumnTexts[0].Cp932(), "8E 91 96 7B 8B E0"},
        {"last equity column", report_texts::kEquityColumnTexts[11].Cp932(),
         "90 56 8A 94 97 5C 96 F1 8C A0"},
        {"connected program version", report_texts::kConnectedProgramVersion.Cp932(),
         "32 30 2E 30 30 2E 30 30"},
        {"misclassification name line", report_texts::kMisclassificationBeforeName.Cp932(),
         "0D 0A 90 B3 8E AE 96 BC 8F CC 09 81 46 20"},
        // The support information file's keys.
        {"product name key", xml_texts::kProductNameKey.Cp932(), "5B 3D 90 BB 95 69 96 BC 3D 5D"},
        {"product version key", xml_texts::kProductVersionKey.Cp932(),
         "5B 3D 90 BB 95 69 CA DE B0 BC DE AE DD 3D 5D"},
        // The window framework and the desktop's buttons.
        {"max chars format", window_texts::kMaxCharsFormat.Cp932(),
         "25 64 20 95 B6 8E 9A 88 C8 93 E0 82 C5 93 FC 97 CD 82 B5 82 C4 82 AD 82 BE 82 B3 82 A2 "
         "81 42"},
        {"yes button", wx_texts::kYes.Cp932(), "82 CD 82 A2"},
        {"no button", wx_texts::kNo.Cp932(), "82 A2 82 A2 82 A6"},
        {"ok button", wx_texts::kOk.Cp932(), "4F 4B"},
        // The editions' host product names.
        {"basic fallback", BasicEdition().hostProductName.Cp932(),
         "51 75 6F 72 76 65 6C 82 51 82 4F"},
        {"lumen fallback", LumenEdition().hostProductName.Cp932(),
         "51 75 6F 72 76 65 6C 82 51 82 4F 20 4C 75 6D 65 6E"},
    };
    for (const Pinned& p : pinned) EXPECT_EQ(test::Hex(p.bytes), p.hex) << p.what;
}

// The strings cut from an account's name before its label is written, in the table's order.
TEST(FixedTextBytes, NameRemovalStringsByTheirBytes) {
    const std::vector<std::string> expected = {
        "20",    "81 40", "81 79", "81 7A", "81 73",       "81 74",
        "81 69", "81 6A", "81 6D", "81 6E", "28 90 BB 29",
    };
    ASSERT_EQ(NameRemovalTable().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(test::Hex(NameRemovalTable()[i]), expected[i]) << i;
}

}  // namespace
}  // namespace ferrolin
