#pragma once
// The host engine's two answers for data it could not read: the store failed to answer (-20), or
// a stored value breaks the host's rules (-21). Neither is ever taken for "not there": a data set,
// a user or a saved text that could not be read is not a missing one, and a run that met either
// answer after the connection was made ends as failed, whichever call gave it.
//
// Some calls cannot hand a status back to the run (the fiscal calendar inside the dialog's
// checks), so the component's reads note their answers here and the run sequence looks before
// each step that would use what was read. (The account walk needs no note: any failed cursor
// call fails the walk, and the run with it.)

#include <cstdint>

namespace ferrolin {

constexpr std::int32_t kHostStoreUnreadable = -20;
constexpr std::int32_t kHostValueBroken = -21;

constexpr bool IsHostReadFault(std::int32_t status) {
    return status == kHostStoreUnreadable || status == kHostValueBroken;
}

// Notes `status` when it is a read fault; gives it back, so that a call can be wrapped in it.
std::int32_t NoteHostStatus(std::int32_t status);
// Whether a read fault was noted since the run began.
bool HostReadFaultNoted();
// Forgets every noted fault: the start of a run.
void ClearHostReadFault();

}  // namespace ferrolin
