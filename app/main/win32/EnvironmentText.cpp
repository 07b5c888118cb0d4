// Windows: the environment is UTF-16, read with the C runtime's wide call.

#include "app/main/EnvironmentText.h"

#include "platform/win32/SystemText.h"

namespace ferrolin {

std::string EnvironmentText(const char* name) { return EnvironmentValue(name).value_or(""); }

}  // namespace ferrolin
