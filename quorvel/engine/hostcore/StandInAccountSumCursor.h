#pragma once
// The account-sum cursor: the accounts of one data set in seq order, each with the fifteen slots
// of both amount sets from account_amount (missing rows are zero). The request's selection is
// the component's to apply: every record carries all slots, whatever the request holds.

#include <memory>
#include <string>

#include "host/HostAccountSumCursor.h"
#include "quorvel/engine/hostcore/EngineBinding.h"
#include "quorvel/engine/store/HostStore.h"
#include "quorvel/engine/store/RowCheck.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

class StandInAccountSumCursor : public ferrolin::HostAccountSumCursor {
public:
    explicit StandInAccountSumCursor(HostStore& store) : m_store(store) {}

    std::int32_t AttachSetMgr(ferrolin::HostSetMgr* setMgr) override {
        return m_binding.AttachSetMgr(setMgr);
    }
    std::int32_t SetCurDataID(const char* dataId) override {
        return m_binding.SetCurDataID(dataId);
    }
    std::int32_t AttachOptLink(ferrolin::HostOptLink* optLink) override {
        return m_binding.AttachOptLink(optLink);
    }
    // Needs the three bindings and a request; counts the accounts and starts at the first.
    std::int32_t MoveReady(std::int32_t mode, std::int32_t a, std::int32_t b,
                           const ferrolin::SumQuery* query, const void* department,
                           std::int32_t c) override;
    std::int32_t GetSumCount(std::uint32_t* count) override;
    // Moves before the record at `position` (0 to the count).
    std::int32_t SetMovePos(std::int32_t position) override;
    // Fills the whole record (unnamed bytes zero). An account or amount row that breaks the
    // store's contract answers kEngineBadData, and so does every later call until the cursor is
    // positioned again; after the last record, kHostEndOfData every time.
    std::int32_t MoveNext(ferrolin::AccountSumRecord* record) override;
    std::int32_t MoveFinish() override;

private:
    // The values of an amount row that the walk uses, all checked.
    struct AmountRow {
        std::int64_t seq = 0;
        std::int64_t amountSet = 0;
        std::int64_t slot = 0;
        std::int64_t debit = 0;
        std::int64_t credit = 0;
        bool SameKey(const AmountRow& other) const {
            return seq == other.seq && amountSet == other.amountSet && slot == other.slot;
        }
    };
    // What the walk knows of the row it stands on.
    enum class AmountState { None, Whole, Broken };

    // What a quick read made of a row.
    enum class QuickRead { Whole, RepeatedKey, NotJudged };

    std::int32_t Rewind();
    std::int32_t ReadRecord(ferrolin::AccountSumRecord* record);
    // An account row after a whole one, read with one call per column into `record`: Whole when
    // every value keeps its rule; NotJudged leaves the row to the full check, which names the
    // fault.
    QuickRead ReadAccountQuickly(ferrolin::AccountSumRecord* record, std::int64_t* seq);
    // Takes every amount row up to `seq`, checking each; those of `seq` fill `record` if given.
    std::int32_t TakeAmounts(std::int64_t seq, ferrolin::AccountSumRecord* record);
    // Steps the amount walk on and checks the row it reaches.
    std::int32_t NextAmount();
    // The rest of NextAmount for a row that is not the common one: the end, a read error, a
    // repeated key (`quick`: the row was read whole) or a row for the full check.
    std::int32_t SettleAmount(Statement::Step step, bool quick);
    // A row after a whole one, read with one call per number: true when every number is an
    // INTEGER within its rule's range. False leaves the row to the full check.
    bool ReadAmountQuickly(AmountRow* row);
    // The full check, which names what is wrong; fills m_amountRow from a whole row.
    void CheckAmountRow();

    HostStore& m_store;
    EngineBinding m_binding;
    std::unique_ptr<Statement> m_accounts;
    std::unique_ptr<Statement> m_amounts;
    std::unique_ptr<RowCheck> m_accountCheck;
    std::unique_ptr<RowCheck> m_amountCheck;
    // Per column of each walk, the range its rule allows.
    std::int64_t m_accountMin[8] = {};
    std::int64_t m_accountMax[8] = {};
    std::int64_t m_amountMin[6] = {};
    std::int64_t m_amountMax[6] = {};
    bool m_accountWhole = false;    // the account row before was whole
    std::int64_t m_accountSeq = 0;  // and its seq
    std::string m_formalName;       // the names of the account row just read, in code page 932
    std::string m_secondName;
    AmountState m_amountState = AmountState::None;
    AmountRow m_amountRow;             // the row the walk stands on, when Whole
    bool m_amountSeqKnown = false;     // its seq is an INTEGER, even when Broken
    std::string m_amountProblem;       // what is wrong with it, when Broken
    std::int32_t m_fault = kEngineOk;  // the status of the broken row met, answered from then on
    bool m_atEnd = false;
    std::uint32_t m_count = 0;
};

}  // namespace quorvel
