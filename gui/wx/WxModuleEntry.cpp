/*
 * Order matters here: the back end is made only after the session has started, and it is destroyed
 * before wx shuts down.
 */
#include "gui/wx/WxBackend.h"
#include "gui/wx/WxModule.h"
#include "gui/wx/WxSession.h"

bool ferrolin_wx_run(int argc, char** argv, const std::function<int()>& run, int* result) {
    ferrolin::WxSession session(argc > 0 ? argv[0] : nullptr);
    if (!session.IsStarted()) return false;
    ferrolin::WxBackend backend;
    *result = run();
    backend.PaintAll();
    return true;
}
