// Linux: the environment holds bytes, UTF-8 by the system's convention, taken as they stand.

#include "app/main/EnvironmentText.h"

#include <cstdlib>

namespace ferrolin {

std::string EnvironmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : std::string();
}

}  // namespace ferrolin
