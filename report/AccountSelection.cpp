// The report's selections by nature code over the account sum list, and the cleaning of names
// into labels.

#include <bitset>
#include <new>

#include "report/NameRemovalTable.h"
#include "report/ReportWriter.h"

namespace ferrolin {

namespace {

bool IsListed(const AccountSumEntry& entry) { return entry.status == 0 || entry.status == 3; }

template <class Match>
bool Collect(const CAccountSumList* sums, std::vector<const AccountSumEntry*>& out, Match matches) {
    out.clear();
    if (sums == nullptr) return true;
    try {
        // Counted first, so that the list is made once in room of the right size.
        std::size_t count = 0;
        sums->ForEachOfNature(matches, [&](const AccountSumEntry&) { ++count; });
        out.reserve(count);
        sums->ForEachOfNature(matches, [&](const AccountSumEntry& entry) {
            if (IsListed(entry)) out.push_back(&entry);
        });
    } catch (const std::bad_alloc&) {
        out.clear();
        out.shrink_to_fit();
        return false;
    }
    return true;
}

// The bytes that begin a removed string: at any other byte no string of the table can start, so
// the walk copies it without trying them (most bytes of most names).
const std::bitset<256>& RemovalFirstBytes() {
    static const std::bitset<256> bytes = [] {
        std::bitset<256> first;
        for (std::string_view removed : NameRemovalTable) {
            if (!removed.empty()) first.set(static_cast<unsigned char>(removed.front()));
        }
        return first;
    }();
    return bytes;
}

}  // namespace

const AccountSumEntry* CReportWriter::FindAccount(std::uint32_t code) const {
    return m_pAccountSums != nullptr ? m_pAccountSums->FindFirstOfNature(code) : nullptr;
}

bool CReportWriter::CollectByCategory(std::uint32_t code,
                                      std::vector<const AccountSumEntry*>& out) const {
    return Collect(m_pAccountSums, out,
                   [code](std::uint32_t nature) { return (nature & code) == code; });
}

bool CReportWriter::CollectByNature(std::uint32_t code,
                                    std::vector<const AccountSumEntry*>& out) const {
    return Collect(m_pAccountSums, out, [code](std::uint32_t nature) { return nature == code; });
}

std::string CReportWriter::CleanAccountName(std::string_view name) {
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
        for (std::string_view removed : NameRemovalTable) {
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
