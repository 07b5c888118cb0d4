// Linux: the argument text is made from the process's arguments.

#include "app/CommandLineText.h"

namespace ferrolin {

std::string ProcessCommandLine(int argc, const char* const* argv) {
    return CommandLineFromArguments(argc, argv);
}

}  // namespace ferrolin
