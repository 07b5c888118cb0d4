#pragma once
// The balance sheet, the income statement and the schedule of cost of goods manufactured, each
// written by walking its fixed tree (StatementTrees.h): section starts labelled by their
// accounts, item lists by category, and totals. One writer serves the three statements of a
// report.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "report/AccountSelection.h"
#include "report/ReportInputs.h"

namespace ferrolin {

class CXmlWriter;
struct StatementRow;

class CStatementWriter {
public:
    CStatementWriter(CXmlWriter& xml, const ReportInputs& inputs);

    bool WriteBalanceSheet();
    bool WriteIncomeStatement();
    bool WriteCostOfGoodsManufactured();

private:
    bool WriteStatement(std::span<const StatementRow> rows);
    bool WriteSectionStart(std::uint32_t code, std::string_view name, int level);
    bool WriteItems(std::uint32_t code, int level);
    bool WriteItemLines(const std::vector<const AccountSumEntry*>& entries, int level);
    bool WriteItem(const AccountSumEntry& entry, int level);
    bool WriteTotal(std::uint32_t code, std::string_view name, int level);
    bool WriteIncomeTaxItems(int level);
    bool WriteUnclassifiedFixedAssets(int level, bool warn);
    void ShowMisclassificationWarning(const AccountSumEntry& entry);

    CXmlWriter& m_xml;
    const ReportInputs& m_inputs;
    CAccountSelection m_accounts;
};

}  // namespace ferrolin
