#include "quorvel/engine/hostcore/StandInAccountSumCursor.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/text/Cp932.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/StoreReadSql.h"

namespace quorvel {
namespace {

enum AccountColumn : int {
    kSeq = 1,
    kAccountCode,
    kFormalName,
    kSecondName,
    kStatus,
    kBalanceSide,
    kNatureCode
};
enum AmountColumn : int { kAmountDataId, kAmountSeq, kAmountSet, kSlot, kDebit, kCredit };

constexpr std::size_t kFormalNameBytes = sizeof(ferrolin::AccountSumRecord::formalName) - 1;
constexpr std::size_t kSecondNameBytes = sizeof(ferrolin::AccountSumRecord::secondName) - 1;

// Per column of `query`, the range its rule allows; an empty range for a column without one,
// which leaves every row to the full check.
template <std::size_t N>
void RangesOf(const TableRules& rules, const Statement& query, std::int64_t (&min)[N],
              std::int64_t (&max)[N]) {
    for (std::size_t column = 0; column < N; ++column) {
        const ColumnRule* rule = FindRule(rules, query.ColumnName(static_cast<int>(column)));
        min[column] = rule != nullptr ? rule->min : 1;
        max[column] = rule != nullptr ? rule->max : 0;
    }
}

void CopyName(const std::string& name, std::size_t maxBytes, char* field) {
    std::memcpy(field, name.data(), ferrolin::WholeCharsPrefix(name, maxBytes));
}

// The numbers of an account row, by column, and the columns that hold them.
using AccountValues = std::array<std::int64_t, kNatureCode + 1>;
constexpr int kAccountNumbers[] = {kSeq, kAccountCode, kStatus, kBalanceSide, kNatureCode};

// Fills the whole record from a row found whole, whichever check found it: every number is
// within its field's range and the names are in code page 932.
void FillRecord(const AccountValues& values, const std::string& formalName,
                const std::string& secondName, ferrolin::AccountSumRecord* record) {
    std::memset(record, 0, sizeof *record);
    record->accountCode = static_cast<std::int32_t>(values[kAccountCode]);
    CopyName(formalName, kFormalNameBytes, record->formalName);
    CopyName(secondName, kSecondNameBytes, record->secondName);
    record->status = static_cast<std::int8_t>(values[kStatus]);
    record->balanceSide = static_cast<std::uint8_t>(values[kBalanceSide]);
    record->natureCode = static_cast<std::uint32_t>(values[kNatureCode]);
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
    Statement count(db, kAccountCountSql);
    if (!count.BindStoredKey(1, "account", "data_id", m_binding.DataId()) ||
        count.Next() != Statement::Step::Row) {
        m_store.Report(ReadFailure("account", count));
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
    const char* unreadable = nullptr;
    if (!m_accounts->BindStoredKey(1, "account", "data_id", m_binding.DataId())) {
        unreadable = "account";
    } else if (!m_amounts->BindStoredKey(1, "account_amount", "data_id", m_binding.DataId())) {
        unreadable = "account_amount";
    }
    if (unreadable != nullptr) {
        m_store.Report(ReadFailure(unreadable, *m_accounts));
        m_accounts.reset();
        m_amounts.reset();
        return kEngineStoreError;
    }
    m_accountCheck = std::make_unique<RowCheck>(kAccountRules, *m_accounts);
    m_amountCheck = std::make_unique<RowCheck>(kAccountAmountRules, *m_amounts);
    RangesOf(kAccountAmountRules, *m_amounts, m_amountMin, m_amountMax);
    RangesOf(kAccountRules, *m_accounts, m_accountMin, m_accountMax);
    return Rewind();
}

std::int32_t StandInAccountSumCursor::Rewind() {
    m_accounts->Reset();
    m_amounts->Reset();
    m_accountCheck->Reset();
    m_amountCheck->Reset();
    m_atEnd = false;
    m_fault = kEngineOk;
    m_accountWhole = false;
    m_amountState = AmountState::None;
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
            m_store.Report(ReadFailure("account", *m_accounts));
            status = kEngineStoreError;
            break;
    }
    m_fault = status;
    return status;
}

std::int32_t StandInAccountSumCursor::ReadRecord(ferrolin::AccountSumRecord* record) {
    std::int64_t seq = 0;
    switch (ReadAccountQuickly(record, &seq)) {
        case QuickRead::Whole:
            break;
        case QuickRead::RepeatedKey:
            m_store.Report(m_accountCheck->RepeatedKey(*m_accounts));
            return kEngineBadData;
        case QuickRead::NotJudged:
            if (const auto kept = m_accountCheck->Check(*m_accounts); m_accounts->ValueLost()) {
                m_store.Report(ReadFailure("account", *m_accounts));
                return kEngineStoreError;
            } else if (!kept) {
                m_store.Report(kept.Why());
                return kEngineBadData;
            }
            const RowCheck& row = *m_accountCheck;
            AccountValues values = {};
            for (int column : kAccountNumbers) values[column] = row.Int(column);
            FillRecord(values, row.Text(kFormalName), row.Text(kSecondName), record);
            seq = values[kSeq];
            break;
    }
    m_accountWhole = true;
    m_accountSeq = seq;
    return TakeAmounts(seq, record);
}

StandInAccountSumCursor::QuickRead StandInAccountSumCursor::ReadAccountQuickly(
    ferrolin::AccountSumRecord* record, std::int64_t* seq) {
    // The first row of a walk gets the full check; the walk's SQL makes the data ID of every
    // later row the same value as the first's.
    if (!m_accountWhole) return QuickRead::NotJudged;
    AccountValues values = {};
    for (int column : kAccountNumbers) {
        sqlite3_value* value = m_accounts->Value(column);
        if (sqlite3_value_type(value) != SQLITE_INTEGER) return QuickRead::NotJudged;
        values[column] = sqlite3_value_int64(value);
        if (values[column] < m_accountMin[column] || values[column] > m_accountMax[column])
            return QuickRead::NotJudged;
    }
    std::string* names[] = {&m_formalName, &m_secondName};
    for (int column : {kFormalName, kSecondName}) {
        sqlite3_value* value = m_accounts->Value(column);
        std::string& name = *names[column - kFormalName];
        const int type = sqlite3_value_type(value);
        // A value that SQLite could not hand out (no bytes where some are) goes to the full
        // check, which says so.
        if (type == SQLITE_BLOB) {
            const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
            const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
            if (bytes == nullptr && size != 0) return QuickRead::NotJudged;
            name.assign(bytes != nullptr ? bytes : "", size);
        } else if (type != SQLITE_TEXT) {
            return QuickRead::NotJudged;
        } else {
            const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
            if (text == nullptr) return QuickRead::NotJudged;
            const std::string_view utf8(text, static_cast<std::size_t>(sqlite3_value_bytes(value)));
            if (!ferrolin::Utf8ToCp932(utf8, &name)) return QuickRead::NotJudged;
        }
    }
    // The walk reads in seq order, so a repeated key is the row just before.
    if (values[kSeq] == m_accountSeq) return QuickRead::RepeatedKey;
    FillRecord(values, m_formalName, m_secondName, record);
    *seq = values[kSeq];
    return QuickRead::Whole;
}

std::int32_t StandInAccountSumCursor::TakeAmounts(std::int64_t seq,
                                                  ferrolin::AccountSumRecord* record) {
    while (m_amountState != AmountState::None) {
        // A later account's row waits: a fault in it is reported when that account is read.
        if (m_amountSeqKnown && m_amountRow.seq > seq) break;
        if (m_amountState == AmountState::Broken) {
            m_store.Report(m_amountProblem);
            return kEngineBadData;
        }
        // Amount rows of a seq without an account belong to nobody and are passed over.
        if (m_amountRow.seq == seq && record != nullptr) {
            const auto slot = static_cast<std::size_t>(m_amountRow.slot);
            const bool first = m_amountRow.amountSet == 0;
            (first ? record->debit0 : record->debit1)[slot] = m_amountRow.debit;
            (first ? record->credit0 : record->credit1)[slot] = m_amountRow.credit;
        }
        if (const std::int32_t status = NextAmount(); status != kEngineOk) return status;
    }
    return kEngineOk;
}

inline bool StandInAccountSumCursor::ReadAmountQuickly(AmountRow* row) {
    // The first row of a walk gets the full check; the walk's SQL makes the data ID of every
    // later row the same value as the first's.
    if (m_amountState != AmountState::Whole) return false;
    std::int64_t values[kCredit + 1] = {};
    for (int column = kAmountSeq; column <= kCredit; ++column) {
        sqlite3_value* value = m_amounts->Value(column);
        if (sqlite3_value_type(value) != SQLITE_INTEGER) return false;
        values[column] = sqlite3_value_int64(value);
    }
    for (int column = kAmountSeq; column <= kCredit; ++column) {
        if (values[column] < m_amountMin[column] || values[column] > m_amountMax[column])
            return false;
    }
    *row = {values[kAmountSeq], values[kAmountSet], values[kSlot], values[kDebit], values[kCredit]};
    return true;
}

// Every row is checked as soon as it is read, so that each is checked once and in order. The
// common row, whole and after a whole one, returns at once; anything else is settled apart.
std::int32_t StandInAccountSumCursor::NextAmount() {
    const Statement::Step step = m_amounts->Next();
    AmountRow row;
    const bool quick = step == Statement::Step::Row && ReadAmountQuickly(&row);
    if (quick && !row.SameKey(m_amountRow)) {
        m_amountRow = row;
        return kEngineOk;
    }
    return SettleAmount(step, quick);
}

std::int32_t StandInAccountSumCursor::SettleAmount(Statement::Step step, bool quick) {
    if (step == Statement::Step::Done) {
        m_amountState = AmountState::None;
        return kEngineOk;
    }
    if (step == Statement::Step::Row) {
        if (quick) {
            // The walk reads in key order, so a repeated key is the row just before.
            m_amountProblem = m_amountCheck->RepeatedKey(*m_amounts);
            m_amountState = AmountState::Broken;
        } else {
            CheckAmountRow();
        }
        if (!m_amounts->ValueLost()) return kEngineOk;
    }
    m_store.Report(ReadFailure("account_amount", *m_amounts));
    return kEngineStoreError;
}

void StandInAccountSumCursor::CheckAmountRow() {
    const RowCheck& check = *m_amountCheck;
    ferrolin::Result<void> kept = m_amountCheck->Check(*m_amounts);
    m_amountSeqKnown = check.IsInteger(kAmountSeq);
    if (!kept) {
        m_amountRow.seq = m_amountSeqKnown ? check.Int(kAmountSeq) : 0;
        m_amountProblem = kept.Why();
        m_amountState = AmountState::Broken;
        return;
    }
    m_amountRow = {check.Int(kAmountSeq), check.Int(kAmountSet), check.Int(kSlot),
                   check.Int(kDebit), check.Int(kCredit)};
    m_amountState = AmountState::Whole;
}

std::int32_t StandInAccountSumCursor::MoveFinish() {
    m_accountCheck.reset();
    m_amountCheck.reset();
    m_accounts.reset();
    m_amounts.reset();
    return kEngineOk;
}

}  // namespace quorvel
