/*
 * Linux side of the test environment helpers: setenv with overwrite on, unsetenv, and getenv
 * copied into a string, with none returned for an unset variable.
 */
#include "tests/support/Environment.h"

#include <cstdlib>

namespace ferrolin::test {

const char* const kTempFolderVariable = "TMPDIR";

void SetEnvironment(const std::string& name, const std::string& value) {
    ::setenv(name.c_str(), value.c_str(), 1);
}

void UnsetEnvironment(const std::string& name) { ::unsetenv(name.c_str()); }

std::optional<std::string> GetEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    // The value is copied at once because a later setenv or unsetenv may change or free the
    // storage getenv points to.
    return std::string(value);
}

}  // namespace ferrolin::test
