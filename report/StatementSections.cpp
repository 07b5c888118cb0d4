// The three main statements, each written by walking its fixed tree: section starts labelled by
// their accounts, item lists by category, and totals.

#include "report/EntryValues.h"
#include "report/ReportWriter.h"
#include "report/StatementTrees.h"
#include "report/xml/XmlWriter.h"

namespace ferrolin {

// Each statement is the same generic walk, run over its own fixed row tree.
bool CReportWriter::WriteBalanceSheet(CXmlWriter& xml) {
    return WriteStatement(xml, BalanceSheetTree());
}

bool CReportWriter::WriteIncomeStatement(CXmlWriter& xml) {
    return WriteStatement(xml, IncomeStatementTree());
}

bool CReportWriter::WriteCostOfGoodsManufactured(CXmlWriter& xml) {
    return WriteStatement(xml, CostOfGoodsManufacturedTree());
}

// Rows are written in order, and the first failing row returns false with its open tags left
// unclosed.
bool CReportWriter::WriteStatement(CXmlWriter& xml, std::span<const StatementRow> rows) {
    for (const StatementRow& row : rows) {
        bool written = false;
        switch (row.kind) {
            case RowKind::Start:
                // A start row with code 0 is a bare tag. Any other code looks up that account for
                // the Label and Amount attributes.
                written = row.code != 0 ? WriteSectionStart(xml, row.code, row.element, row.level)
                                        : xml.WriteStartTag(row.element, row.level);
                break;
            case RowKind::Items:
                written = WriteItems(xml, row.code, row.level);
                break;
            case RowKind::Total:
                written = WriteTotal(xml, row.code, row.element, row.level);
                break;
            case RowKind::End:
                written = xml.WriteEndTag(row.element, row.level);
                break;
            case RowKind::IncomeTaxItems:
                written = WriteIncomeTaxItems(xml, row.level);
                break;
            case RowKind::UnclassifiedFixedAssets:
                // The two unclassified kinds differ only in the flag they pass.
                written = WriteUnclassifiedFixedAssets(xml, row.level, true);
                break;
            case RowKind::UnclassifiedFixedAssetsQuiet:
                written = WriteUnclassifiedFixedAssets(xml, row.level, false);
                break;
        }
        // A row kind not handled above leaves written false and fails the statement.
        if (!written) return false;
    }
    return true;
}

bool CReportWriter::WriteSectionStart(CXmlWriter& xml, std::uint32_t code, std::string_view name,
                                      int level) {
    const AccountSumEntry* account = FindAccount(code);
    // A missing section account still opens the section, without attributes.
    if (account == nullptr) return xml.WriteStartTag(name, level);
    const std::string label = CleanAccountName(FormalName(*account));
    // Amount comes from the account's closing amount in yen.
    const std::string amount = AmountAttribute(ClosingYen(*account));
    return xml.WriteStartTag(name, level, XmlAttr{"Label", label}, XmlAttr{"Amount", amount});
}

bool CReportWriter::WriteItems(CXmlWriter& xml, std::uint32_t code, int level) {
    std::vector<const AccountSumEntry*> entries;
    // A failed collection fails the statement before any item is written.
    if (!CollectByCategory(code, entries)) return false;
    return WriteItemLines(xml, entries, level);
}

bool CReportWriter::WriteItemLines(CXmlWriter& xml,
                                   const std::vector<const AccountSumEntry*>& entries, int level) {
    for (const AccountSumEntry* entry : entries) {
        if (!WriteItem(xml, *entry, level)) return false;
    }
    return true;
}

// An account that rounds to 0 yen is not listed.
bool CReportWriter::WriteItem(CXmlWriter& xml, const AccountSumEntry& entry, int level) {
    const std::int64_t yen = ClosingYen(entry);
    // A skipped item counts as written.
    if (yen == 0) return true;
    const std::string label = CleanAccountName(FormalName(entry));
    return xml.WriteElement("Item", DecimalText(yen), level, XmlAttr{"Label", label});
}

bool CReportWriter::WriteTotal(CXmlWriter& xml, std::uint32_t code, std::string_view name,
                               int level) {
    const AccountSumEntry* account = FindAccount(code);
    // Unlike a section start, a missing total account writes nothing and still succeeds.
    if (account == nullptr) return true;
    std::string label = CleanAccountName(SecondName(*account));
    // The cleaned second name is the label, unless it is empty, in which case the formal name is
    // used.
    if (label.empty()) label = CleanAccountName(FormalName(*account));
    const std::string amount = AmountAttribute(ClosingYen(*account));
    // A total is an empty element that carries only its two attributes.
    return xml.WriteElement(name, "", level, XmlAttr{"Label", label}, XmlAttr{"Amount", amount});
}

}  // namespace ferrolin
