/*
 * Checks IniText::Parse, which splits text into named sections of key and value pairs. It also
 * checks the two lookups: Find gives an optional value and Entries gives a section's pairs in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/text/IniText.h"

namespace ferrolin {
namespace {

TEST(IniText, SectionsAndKeysIgnoreCaseAndValuesAreTrimmed) {
    // Keys match ignoring case, and "  mz31 =  2  " yields the value "2" with its spaces removed.
    const IniText ini = IniText::Parse("[ProgramLevel]\r\n  mz31 =  2  \r\n[Other]\nMZ31=9\n");
    EXPECT_EQ(ini.Find("programlevel", "MZ31").value(), "2");
    EXPECT_EQ(ini.Find("OTHER", "mz31").value(), "9");
    EXPECT_FALSE(ini.Find("ProgramLevel", "MZ32").has_value());
}

TEST(IniText, LinesEndAtCrLfOrEitherAlone) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    const Entries expected{{"a", "1"}, {"b", ""}, {"c", "3"}};
    // The last text mixes all three line endings and ends with LF then CR, and this must add no
    // entry.
    for (const char* text : {"[s]\r\na=1\r\nb=\r\nc=3\r\n", "[s]\ra=1\rb=\rc=3\r",
                             "[s]\na=1\nb=\nc=3", "[s]\ra=1\nb=\r\nc=3\n\r"}) {
        EXPECT_EQ(IniText::Parse(text).Entries("s"), expected) << testing::PrintToString(text);
    }
}

TEST(IniText, WhatIsNoKeyOfASection) {
    const IniText ini = IniText::Parse(
        "key=val_no_section\r\n[]\r\nkey=val_e_section\r\n"
        "[ s ]\r\n=val_no_key\r\nname3\r\n;c=comment\r\n\t k \t= \t v w \t\r\n[t]\r\n");
    // Lines before the first header belong to no section, not even to the empty one.
    EXPECT_EQ(ini.Find("", "key").value(), "val_e_section");
    // The header "[ s ]" is found as "s", so section names are trimmed as well.
    EXPECT_EQ(ini.Find("s", "").value(), "val_no_key");
    // A line without '=' makes no entry, and a line starting with ';' is a comment.
    EXPECT_FALSE(ini.Find("s", "name3").has_value());
    EXPECT_FALSE(ini.Find("s", ";c").has_value());
    EXPECT_EQ(ini.Find("s", "k").value(), "v w");
    EXPECT_TRUE(ini.Entries("t").empty());
    // Quotation marks are the profile reader's to take off.
    EXPECT_EQ(IniText::Parse("[s]\nk=\"v\"").Find("s", "k").value(), "\"v\"");
}

}  // namespace
}  // namespace ferrolin
