/*
 * Reads QUORVEL_STORE from the process environment, or nullopt when it is unset.
 */
#include "quorvel/engine/store/StoreVariable.h"

#include <cstdlib>

namespace quorvel {

std::optional<std::string> StoreVariable() {
    const char* value = std::getenv("QUORVEL_STORE");
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace quorvel
