// The host's command line: which fields are stored, when it counts as complete.

#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLineText.h"
#include "app/LinkApp.h"
#include "editions/Edition.h"

namespace ferrolin {
namespace {

struct CommandLineCase {
    const char* text;
    BOOL complete;
    HWND window;
    std::uint32_t message;
    std::int16_t functionId;
    const char* fixedPath;
};

TEST(HostCommandLine, StoresFieldsAsTheyAreRead) {
    const CommandLineCase cases[] = {
        {"", 0, 0, 0, 3, ""},
        {"no commas", 0, 0, 0, 3, ""},
        // One or two commas already set the window and the message.
        {"100", 0, 0, 0, 3, ""},
        {"100,", 0, 100, 0, 3, ""},
        {"100,1024,5", 0, 100, 1024, 3, ""},
        {"100,1024,5,", 1, 100, 1024, 5, ""},
        {"100,1024,5,C:\\out\\a.xml", 1, 100, 1024, 5, "C:\\out\\a.xml"},
        // The path is the whole rest, further commas included.
        {"100,1024,5,C:\\a,b\\c,d.xml", 1, 100, 1024, 5, "C:\\a,b\\c,d.xml"},
        // Decimal conversion: blanks skipped, sign, digits up to the first other byte.
        {"  -42x,abc,+7z, ", 1, -42, 0, 7, " "},
        // The function ID keeps its low 16 bits, read as a signed value.
        {"1,2,70000,", 1, 1, 2, 4464, ""},
        {"1,2,40000,", 1, 1, 2, -25536, ""},
        {"1,2,65535,", 1, 1, 2, -1, ""},
        {"1,4294967295,3,", 1, 1, 0xFFFFFFFFu, 3, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CLinkApp app(BasicEdition());
        EXPECT_EQ(app.ParseHostCommandLine(c.text), c.complete);
        EXPECT_EQ(app.m_hHostWnd, c.window);
        EXPECT_EQ(app.m_notifyMessage, c.message);
        EXPECT_EQ(app.m_functionId, c.functionId);
        EXPECT_EQ(app.m_strFixedPath, c.fixedPath);
        EXPECT_EQ(app.m_launchedByHost, 0);  // parsing alone embeds nothing
    }
}

TEST(HostCommandLine, LongCommandLineIsHandledWhole) {
    // Commas beyond a path buffer's 260 bytes still separate fields, and a long path is kept whole.
    const std::string blanks(300, ' ');
    const std::string path = "C:\\" + std::string(400, 'p') + ",x.xml";
    CLinkApp app(BasicEdition());
    EXPECT_EQ(app.ParseHostCommandLine(blanks + "100," + blanks + "1024," + blanks + "9," + path),
              1);
    EXPECT_EQ(app.m_hHostWnd, 100);
    EXPECT_EQ(app.m_notifyMessage, 1024u);
    EXPECT_EQ(app.m_functionId, 9);
    EXPECT_EQ(app.m_strFixedPath, path);
}

TEST(HostCommandLine, ArgumentsAreJoinedAndTakenIntoCodePage932) {
    struct Case {
        std::vector<const char*> argv;
        std::string expected;
    };
    const Case cases[] = {
        {{"prog"}, ""},
        {{"prog", "100,1024,3,C:\\out\\a.xml"}, "100,1024,3,C:\\out\\a.xml"},
        // A path with blanks arrives split by the shell's rules and is joined again.
        {{"prog", "100,1024,3,C:\\my", "reports\\a.xml"}, "100,1024,3,C:\\my reports\\a.xml"},
        // UTF-8 from a Unix process start becomes code page 932 (表 is 95 5C there).
        {{"prog", "1,2,3,C:\\表\\a.xml"}, "1,2,3,C:\\\x95\x5C\\a.xml"},
        // Bytes that are not UTF-8 are taken as code page 932 already.
        {{"prog", "1,2,3,C:\\\x95\x5C\\a.xml"}, "1,2,3,C:\\\x95\x5C\\a.xml"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(CommandLineFromArguments(static_cast<int>(c.argv.size()), c.argv.data()),
                  c.expected);
    }
}

TEST(HostCommandLine, SystemCommandLineLosesOnlyTheProgramName) {
    struct Case {
        const char* name;
        std::u16string commandLine;
        std::string expected;
    };
    const Case cases[] = {
        {"program alone", u"FerrolinBasic.exe", ""},
        {"trailing blanks", u"FerrolinBasic.exe  \t ", ""},
        {"fields", u"FerrolinBasic.exe 100,1024,3,C:\\out\\a.xml", "100,1024,3,C:\\out\\a.xml"},
        // The rest is verbatim: blanks inside and at the end, quotation marks, tabs.
        {"blanks kept", u"prog  100,1024,3,C:\\my  reports\\\"a\".xml ",
         "100,1024,3,C:\\my  reports\\\"a\".xml "},
        {"tab before", u"prog\t1,2,3,", "1,2,3,"},
        // A quoted program name holds blanks; a quotation mark toggles, also in mid-name.
        {"quoted name", u"\"C:\\Program Files\\Ferrolin\\FerrolinBasic.exe\" 1,2,3,", "1,2,3,"},
        {"quote mid-name", u"C:\\a\" b\"\\prog.exe 1,2,3,", "1,2,3,"},
        {"unclosed quote", u"\"C:\\a b\\prog.exe 1,2,3,", ""},
        // Into code page 932 by the project's table: 表 is 95 5C, ～ U+FF5E is 81 60.
        {"kanji path", u"prog 1,2,3,C:\\表\\～.xml", "1,2,3,C:\\\x95\x5C\\\x81\x60.xml"},
        // A character whose code page 932 form reads back as another becomes '?': 〜 U+301C would
        // read back as ～, and ¥ would become 5C, a separator.
        {"wave dash", u"prog 1,2,3,C:\\prog\u301Cx\\a.xml", "1,2,3,C:\\prog?x\\a.xml"},
        {"yen sign", u"prog 1,2,3,C:\\prog\u00A5x\\a.xml", "1,2,3,C:\\prog?x\\a.xml"},
        // One '?' for a character outside the code page, a surrogate pair too; a lone surrogate
        // is one character of its own.
        {"outside the code page", u"prog 1,2,3,\u00E9\U0001F600\xD800x", "1,2,3,???x"},
        // The number fields read the same: '?' is no digit, sign or blank.
        {"in a number", u"prog 1\u00A5,2,3,", "1?,2,3,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommandLineFromSystem(c.commandLine), c.expected);
    }

    CLinkApp app(BasicEdition());
    EXPECT_EQ(app.ParseHostCommandLine(CommandLineFromSystem(u"prog 1\u00A5,2,-3\u301C,C:\\x")), 1);
    EXPECT_EQ(app.m_hHostWnd, 1);
    EXPECT_EQ(app.m_notifyMessage, 2u);
    EXPECT_EQ(app.m_functionId, -3);
}

}  // namespace
}  // namespace ferrolin
