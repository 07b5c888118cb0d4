#include "report/AccountLabel.h"

#include <bitset>

#include "report/NameRemovalTable.h"

namespace ferrolin {

namespace {

// The bytes that begin a removed string: at any other byte no string of the table can start, so
// the walk copies it without trying them (most bytes of most names).
const std::bitset<256>& RemovalFirstBytes() {
    static const std::bitset<256> bytes = [] {
        std::bitset<256> first;
        for (std::string_view removed : NameRemovalTable()) {
            if (!removed.empty()) first.set(static_cast<unsigned char>(removed.front()));
        }
        return first;
    }();
    return bytes;
}

}  // namespace

std::string CleanAccountName(std::string_view name) {
    const std::bitset<256>& firstBytes = RemovalFirstBytes();
    std::string cleaned;
    cleaned.reserve(name.size());
    std::size_t pos = 0;
    while (pos < name.size()) {
        if (!firstBytes.test(static_cast<unsigned char>(name[pos]))) {
            cleaned.push_back(name[pos++]);
            continue;
        }
        std::size_t skip = 0;
        for (std::string_view removed : NameRemovalTable()) {
            if (name.substr(pos).starts_with(removed)) {
                skip = removed.size();
                break;
            }
        }
        if (skip == 0)
            cleaned.push_back(name[pos++]);
        else
            pos += skip;
    }
    return cleaned;
}

}  // namespace ferrolin
