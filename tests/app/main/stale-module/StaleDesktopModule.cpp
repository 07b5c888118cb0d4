// A desktop module built for another version of the program: it has the entry, but calls into the
// program for a function this program does not have. Loaded lazily, it would be found and fail
// only when called, in the middle of a run.
#include "gui/wx/WxModule.h"

bool ferrolin_missing_from_program();

bool ferrolin_wx_run(int, char**, const std::function<int()>&, int*) {
    return ferrolin_missing_from_program();
}
