/*
 * Keeps the test hook for system answers and examines a Windows-form path by mapping it to its
 * Unix form first.
 */
#include "platform/paths/Existence.h"

#include <atomic>
#include <cerrno>

#include "platform/paths/SystemAnswerSeam.h"
#include "platform/paths/WindowsPath.h"

namespace ferrolin {
namespace {

// The hook is atomic so a test may set or clear it while checks on other threads read it; null
// means the system answers.
std::atomic<SystemAnswerFault> g_fault{nullptr};

}  // namespace

int InjectedSystemError(const std::string& nativePath) {
    const SystemAnswerFault fault = g_fault.load();
    // 0 means no failure is injected.
    return fault ? fault(nativePath) : 0;
}

Existence ExistenceAfterError(int error) {
    return error == ENOENT || error == ENOTDIR ? Existence::Absent : Existence::Unknown;
}

EntryStatus ExaminePath(const std::string& windowsPath, LastLink link) {
    const auto unixPath = ToUnixPath(windowsPath);
    // A path with no Unix form is Absent with ENOENT, never Unknown.
    if (!unixPath) {
        EntryStatus absent;
        absent.existence = Existence::Absent;
        absent.error = ENOENT;
        return absent;
    }
    return ExamineUnixPath(*unixPath, link);
}

void SetSystemAnswerFault(SystemAnswerFault fault) { g_fault.store(fault); }

}  // namespace ferrolin
