/*
 * On Windows, takes QUORVEL_STORE from ferrolin::EnvironmentValue instead of getenv.
 */
#include "quorvel/engine/store/StoreVariable.h"

#include "platform/win32/SystemText.h"

namespace quorvel {

std::optional<std::string> StoreVariable() { return ferrolin::EnvironmentValue("QUORVEL_STORE"); }

}  // namespace quorvel
