#include "quorvel/engine/hostcore/StandInAccountSumCursor.h"

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text/Cp932.h"
#include "quorvel/engine/store/ColumnRules.h"

namespace quorvel {
namespace {

// Both walks run in seq order, so the amounts of an account follow its row in one pass.
// Selected by the data ID alone: amount set and slot are checked on every row rather than matched
// in SQL, so a broken one is seen instead of silently not matched.
constexpr const char* kAccountsSql =
    "SELECT data_id, seq, account_code, formal_name, second_name, status, balance_side, "
    "nature_code FROM account WHERE data_id = ?1 ORDER BY seq";
constexpr const char* kAmountsSql =
    "SELECT data_id, seq, amount_set, slot, debit, credit FROM account_amount "
    "WHERE data_id = ?1 ORDER BY seq, amount_set, slot";
enum AccountColumn : int {
    kSeq = 1,
    kAccountCode,
    kFormalName,
    kSecondName,
    kStatus,
    kBalanceSide,
    kNatureCode
};
enum AmountColumn : int { kAmountSeq = 1, kAmountSet, kSlot, kDebit, kCredit };
constexpr const char* kCountSql = "SELECT count(*) FROM account WHERE data_id = ?1";

constexpr std::size_t kFormalNameBytes = sizeof(ferrolin::AccountSumRecord::formalName) - 1;
constexpr std::size_t kSecondNameBytes = sizeof(ferrolin::AccountSumRecord::secondName) - 1;

void CopyName(const std::string& name, std::size_t maxBytes, char* field) {
    const std::string cut = ferrolin::CutToWholeChars(name, maxBytes);
    std::memcpy(field, cut.data(), cut.size());
}

}  // namespace

std::int32_t StandInAccountSumCursor::MoveReady(std::int32_t, std::int32_t, std::int32_t,
                                                const ferrolin::SumQuery* query, const void*,
                                                std::int32_t) {
    m_accountCheck.reset();
    m_amountCheck.reset();
    m_accounts.reset();
    m_amounts.reset();
    if (!m_binding.HasAll()) return kEngineNotBound;
    if (query == nullptr) return kEngineBadArgument;
    sqlite3* db = m_store.Db();
    Statement count(db, kCountSql);
    count.BindStoredKey(1, "account", "data_id", m_binding.DataId());
    if (count.Next() != Statement::Step::Row) {
        m_store.Report("account cannot be read: " + count.Error());
        return kEngineStoreError;
    }
    m_count = static_cast<std::uint32_t>(count.Int(0));
    m_accounts = std::make_unique<Statement>(db, kAccountsSql);
    m_amounts = std::make_unique<Statement>(db, kAmountsSql);
    if (!m_accounts->Ok() || !m_amounts->Ok()) {
        m_store.Report("account sums cannot be read: " + m_accounts->Error());
        m_accounts.reset();
        m_amounts.reset();
        return kEngineStoreError;
    }
    m_accounts->BindStoredKey(1, "account", "data_id", m_binding.DataId());
    m_amounts->BindStoredKey(1, "account_amount", "data_id", m_binding.DataId());
    m_accountCheck = std::make_unique<RowCheck>(kAccountRules, *m_accounts);
    m_amountCheck = std::make_unique<RowCheck>(kAccountAmountRules, *m_amounts);
    return Rewind();
}

std::int32_t StandInAccountSumCursor::Rewind() {
    m_accounts->Reset();
    m_amounts->Reset();
    m_accountCheck->Reset();
    m_amountCheck->Reset();
    m_atEnd = false;
    m_fault = kEngineOk;
    return NextAmount();
}

std::int32_t StandInAccountSumCursor::GetSumCount(std::uint32_t* count) {
    if (count == nullptr) return kEngineBadArgument;
    if (!m_accounts) return kEngineNotReady;
    *count = m_count;
    return kEngineOk;
}

std::int32_t StandInAccountSumCursor::SetMovePos(std::int32_t position) {
    if (!m_accounts) return kEngineNotReady;
    if (position < 0 || static_cast<std::uint32_t>(position) > m_count) return kEngineBadArgument;
    if (const std::int32_t status = Rewind(); status != kEngineOk) return status;
    ferrolin::AccountSumRecord skipped;
    for (std::int32_t i = 0; i < position; ++i) {
        if (const std::int32_t status = MoveNext(&skipped); status != kEngineOk) return status;
    }
    return kEngineOk;
}

std::int32_t StandInAccountSumCursor::MoveNext(ferrolin::AccountSumRecord* record) {
    if (record == nullptr) return kEngineBadArgument;
    if (!m_accounts) return kEngineNotReady;
    // A cursor that met a broken row stays failed until it is positioned again.
    if (m_fault != kEngineOk) return m_fault;
    if (m_atEnd) return ferrolin::kHostEndOfData;
    std::int32_t status = kEngineOk;
    switch (m_accounts->Next()) {
        case Statement::Step::Row:
            status = ReadRecord(record);
            break;
        case Statement::Step::Done:
            // Amount rows after the last account belong to nobody, but are checked all the same.
            status = TakeAmounts(INT64_MAX, nullptr);
            // Stepping a finished statement again would start it over.
            m_atEnd = status == kEngineOk;
            if (m_atEnd) return ferrolin::kHostEndOfData;
            break;
        case Statement::Step::Error:
            m_store.Report("account cannot be read: " + m_accounts->Error());
            status = kEngineStoreError;
            break;
    }
    m_fault = status;
    return status;
}

std::int32_t StandInAccountSumCursor::ReadRecord(ferrolin::AccountSumRecord* record) {
    if (const std::string problem = m_accountCheck->Check(*m_accounts); !problem.empty()) {
        m_store.Report(problem);
        return kEngineBadData;
    }
    // The check has kept every number within its field's range.
    std::memset(record, 0, sizeof *record);
    const RowCheck& row = *m_accountCheck;
    record->accountCode = static_cast<std::int32_t>(row.Int(kAccountCode));
    CopyName(row.Text(kFormalName), kFormalNameBytes, record->formalName);
    CopyName(row.Text(kSecondName), kSecondNameBytes, record->secondName);
    record->status = static_cast<std::int8_t>(row.Int(kStatus));
    record->balanceSide = static_cast<std::uint8_t>(row.Int(kBalanceSide));
    record->natureCode = static_cast<std::uint32_t>(row.Int(kNatureCode));
    return TakeAmounts(row.Int(kSeq), record);
}

std::int32_t StandInAccountSumCursor::TakeAmounts(std::int64_t seq,
                                                  ferrolin::AccountSumRecord* record) {
    while (m_amountRow) {
        const RowCheck& checked = *m_amountCheck;
        // A later account's row waits: a fault in it is reported when that account is read.
        if (checked.IsInteger(kAmountSeq) && checked.Int(kAmountSeq) > seq) break;
        if (!m_amountProblem.empty()) {
            m_store.Report(m_amountProblem);
            return kEngineBadData;
        }
        // Amount rows of a seq without an account belong to nobody and are passed over.
        if (checked.Int(kAmountSeq) == seq && record != nullptr) {
            const auto slot = static_cast<std::size_t>(checked.Int(kSlot));
            const bool first = checked.Int(kAmountSet) == 0;
            (first ? record->debit0 : record->debit1)[slot] = checked.Int(kDebit);
            (first ? record->credit0 : record->credit1)[slot] = checked.Int(kCredit);
        }
        if (const std::int32_t status = NextAmount(); status != kEngineOk) return status;
    }
    return kEngineOk;
}

std::int32_t StandInAccountSumCursor::NextAmount() {
    const Statement::Step step = m_amounts->Next();
    if (step == Statement::Step::Error) {
        m_store.Report("account_amount cannot be read: " + m_amounts->Error());
        return kEngineStoreError;
    }
    m_amountRow = step == Statement::Step::Row;
    // Checked as soon as it is read, so that every row is checked once and in order.
    m_amountProblem = m_amountRow ? m_amountCheck->Check(*m_amounts) : std::string();
    return kEngineOk;
}

std::int32_t StandInAccountSumCursor::MoveFinish() {
    m_accountCheck.reset();
    m_amountCheck.reset();
    m_accounts.reset();
    m_amounts.reset();
    return kEngineOk;
}

}  // namespace quorvel
