#pragma once
// The hand-over between aggregation and report: one entry per listed account, in the order the
// host's account-sum cursor delivered them. The list owns its entries.

#include <cstdint>
#include <memory>
#include <vector>

namespace ferrolin {

constexpr int kEntryNameSize = 31;  // at most 30 bytes and a terminator

struct AccountSumEntry {
    std::int32_t accountCode = 0;
    char formalName[kEntryNameSize] = {};
    char secondName[kEntryNameSize] = {};
    std::int64_t openingAmount = 0;  // scaled values (ten-thousandths)
    std::int64_t changeAmount = 0;
    std::int64_t closingAmount = 0;
    std::uint32_t natureCode = 0;
    std::int16_t status = 0;
};

class CAccountSumList {
public:
    void Append(std::unique_ptr<AccountSumEntry> entry);  // takes ownership; null is ignored
    void FreeAll();
    std::size_t GetCount() const { return m_entries.size(); }
    bool IsEmpty() const { return m_entries.empty(); }

    // Traversal in append order. Entries are changed in place only by the carry-forward
    // adjustment, which changes amounts: an entry's nature code stays as appended.
    template <class F>
    void ForEach(F&& visit) const {
        for (const auto& entry : m_entries) visit(*entry);
    }
    template <class F>
    void ForEachMutable(F&& visit) {
        for (auto& entry : m_entries) visit(*entry);
    }
    // The entries whose nature code `matches`, in append order. The report makes some hundred
    // such selections; the codes lie in an array of their own, so each scans four bytes an entry
    // instead of the entries themselves.
    template <class Match, class F>
    void ForEachOfNature(Match&& matches, F&& visit) const {
        for (std::size_t i = 0; i < m_natures.size(); ++i) {
            if (matches(m_natures[i])) visit(*m_entries[i]);
        }
    }
    // The first entry of nature `code` in append order, or null.
    const AccountSumEntry* FindFirstOfNature(std::uint32_t code) const;

private:
    std::vector<std::unique_ptr<AccountSumEntry>> m_entries;
    std::vector<std::uint32_t> m_natures;  // m_entries[i]->natureCode
};

}  // namespace ferrolin
