#pragma once
// Reading data_set rows: every row is checked against the contract as it is read, and filled
// into the host's DataSetInfo record.

#include <cstdint>
#include <string>

#include "host/HostRecords.h"
#include "quorvel/engine/store/CheckedRows.h"
#include "quorvel/engine/store/HostStore.h"
#include "quorvel/engine/store/Statement.h"

namespace quorvel {

class DataSetRows {
public:
    // Reads every column of data_set; `filter` follows "FROM data_set" (a WHERE on data_id alone
    // and the ORDER BY), its parameters bound through Query().
    DataSetRows(HostStore& store, const char* filter);

    Statement& Query() { return m_query; }
    // kEngineOk on a row that keeps the contract, kEngineNotFound after the last row; otherwise
    // the fault is reported and its status answered (kEngineBadData, kEngineStoreError).
    std::int32_t Next() { return m_rows.Next(); }

    // Fills `info` whole (unnamed bytes zero) from the current row; the company name is cut to
    // 259 bytes at a whole character.
    void Fill(ferrolin::DataSetInfo* info) const;
    std::int32_t DataNo() const;
    bool TaxSettingsReadable() const;
    std::uint8_t AmountBasisFlag() const;

private:
    Statement m_query;
    CheckedRows m_rows;
};

}  // namespace quorvel
