// quorvel-host: the stand-in host's tool. See docs/stand-in-host.md.

#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/version/ProductVersion.h"
#include "quorvel/engine/store/StoreContract.h"
#include "quorvel/tool/LaunchCommand.h"
#include "quorvel/tool/LoadCommand.h"
#include "quorvel/tool/ToolStart.h"

namespace {

// Printed on stdout for --help, and on stderr with status 2 for any command line that matches no
// form.
constexpr const char* kUsage =
    "usage: quorvel-host schema\n"
    "       quorvel-host load FIXTURE.sql STORE.db\n"
    "       quorvel-host launch [--store S] [--window N --message M --function F [--path P]]\n"
    "                           [--args TEXT] -- PROGRAM [ARGS]\n"
    "       quorvel-host --help | --version\n";

}  // namespace

int main(int argc, char** argv) {
    // Set before anything is written, so that on Windows too every line below ends in a bare "\n".
    quorvel::WriteStandardStreamsAsBytes();
    const std::optional<std::vector<std::string>> taken = quorvel::ToolWords(argc, argv);
    // Only a command line that is not valid text gives nullopt; it exits with 2, as a usage error
    // does.
    if (!taken) {
        std::cerr << "quorvel-host: the command line is not valid text\n";
        return 2;
    }
    const std::vector<std::string>& words = *taken;
    // Answered before any file, store or socket is touched.
    if (words.size() == 1 && (words[0] == "--help" || words[0] == "-h")) {
        std::cout << kUsage << std::flush;
        // A failed write to stdout, such as a closed pipe, turns into status 1.
        return std::cout ? 0 : 1;
    }
    if (words.size() == 1 && words[0] == "--version") {
        std::cout << "quorvel-host " << ferrolin::kProductVersion << '\n' << std::flush;
        return std::cout ? 0 : 1;
    }
    if (words.size() == 1 && words[0] == "schema") {
        // A fixture is this text followed by its data; a failed write must not pass for one.
        std::cout << quorvel::ContractSchemaSql() << std::flush;
        return std::cout ? 0 : 1;
    }
    // Exactly two operands; load with any other count falls through to the usage text.
    if (words.size() == 3 && words[0] == "load") {
        return quorvel::RunLoad(words[1], words[2], std::cerr);
    }
    // launch parses its own options, so every word after it is passed on, even when there are
    // none.
    if (!words.empty() && words[0] == "launch") {
        return quorvel::RunLaunch({words.begin() + 1, words.end()}, std::cout, std::cerr);
    }
    std::cerr << kUsage;
    return 2;
}
