#include "quorvel/engine/store/StoreVariable.h"

#include <cstdlib>

#include "platform/win32/WideText.h"

namespace quorvel {

std::optional<std::string> StoreVariable() {
    const wchar_t* value = _wgetenv(L"QUORVEL_STORE");
    if (value == nullptr) return std::nullopt;
    return ferrolin::Utf8FromWide(value);
}

}  // namespace quorvel
