/*
 * Selects account sum entries by nature through one helper that walks the list twice with the same
 * match: once to count, once to keep the entries of status 0 or 3, in list order.
 */
#include "report/AccountSelection.h"

#include <new>

namespace ferrolin {

namespace {

// Only these two statuses are collected; FindAccount ignores status.
bool IsListed(const AccountSumEntry& entry) { return entry.status == 0 || entry.status == 3; }

template <class Match>
bool Collect(const CAccountSumList* sums, std::vector<const AccountSumEntry*>& out, Match matches) {
    out.clear();
    // No list is an empty selection, not a failure.
    if (sums == nullptr) return true;
    try {
        // Counted first, so that the list is made once in room of the right size.
        std::size_t count = 0;
        sums->ForEachOfNature(matches, [&](const AccountSumEntry&) { ++count; });
        // The count includes entries of every status, so the room may be larger than what is kept.
        out.reserve(count);
        sums->ForEachOfNature(matches, [&](const AccountSumEntry& entry) {
            if (IsListed(entry)) out.push_back(&entry);
        });
    } catch (const std::bad_alloc&) {
        // The vector is emptied and its room released, so false always comes with an empty list.
        out.clear();
        out.shrink_to_fit();
        return false;
    }
    return true;
}

}  // namespace

const AccountSumEntry* CAccountSelection::FindAccount(std::uint32_t code) const {
    return m_pAccountSums != nullptr ? m_pAccountSums->FindFirstOfNature(code) : nullptr;
}

bool CAccountSelection::CollectByCategory(std::uint32_t code,
                                          std::vector<const AccountSumEntry*>& out) const {
    return Collect(m_pAccountSums, out,
                   [code](std::uint32_t nature) { return (nature & code) == code; });
}

bool CAccountSelection::CollectByNature(std::uint32_t code,
                                        std::vector<const AccountSumEntry*>& out) const {
    return Collect(m_pAccountSums, out, [code](std::uint32_t nature) { return nature == code; });
}

}  // namespace ferrolin
