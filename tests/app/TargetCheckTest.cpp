// The target-installation check on the definition file in the current directory.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/AppTexts.h"
#include "platform/paths/WholeFile.h"
#include "tests/app/AppFixture.h"
#include "tests/app/Fifo.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin::test {
namespace {

class TargetCheckTest : public AppTest {};

struct TargetCase {
    const char* name;
    const char* definition;  // null: no file
    BOOL usable;
    const FixedText* message;  // null: none
};

TEST_F(TargetCheckTest, AcceptsOnlyProgramLevelTwo) {
    const TargetCase cases[] = {
        {"no file", nullptr, 0, &app_texts::kTargetEnvironmentInvalid},
        {"no section", "[Other]\r\nMZ31=2\r\n", 0, &app_texts::kTargetTooOld},
        {"no key", "[ProgramLevel]\r\nMZ30=2\r\n", 0, &app_texts::kTargetTooOld},
        {"empty value", "[ProgramLevel]\r\nMZ31=\r\n", 0, &app_texts::kTargetEnvironmentInvalid},
        {"no digits", "[ProgramLevel]\r\nMZ31=abc\r\n", 0, &app_texts::kTargetTooOld},
        {"level 1", "[ProgramLevel]\r\nMZ31=1\r\n", 0, &app_texts::kTargetTooOld},
        {"level 3", "[ProgramLevel]\r\nMZ31=3\r\n", 0, &app_texts::kComponentTooOld},
        {"level 2", "[programlevel]\r\nmz31 = 2\r\n", 1, nullptr},
        {"level 2 and text", "[ProgramLevel]\r\nMZ31=2nd\r\n", 1, nullptr},
        // The value as Windows reads it: without its quotation marks, whatever the line ends.
        {"level 2 in quotes", "[ProgramLevel]\r\nMZ31=\"2\"\r\n", 1, nullptr},
        {"level 2 in single quotes", "[ProgramLevel]\r\nMZ31='2'\r\n", 1, nullptr},
        {"empty in quotes", "[ProgramLevel]\r\nMZ31=\"\"\r\n", 0,
         &app_texts::kTargetEnvironmentInvalid},
        {"level 3 in quotes", "[ProgramLevel]\r\nMZ31=\"3\"\r\n", 0, &app_texts::kComponentTooOld},
        {"CR line ends", "[ProgramLevel]\rMZ31=2\r", 1, nullptr},
        {"LF line ends", "[ProgramLevel]\nMZ31=2\n", 1, nullptr},
        // Compared exactly: 2^32 + 2 and -(2^32 - 2) would wrap round to 2.
        {"level past 32 bits", "[ProgramLevel]\r\nMZ31=4294967298\r\n", 0,
         &app_texts::kComponentTooOld},
        {"level below -2^32", "[ProgramLevel]\r\nMZ31=-4294967294\r\n", 0,
         &app_texts::kTargetTooOld},
        // At most 15 characters are read: the 16th digit is never seen.
        {"15 characters", "[ProgramLevel]\r\nMZ31=000000000000002\r\n", 1, nullptr},
        {"16 characters", "[ProgramLevel]\r\nMZ31=0000000000000002\r\n", 0,
         &app_texts::kTargetTooOld},
    };
    std::filesystem::current_path(programFolder.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(programFolder.Path() / "VantoroDef.ini");
        if (c.definition != nullptr) WriteDefinitionFile(c.definition);
        host.connection.messages.clear();

        CLinkApp& app = MakeApp("");
        app.m_hHostWnd = 77;
        EXPECT_EQ(app.CheckTargetInstallation(1), c.usable);
        if (c.message == nullptr) {
            EXPECT_TRUE(host.connection.messages.empty());
            continue;
        }
        ASSERT_EQ(host.connection.messages.size(), 1u);
        const auto& shown = host.connection.messages[0];
        EXPECT_EQ(shown.text, c.message->Cp932());
        EXPECT_EQ(shown.caption, progress_texts::kMessageCaption.Cp932());
        EXPECT_EQ(shown.type, 0x30u);
        EXPECT_EQ(shown.owner, 77);

        // Asked not to show it, the check stays silent with the same answer.
        host.connection.messages.clear();
        EXPECT_EQ(app.CheckTargetInstallation(0), 0);
        EXPECT_TRUE(host.connection.messages.empty());
    }
}

TEST_F(TargetCheckTest, ADefinitionFileThatCannotBeReadWholeCountsAsMissing) {
    // Each but the first passes an existence test but holds no level to read; none may read as
    // the default level and send the user to update the target, nor hang the check. Standard
    // error says where the file was looked for, by the path the system names it.
    const auto definition = programFolder.Path() / "VantoroDef.ini";
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"missing", [] {}},
        {"folder", [&] { std::filesystem::create_directory(definition); }},
        // Windows' folders hold no FIFO: there the row finds no file at all.
        {"pipe",
         [&] {
             if (FifosInFolders()) MakeFifo(definition);
         }},
        {"too large",
         [&] {
             // Level 2, but past the size of any file read whole.
             WriteDefinitionFile("[ProgramLevel]\r\nMZ31=2\r\n");
             std::filesystem::resize_file(definition, kWholeFileLimit + 1);
         }},
    };
    std::filesystem::current_path(programFolder.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(definition);
        c.make();
        host.connection.messages.clear();

        ::testing::internal::CaptureStderr();
        EXPECT_EQ(MakeApp("").CheckTargetInstallation(1), 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(host.connection.messages.size(), 1u);
        EXPECT_EQ(host.connection.messages[0].text, app_texts::kTargetEnvironmentInvalid.Cp932());
        char line[1024];
        std::snprintf(line, sizeof line, app_texts::kDefinitionFileMissing, "FerrolinBasic",
                      NativeName(std::filesystem::current_path() / "VantoroDef.ini").c_str());
        EXPECT_EQ(err, line);
    }
}

TEST_F(TargetCheckTest, FolderEndingInADoubleByteCharacterWithTrailByte5CGetsASeparator) {
    // 表 is 95 5C in code page 932: its second byte is not a backslash.
    const auto folder = programFolder.Path() / u8"表";
    std::filesystem::create_directory(folder);
    WriteFileBytes(folder / "VantoroDef.ini", "[ProgramLevel]\r\nMZ31=2\r\n");
    std::filesystem::current_path(folder);

    EXPECT_EQ(MakeApp("").CheckTargetInstallation(1), 1);
    EXPECT_TRUE(host.connection.messages.empty());
}

// The line the check writes before it counts a folder as one where nothing can be found.
std::string NotNamableLine(const std::filesystem::path& folder) {
    char line[1024];
    std::snprintf(line, sizeof line, app_texts::kFolderNotNamable, "FerrolinBasic",
                  NativeName(folder).c_str());
    return line;
}

TEST_F(TargetCheckTest, AFolderNamedOnlyByAnotherNameHoldsNothingToFind) {
    // Each folder holds an accepted definition file. Beside it lies the folder that a one-way
    // conversion of its name would reach, with a definition file of its own that must never be
    // read: 〜 U+301C becomes 81 60, which reads back as ～ U+FF5E; ¥ U+00A5 becomes 5C, a
    // separator, so prog¥x would become prog\x.
    const struct {
        const char* name;
        std::filesystem::path folder;
        std::filesystem::path decoy;  // empty: none
        bool found;
    } cases[] = {
        {"wave dash", u8"prog\u301Cx", u8"prog\uFF5Ex", false},
        {"yen sign", u8"prog\u00A5x", std::filesystem::path("prog") / "x", false},
        {"kana and kanji that read back", u8"プログラム表", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = programFolder.Path() / c.folder;
        std::filesystem::create_directories(folder);
        WriteFileBytes(folder / "VantoroDef.ini", "[ProgramLevel]\r\nMZ31=2\r\n");
        if (!c.decoy.empty()) {
            std::filesystem::create_directories(programFolder.Path() / c.decoy);
            WriteFileBytes(programFolder.Path() / c.decoy / "VantoroDef.ini",
                           "[ProgramLevel]\r\nMZ31=3\r\n");
        }
        std::filesystem::current_path(folder);
        host.connection.messages.clear();

        ::testing::internal::CaptureStderr();
        const BOOL usable = MakeApp("").CheckTargetInstallation(1);
        const std::string err = ::testing::internal::GetCapturedStderr();
        if (c.found) {
            EXPECT_EQ(usable, 1);
            EXPECT_EQ(err, "");
            EXPECT_TRUE(host.connection.messages.empty());
            continue;
        }
        EXPECT_EQ(usable, 0);
        EXPECT_EQ(err, NotNamableLine(std::filesystem::current_path()));
        ASSERT_EQ(host.connection.messages.size(), 1u);
        EXPECT_EQ(host.connection.messages[0].text, app_texts::kTargetEnvironmentInvalid.Cp932());
    }
}

TEST_F(TargetCheckTest, TheProgramFolderIsEnteredByItsNativeName) {
    // The run enters the program's folder whatever its name, then checks there; the host's
    // answer 1 ends the run right after a check that passed.
    const struct {
        const char* name;
        std::filesystem::path folder;
        std::int32_t resultCode;
        std::size_t messages;
    } cases[] = {
        {"wave dash", u8"prog\u301Cx", kResultFailed, 1},
        {"kana", u8"プログラム", kResultCancelled, 0},
        {"ascii", "prog", kResultCancelled, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto folder = programFolder.Path() / c.folder;
        std::filesystem::create_directories(folder);
        WriteFileBytes(folder / "VantoroDef.ini", "[ProgramLevel]\r\nMZ31=2\r\n");
        host.connection.messages.clear();
        host.connection.expSysLinkResult = 1;
        std::filesystem::current_path(programFolder.Path());

        CLinkApp& app = MakeApp("");
        app.m_programNativePath = NativeName(folder / "FerrolinBasic");
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(app.InitInstance(), 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::filesystem::equivalent(std::filesystem::current_path(), folder));
        EXPECT_EQ(app.m_resultCode, c.resultCode);
        EXPECT_EQ(host.connection.messages.size(), c.messages);
        EXPECT_EQ(err, c.messages == 0 ? "" : NotNamableLine(std::filesystem::current_path()));
    }
}

}  // namespace
}  // namespace ferrolin::test
