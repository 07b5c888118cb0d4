#include "tests/support/Environment.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/win32/SystemText.h"
#include "platform/win32/WideText.h"

namespace ferrolin::test {
namespace {

std::wstring Wide(const std::string& utf8) {
    auto wide = WideFromUtf8(utf8);
    if (!wide) throw std::invalid_argument("environment text is not UTF-8: " + utf8);
    return *wide;
}

}  // namespace

const char* const kTempFolderVariable = "TMP";

void SetEnvironment(const std::string& name, const std::string& value) {
    // An empty value would remove the variable here; Windows keeps no empty variables anyway.
    ::_wputenv_s(Wide(name).c_str(), Wide(value).c_str());
}

void UnsetEnvironment(const std::string& name) { ::_wputenv_s(Wide(name).c_str(), L""); }

std::optional<std::string> GetEnvironment(const std::string& name) {
    return EnvironmentValue(name);
}

}  // namespace ferrolin::test
