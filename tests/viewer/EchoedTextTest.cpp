/*
 * Tests EchoedText, which shortens report text for a one-line message. Text up to sixty characters
 * passes unchanged; longer text keeps sixty characters and ends in an ellipsis. Control bytes show
 * as \x escapes, and a byte that starts no complete character counts as one character.
 */
#include <gtest/gtest.h>

#include <string>

#include "viewer/EchoedText.h"

namespace ferrolin::view {
namespace {

TEST(EchoedTextTest, KeepsARefusalOneShortLine) {
    // Each 円 is one character of three bytes in UTF-8, so sixty of them test a limit counted in
    // characters.
    const std::string sixtyKanji = [] {
        std::string text;
        for (int i = 0; i < 60; ++i) text += "円";
        return text;
    }();
    const struct {
        const char* what;
        std::string text;
        std::string echoed;
    } cases[] = {
        {"short text stays", "売上高 100", "売上高 100"},
        {"exactly the limit stays", sixtyKanji, sixtyKanji},
        {"cut after whole characters", sixtyKanji + "円", sixtyKanji + "…"},
        {"cut counts characters, not bytes", std::string(59, 'a') + "円円",
         std::string(59, 'a') + "円…"},
        {"control bytes shown", "a\nb\x1b[2Jc\r", "a\\x0Ab\\x1B[2Jc\\x0D"},
        {"a stray byte is one character", std::string(59, 'a') + "\xE5\x86" + "b",
         std::string(59, 'a') + "\xE5…"},
    };
    for (const auto& c : cases) EXPECT_EQ(EchoedText(c.text), c.echoed) << c.what;
}

}  // namespace
}  // namespace ferrolin::view
