#pragma once
// The report's selections by nature code over the account sum list, in list order. The list is
// only read: a found entry is the list's own, a collection points at the list's entries.

#include <cstdint>
#include <vector>

#include "aggregation/amounts/AccountSumList.h"

namespace ferrolin {

class CAccountSelection {
public:
    explicit CAccountSelection(const CAccountSumList* accountSums) : m_pAccountSums(accountSums) {}

    // The first entry of the nature, whatever its status; null when there is none.
    const AccountSumEntry* FindAccount(std::uint32_t code) const;
    // The entries of status 0 or 3 (the list keeps them) whose nature holds every bit of the
    // code (a category) or is the code itself; false (and nothing) when memory runs out.
    bool CollectByCategory(std::uint32_t code, std::vector<const AccountSumEntry*>& out) const;
    bool CollectByNature(std::uint32_t code, std::vector<const AccountSumEntry*>& out) const;

private:
    const CAccountSumList* m_pAccountSums;  // null: no accounts
};

}  // namespace ferrolin
