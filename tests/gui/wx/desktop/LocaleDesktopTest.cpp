// The toolkit's own texts follow the user's locale, as the rest of the desktop does: under
// ja_JP.UTF-8 the file chooser's labels (GTK's catalog) and its buttons (wx's stock labels) are
// Japanese; under C.UTF-8 they stay English. The product's own texts never depend on it.

#include <gtest/gtest.h>
#include <libintl.h>
#include <wx/stockitem.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ferrolin {
namespace {

bool UnderJapaneseLocale() {
    const char* lang = std::getenv("LC_ALL");
    if (!lang || !*lang) lang = std::getenv("LANG");
    return lang && std::string(lang).rfind("ja_JP", 0) == 0;
}

TEST(LocaleDesktopTest, TheFileChoosersTextsSpeakTheUsersLanguage) {
    const std::string nameLabel = dgettext("gtk30", "_Name:");
    const wxString saveButton = wxGetStockLabel(wxID_SAVE);
    if (UnderJapaneseLocale()) {
        EXPECT_EQ(nameLabel, "名前(_N):");
        EXPECT_EQ(saveButton, wxString::FromUTF8("保存 (&S)"));
    } else {
        EXPECT_EQ(nameLabel, "_Name:");
        EXPECT_EQ(saveButton, "&Save");
    }
    // Numbers the program formats keep one form wherever it runs.
    char number[16];
    std::snprintf(number, sizeof number, "%.1f", 2.5);
    EXPECT_STREQ(number, "2.5");
}

}  // namespace
}  // namespace ferrolin
