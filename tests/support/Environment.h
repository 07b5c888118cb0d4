#pragma once
// Changing the test process's own environment on both systems: setenv and unsetenv on Linux;
// on Windows the C runtime's wide calls, which also change the process's environment block, so
// that the W calls and the programs a test starts see the same values. Names and values are UTF-8.

#include <optional>
#include <string>
#include <utility>

namespace ferrolin::test {

// The variable that names the temporary folder: TMPDIR on Linux, TMP on Windows (GetTempPathW
// reads it first).
extern const char* const kTempFolderVariable;

void SetEnvironment(const std::string& name, const std::string& value);
void UnsetEnvironment(const std::string& name);
// None when the variable is not set.
std::optional<std::string> GetEnvironment(const std::string& name);

// Sets (or, with no value, unsets) a variable for its own lifetime and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::optional<std::string>& value)
        : m_name(std::move(name)), m_saved(GetEnvironment(m_name)) {
        Apply(value);
    }
    ~ScopedEnvironment() { Apply(m_saved); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    void Apply(const std::optional<std::string>& value) const {
        if (value) {
            SetEnvironment(m_name, *value);
        } else {
            UnsetEnvironment(m_name);
        }
    }

    std::string m_name;
    std::optional<std::string> m_saved;
};

}  // namespace ferrolin::test
