#pragma once
// The program ferrolin-view: REPORT.xml [-o PAGE.html]. Reads the report, writes the page
// (beside the report, with the extension .html, unless -o names it), and says each check with
// its figures on standard error.

#include <ostream>
#include <string>
#include <vector>

namespace ferrolin::view {

enum ViewStatus : int {
    kChecksHold = 0,   // the page was written, every check was made and holds, no account twice
    kCheckFailed = 1,  // the page was written: a check fails or cannot be made, or an account is
                       // listed under more than one subsection
    kNotViewed = 2,    // no page: the report cannot be read, the command line or the write failed
};

// `args` are the arguments after the program name.
int RunView(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace ferrolin::view
