#pragma once
// The loop of every engine call that reads rows: step the query, check each row against its
// table's rules as it is read, and say a broken row or a failed read in the store's one line.

#include <cstdint>

#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/HostStore.h"
#include "quorvel/engine/store/RowCheck.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

class CheckedRows {
public:
    // `query` must read every column of `rules` and outlive this object.
    CheckedRows(HostStore& store, const TableRules& rules, Statement& query)
        : m_store(store), m_rules(rules), m_query(query), m_check(rules, query) {}

    // kEngineOk on a row that keeps the contract (its values in Row()), kEngineNotFound after
    // the last row; otherwise the fault is reported and its status answered (kEngineBadData,
    // kEngineStoreError).
    std::int32_t Next();
    const RowCheck& Row() const { return m_check; }

private:
    HostStore& m_store;
    const TableRules& m_rules;
    Statement& m_query;
    RowCheck m_check;
};

}  // namespace quorvel
