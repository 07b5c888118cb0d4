#include "aggregation/amounts/AccountSumList.h"

#include <algorithm>

namespace ferrolin {

void CAccountSumList::Append(std::unique_ptr<AccountSumEntry> entry) {
    if (!entry) return;
    // Both arrays grow together or not at all, so a failed append leaves the list as it was.
    m_natures.push_back(entry->natureCode);
    try {
        m_entries.push_back(std::move(entry));
    } catch (...) {
        m_natures.pop_back();
        throw;
    }
}

void CAccountSumList::FreeAll() {
    m_entries.clear();
    m_natures.clear();
}

const AccountSumEntry* CAccountSumList::FindFirstOfNature(std::uint32_t code) const {
    const auto found = std::find(m_natures.begin(), m_natures.end(), code);
    return found == m_natures.end() ? nullptr : m_entries[found - m_natures.begin()].get();
}

}  // namespace ferrolin
