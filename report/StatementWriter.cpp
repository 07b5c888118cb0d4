/*
 * Writes each of the three statements by walking its fixed row table in order, with the row's kind
 * choosing the writer that emits it. All output goes through the shared CXmlWriter, and all
 * lookups use the CAccountSelection built once from the inputs' account sums. Section starts and
 * totals look up one account by code, and item rows list a category's accounts. The two special
 * kinds filter the income-tax category or gather noncurrent assets by nature. The first write or
 * collection that fails ends the walk, and the statement reports false.
 */
#include "report/StatementWriter.h"

#include <algorithm>

#include "platform/window/WindowServices.h"
#include "report/AccountLabel.h"
#include "report/EntryValues.h"
#include "report/ReportTexts.h"
#include "report/StatementTrees.h"
#include "report/xml/XmlWriter.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {

CStatementWriter::CStatementWriter(CXmlWriter& xml, const ReportInputs& inputs)
    : m_xml(xml), m_inputs(inputs), m_accounts(inputs.accountSums) {}

bool CStatementWriter::WriteBalanceSheet() { return WriteStatement(BalanceSheetTree()); }

bool CStatementWriter::WriteIncomeStatement() { return WriteStatement(IncomeStatementTree()); }

bool CStatementWriter::WriteCostOfGoodsManufactured() {
    return WriteStatement(CostOfGoodsManufacturedTree());
}

bool CStatementWriter::WriteStatement(std::span<const StatementRow> rows) {
    for (const StatementRow& row : rows) {
        bool written = false;
        switch (row.kind) {
            case RowKind::Start:
                // A Start row with code 0 opens a bare tag. With a code, the tag is labelled from
                // that account, and it still opens bare when the account is not found.
                written = row.code != 0 ? WriteSectionStart(row.code, row.element, row.level)
                                        : m_xml.WriteStartTag(row.element, row.level);
                break;
            case RowKind::Items:
                written = WriteItems(row.code, row.level);
                break;
            case RowKind::Total:
                written = WriteTotal(row.code, row.element, row.level);
                break;
            case RowKind::End:
                written = m_xml.WriteEndTag(row.element, row.level);
                break;
            case RowKind::IncomeTaxItems:
                written = WriteIncomeTaxItems(row.level);
                break;
            case RowKind::UnclassifiedFixedAssets:
                written = WriteUnclassifiedFixedAssets(row.level, true);
                break;
            case RowKind::UnclassifiedFixedAssetsQuiet:
                written = WriteUnclassifiedFixedAssets(row.level, false);
                break;
        }
        // Rows after a failed one are not written; the XML writer closes itself on a failed write
        // anyway, so later rows could not reach the file.
        if (!written) return false;
    }
    return true;
}

bool CStatementWriter::WriteSectionStart(std::uint32_t code, std::string_view name, int level) {
    const AccountSumEntry* account = m_accounts.FindAccount(code);
    if (account == nullptr) return m_xml.WriteStartTag(name, level);
    const std::string label = CleanAccountName(FormalName(*account));
    const std::string amount = AmountAttribute(ClosingYen(*account));
    return m_xml.WriteStartTag(name, level, XmlAttr{"Label", label}, XmlAttr{"Amount", amount});
}

bool CStatementWriter::WriteItems(std::uint32_t code, int level) {
    std::vector<const AccountSumEntry*> entries;
    // Only a failed collection fails the row; a category with no accounts writes nothing and
    // succeeds.
    if (!m_accounts.CollectByCategory(code, entries)) return false;
    return WriteItemLines(entries, level);
}

bool CStatementWriter::WriteItemLines(const std::vector<const AccountSumEntry*>& entries,
                                      int level) {
    for (const AccountSumEntry* entry : entries) {
        if (!WriteItem(*entry, level)) return false;
    }
    return true;
}

// An account that rounds to 0 yen is not listed.
bool CStatementWriter::WriteItem(const AccountSumEntry& entry, int level) {
    const std::int64_t yen = ClosingYen(entry);
    // Returning true keeps a zero-yen account from stopping the item list or the statement.
    if (yen == 0) return true;
    const std::string label = CleanAccountName(FormalName(entry));
    return m_xml.WriteElement("Item", DecimalText(yen), level, XmlAttr{"Label", label});
}

bool CStatementWriter::WriteTotal(std::uint32_t code, std::string_view name, int level) {
    const AccountSumEntry* account = m_accounts.FindAccount(code);
    // Unlike a section start, a total whose account is missing writes nothing at all and still
    // succeeds.
    if (account == nullptr) return true;
    std::string label = CleanAccountName(SecondName(*account));
    // The cleaned second name is preferred; only when it is empty does the formal name label the
    // total.
    if (label.empty()) label = CleanAccountName(FormalName(*account));
    const std::string amount = AmountAttribute(ClosingYen(*account));
    // A total carries its amount in the attribute and leaves the element text empty.
    return m_xml.WriteElement(name, "", level, XmlAttr{"Label", label}, XmlAttr{"Amount", amount});
}

// The income-taxes category also holds the income before taxes and the adjustment accounts,
// which are totals of their own and never tax items.
bool CStatementWriter::WriteIncomeTaxItems(int level) {
    std::vector<const AccountSumEntry*> entries;
    if (!m_accounts.CollectByCategory(kIncomeTaxCategory, entries)) return false;
    // Drops entries whose nature is one of kIncomeTaxNonItemNatures; the rest keep the order the
    // category collection gave them.
    std::erase_if(entries, [](const AccountSumEntry* entry) {
        return std::ranges::find(kIncomeTaxNonItemNatures, entry->natureCode) !=
               kIncomeTaxNonItemNatures.end();
    });
    return WriteItemLines(entries, level);
}

// Noncurrent assets whose nature names none of the three subsections cannot be placed correctly:
// they are listed under every subsection, and the user is told once per account to fix the
// account's nature in the host.
bool CStatementWriter::WriteUnclassifiedFixedAssets(int level, bool warn) {
    for (std::uint32_t code : kUnclassifiedFixedAssetNatures) {
        std::vector<const AccountSumEntry*> entries;
        if (!m_accounts.CollectByNature(code, entries)) return false;
        for (const AccountSumEntry* entry : entries) {
            // Zero-yen accounts are skipped before the warning, so no box names an account that
            // would not be listed.
            if (ClosingYen(*entry) == 0) continue;
            // The quiet row kind passes warn as false and lists the same accounts without a box;
            // without an owner window no box is shown either.
            if (warn && m_inputs.ownerWindow != 0) ShowMisclassificationWarning(*entry);
            if (!WriteItem(*entry, level)) return false;
        }
    }
    return true;
}

void CStatementWriter::ShowMisclassificationWarning(const AccountSumEntry& entry) {
    std::string text = report_texts::kMisclassificationBeforeCode.Cp932();
    // Integer division drops the last four digits, so an account code of 123450000 is shown as
    // 12345.
    text += DecimalText(entry.accountCode / 10000);
    text += report_texts::kMisclassificationBeforeName.Cp932();
    text += FormalName(entry);  // as stored, so the user finds it in the host
    text += report_texts::kMisclassificationAfterName.Cp932();
    // The box is modal, so writing waits until the user dismisses it.
    MessageBoxA(m_inputs.ownerWindow, text, progress_texts::kMessageCaption,
                MB_OK | MB_ICONEXCLAMATION);
    // The box took the run's wait cursor away; writing goes on, so it comes back.
    RestoreWaitCursor();
}

}  // namespace ferrolin
