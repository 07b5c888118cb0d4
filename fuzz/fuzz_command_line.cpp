// The host's command line: the argument text built from the process's arguments, and the four
// comma-separated fields "window,message,function,path" read from it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/CommandLineText.h"
#include "app/LinkApp.h"
#include "editions/Edition.h"
#include "fuzz/FuzzSupport.h"

namespace ferrolin {
namespace {

// Whatever the text, reading the fields embeds nothing; the line is complete exactly when it holds
// three commas, and then the fixed path is the whole rest after the third, further commas and all.
void CheckHostFields(const std::string& text) {
    CLinkApp app(BasicEdition());
    const BOOL complete = app.ParseHostCommandLine(text);

    std::size_t third = std::string::npos;
    for (std::size_t i = 0, commas = 0; i < text.size(); ++i) {
        if (text[i] == ',' && ++commas == 3) {
            third = i;
            break;
        }
    }
    FUZZ_CHECK(complete == (third != std::string::npos ? 1 : 0));
    if (complete) {
        FUZZ_CHECK(app.m_strFixedPath == text.substr(third + 1));
    } else {
        FUZZ_CHECK(app.m_strFixedPath.empty());
        FUZZ_CHECK(app.m_functionId == 3);
    }
    FUZZ_CHECK(app.m_launchedByHost == 0);
    FUZZ_CHECK(app.m_pHostWnd == nullptr);
}

}  // namespace
}  // namespace ferrolin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ferrolin;
    const std::string input = fuzz::AsText(data, size);

    // NUL separates the arguments, as in the argument block a process start hands over.
    std::vector<std::string> arguments{"FerrolinBasic"};
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\0', start);
        arguments.push_back(input.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<const char*> argv;
    std::string joined;
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
        if (argv.size() == 1) continue;
        if (argv.size() > 2) joined += ' ';
        joined += argument;
    }
    bool ascii = true;
    for (unsigned char c : joined) ascii = ascii && c < 0x80;
    argv.push_back(nullptr);

    const std::string commandLine =
        CommandLineFromArguments(static_cast<int>(arguments.size()), argv.data());
    // Plain ASCII arguments are the same bytes in code page 932.
    if (ascii) FUZZ_CHECK(commandLine == joined);

    CheckHostFields(commandLine);
    // The host may hand over code page 932 bytes that are not UTF-8 at all.
    CheckHostFields(input);
    return 0;
}
