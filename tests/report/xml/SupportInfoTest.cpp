/*
 * Checks how CSupportInfo reads SUPPORT.INF from the current directory and returns the text that
 * follows the Shift_JIS product-name and product-version keys. SetUp moves the process into a
 * fresh temporary folder and TearDown moves it back. Write must therefore put the file in place
 * before a CSupportInfo is constructed. The cases cover which occurrence of a key wins, what ends
 * a value, the 0x1A mark, a 30000-byte read limit and a missing file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "report/xml/SupportInfo.h"
#include "tests/support/Bytes.h"
#include "tests/support/TempFolder.h"

namespace ferrolin {
namespace {

using test::Sjis;

// The reader looks in the current directory, so each test works inside its own folder.
class SupportInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The old directory is saved before the change so TearDown can return to it; without that,
        // later tests in the process would keep running inside this folder.
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder.Path());
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }
    void Write(const std::string& bytes) {
        test::WriteFileBytes(m_folder.Path() / "SUPPORT.INF", bytes);
    }

    test::TempFolder m_folder;
    std::filesystem::path m_previous;
};

TEST_F(SupportInfoTest, FindsTheFirstValueOfEachKeyToTheEndOfItsLine) {
    // The leading "x" shows that a key need not start a line. The second product-name key is never
    // used because the first occurrence wins.
    Write("x" + Sjis("[=製品名=]") + "Quorvel 20  \r\n" + Sjis("[=製品名=]") + "second\r\n" +
          Sjis("[=製品ﾊﾞｰｼﾞｮﾝ=]") + "20.00.01\nmore\r\n");
    CSupportInfo info;
    EXPECT_EQ(info.GetProductName(), "Quorvel 20  ");       // trailing blanks stay
    EXPECT_EQ(info.GetProductVersion(), "20.00.01\nmore");  // a bare LF ends no line
}

TEST_F(SupportInfoTest, LastLineWithoutLineEndAndEndOfFileMark) {
    // The 0x1A byte ends the name before "junk". The version has no line end and runs to the end
    // of the file.
    Write(Sjis("[=製品名=]") + "Name\x1A" + "junk\r\n" + Sjis("[=製品ﾊﾞｰｼﾞｮﾝ=]") + "9.9");
    CSupportInfo info;
    EXPECT_EQ(info.GetProductName(), "Name");
    EXPECT_EQ(info.GetProductVersion(), "9.9");
}

TEST_F(SupportInfoTest, OnlyTheFirst30000BytesCount) {
    const std::string key = Sjis("[=製品名=]");
    // Worked numbers: with 30000 minus the key size bytes of filler, the key's last byte sits at
    // offset 29999, so the key fits but its value would start at byte 30000.
    Write(std::string(30000 - key.size(), 'a') + key + "inside\r\n");
    EXPECT_EQ(CSupportInfo().GetProductName(), "");  // "inside" lies past the limit
    Write(std::string(30000 - key.size() + 1, 'a') + key + "straddles");
    EXPECT_EQ(CSupportInfo().GetProductName(), "");  // the key's last byte lies past the limit
    // Here the key ends at offset 29989, so "whole" fills bytes 29990 to 29994, all inside the
    // limit.
    Write(std::string(29990 - key.size(), 'a') + key + "whole");
    EXPECT_EQ(CSupportInfo().GetProductName(), "whole");
}

TEST_F(SupportInfoTest, MissingFileOrEmptyValueGivesEmpty) {
    // It is built before any Write, so the fresh folder holds no SUPPORT.INF and Load reports
    // failure.
    CSupportInfo missing;
    EXPECT_FALSE(missing.Load());
    EXPECT_EQ(missing.GetProductName(), "");
    // A key followed directly by CR LF gives an empty value, the same result as a missing file.
    Write(Sjis("[=製品名=]") + "\r\n");
    EXPECT_EQ(CSupportInfo().GetProductName(), "");
}

}  // namespace
}  // namespace ferrolin
