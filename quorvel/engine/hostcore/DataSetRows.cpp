/*
 * Builds a query from a fixed column list plus the caller's filter and steps it through
 * CheckedRows, which checks each row against kDataSetRules as it is read. The accessors then read
 * the current row by column position, and Fill copies it into the host's DataSetInfo record, so
 * every accessor needs a row that Next has just answered kEngineOk for.
 */
#include "quorvel/engine/hostcore/DataSetRows.h"

#include <cstring>

#include "platform/text/Cp932.h"
#include "quorvel/engine/store/ColumnRules.h"
#include "quorvel/engine/store/EngineStatus.h"

namespace quorvel {
namespace {

// Each enumerator is the zero-based position of its column in kColumns; reordering one without the
// other makes every Int or Text call read the wrong column.
enum Column : int {
    kDataId,
    kDataNo,
    kCompanyName,
    kPeriodStart,
    kPeriodEnd,
    kManufacturingCostFlag,
    kPeriod15Flag,
    kIntroMonth,
    kCompanyLawFlag,
    kTaxSettingsReadable,
    kAmountBasisFlag,
};

// The trailing space lets the appended filter join cleanly, for example "... FROM data_set ORDER
// BY walk_order".
constexpr const char* kColumns =
    "SELECT data_id, data_no, company_name, period_start, period_end, manufacturing_cost_flag, "
    "period15_flag, intro_month, company_law_flag, tax_settings_readable, amount_basis_flag, "
    "walk_order FROM data_set ";

}  // namespace

// m_query is declared before m_rows, so it is built first and is ready when m_rows is built over
// it.
DataSetRows::DataSetRows(HostStore& store, const char* filter)
    : m_query(store.Db(), (std::string(kColumns) + filter).c_str()),
      m_rows(store, kDataSetRules, m_query) {}

void DataSetRows::Fill(ferrolin::DataSetInfo* info) const {
    // Zeroing first leaves the ID and name NUL-terminated, since only their bytes are copied, and
    // keeps fields not set here at zero.
    std::memset(info, 0, sizeof *info);
    // The check has made sure that the ID fits with its NUL: a cut ID would name another data set.
    const std::string& dataId = m_rows.Row().Text(kDataId);
    std::memcpy(info->dataId, dataId.data(), dataId.size());
    info->dataNo = DataNo();
    const std::string name =
        ferrolin::CutToWholeChars(m_rows.Row().Text(kCompanyName), sizeof info->companyName - 1);
    std::memcpy(info->companyName, name.data(), name.size());
    // The check has kept every number within its field's range.
    info->periodStart = static_cast<std::int32_t>(m_rows.Row().Int(kPeriodStart));
    info->periodEnd = static_cast<std::int32_t>(m_rows.Row().Int(kPeriodEnd));
    info->manufacturingCostFlag =
        static_cast<std::int32_t>(m_rows.Row().Int(kManufacturingCostFlag));
    info->period15Flag = static_cast<std::int32_t>(m_rows.Row().Int(kPeriod15Flag));
    info->introMonth = static_cast<std::int16_t>(m_rows.Row().Int(kIntroMonth));
    info->companyLawFlag = static_cast<std::uint8_t>(m_rows.Row().Int(kCompanyLawFlag));
}

std::int32_t DataSetRows::DataNo() const {
    return static_cast<std::int32_t>(m_rows.Row().Int(kDataNo));
}

bool DataSetRows::TaxSettingsReadable() const {
    return m_rows.Row().Int(kTaxSettingsReadable) != 0;
}

std::uint8_t DataSetRows::AmountBasisFlag() const {
    return static_cast<std::uint8_t>(m_rows.Row().Int(kAmountBasisFlag));
}

}  // namespace quorvel
