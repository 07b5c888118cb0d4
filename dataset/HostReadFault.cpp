#include "dataset/HostReadFault.h"

namespace ferrolin {
namespace {

// One run per process, on one thread.
bool g_noted = false;

}  // namespace

std::int32_t NoteHostStatus(std::int32_t status) {
    if (IsHostReadFault(status)) g_noted = true;
    return status;
}

bool HostReadFaultNoted() { return g_noted; }

void ClearHostReadFault() { g_noted = false; }

}  // namespace ferrolin
