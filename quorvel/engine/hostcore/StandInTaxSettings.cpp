#include "quorvel/engine/hostcore/StandInTaxSettings.h"

#include <cstdint>

#include "quorvel/engine/hostcore/DataSetRows.h"

namespace quorvel {

std::int32_t StandInTaxSettings::Get(ferrolin::TaxSettingsInfo* info) {
    if (info == nullptr) return kEngineBadArgument;
    if (!m_binding.HasSetMgrAndDataId()) return kEngineNotBound;
    // Every row of the data set is read and checked; the first in walk order is its settings.
    DataSetRows rows(m_store, "WHERE data_id IN (?1, ?2) ORDER BY walk_order");
    rows.Query().BindKey(1, 2, m_binding.DataId());
    std::int32_t status = rows.Next();
    if (status != kEngineOk) return status;
    const bool readable = rows.TaxSettingsReadable();
    const std::uint8_t amountBasisFlag = rows.AmountBasisFlag();
    while ((status = rows.Next()) == kEngineOk) {
    }
    if (status != kEngineNotFound) return status;
    if (!readable) return kEngineUnreadable;
    *info = ferrolin::TaxSettingsInfo{};
    info->amountBasisFlag = amountBasisFlag;
    return kEngineOk;
}

}  // namespace quorvel
