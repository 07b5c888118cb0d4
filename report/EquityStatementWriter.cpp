/*
 * Writes the StatementChangesNetAssets element from the account selection over the run's totals.
 * For each equity column in index order, it scans the whole column table, gathers the accounts of
 * every nature listed for that column and sums their opening, change and closing amounts in whole
 * units. A column with any non-zero sum becomes one ChangesNetAssetsItem, and the
 * retained-earnings column also gets the net income account's change. Any failed collection,
 * overflowing sum, missing net income account or failed write returns false with the element still
 * open.
 */
#include "report/EquityStatementWriter.h"

#include "report/AccountLabel.h"
#include "report/EntryValues.h"
#include "report/EquityColumnTable.h"
#include "report/ReportTexts.h"
#include "report/xml/XmlWriter.h"

namespace ferrolin {

namespace {

// One column's three running totals, all starting at zero for each column.
struct ColumnSums {
    std::int64_t previousEnd = 0;
    std::int64_t change = 0;
    std::int64_t currentEnd = 0;

    // A column whose three sums are all zero is left out of the statement entirely.
    bool IsZero() const { return previousEnd == 0 && change == 0 && currentEnd == 0; }
};

// Each amount is cut to whole yen before it is added. False when a sum would leave the 64-bit
// range, which a column of real accounts never reaches.
bool AddEntry(ColumnSums& sums, const AccountSumEntry& entry) {
    // The chain stops at the first overflow, so later amounts of that entry are not added; the
    // caller then abandons the whole statement, so a partial sum is never written.
    return !__builtin_add_overflow(sums.previousEnd, WholeUnits(entry.openingAmount),
                                   &sums.previousEnd) &&
           !__builtin_add_overflow(sums.change, WholeUnits(entry.changeAmount), &sums.change) &&
           !__builtin_add_overflow(sums.currentEnd, WholeUnits(entry.closingAmount),
                                   &sums.currentEnd);
}

// The two reserve columns share one nature; the separate reserve is told by its name, spaces and
// brackets removed.
bool TakesEntry(int column, const AccountSumEntry& entry) {
    // Every column other than the two reserves takes each entry of its natures.
    if (column != kSeparateReserveColumn && column != kVoluntaryReserveColumn) return true;
    const bool separate =
        CleanAccountName(FormalName(entry)).find(report_texts::kSeparateReserveName.Cp932()) !=
        std::string::npos;
    // When both reserve columns list the shared nature, an entry collected for each of them is
    // added to exactly one of the two.
    return column == kSeparateReserveColumn ? separate : !separate;
}

}  // namespace

CEquityStatementWriter::CEquityStatementWriter(CXmlWriter& xml, const ReportInputs& inputs)
    : m_xml(xml), m_inputs(inputs), m_accounts(inputs.accountSums) {}

bool CEquityStatementWriter::WriteEquityStatement() {
    // Select carries the equity kind (1 or 2) as decimal text.
    if (!m_xml.WriteStartTag("StatementChangesNetAssets", 2)) return false;
    if (!m_xml.WriteElement("Select", DecimalText(m_inputs.equityKind), 3)) return false;

    for (int column = 0; column < kEquityColumnCount; ++column) {
        ColumnSums sums;
        // Several sources may name the same column; all of their entries add into the one set of
        // sums.
        for (const EquityColumnSource& source : EquityColumnTable) {
            if (source.column != column) continue;
            std::vector<const AccountSumEntry*> entries;
            if (!m_accounts.CollectByNature(source.natureCode, entries)) return false;
            for (const AccountSumEntry* entry : entries) {
                if (TakesEntry(column, *entry) && !AddEntry(sums, *entry)) return false;
            }
        }
        if (sums.IsZero()) continue;

        std::int64_t netIncome = 0;
        // Net income is looked up only for retained earnings, and only when that column has
        // non-zero sums; a missing account fails the statement.
        if (column == kRetainedEarningsColumn) {
            const AccountSumEntry* account = m_accounts.FindAccount(kNetIncomeNature);
            if (account == nullptr) return false;
            netIncome = WholeUnits(account->changeAmount);
        }

        if (!m_xml.WriteStartTag("ChangesNetAssetsItem", 3)) return false;
        if (!m_xml.WriteElement("AccountList", report_texts::kEquityColumnTexts[column].Cp932(), 4))
            return false;
        if (sums.previousEnd != 0 &&
            !m_xml.WriteElement("BalanceEndPreviousPeriod", DecimalText(sums.previousEnd), 4))
            return false;
        // The change block appears when either value is non-zero, and its total is sums.change
        // even when that is 0. For example, change 0 and net income 500 give a total of 0 with one
        // item of 500.
        if (sums.change != 0 || netIncome != 0) {
            if (!m_xml.WriteStartTag("ChangesItemsDuringPeriod", 4)) return false;
            if (!m_xml.WriteElement("TotalChangesItemsDuringPeriod", DecimalText(sums.change), 5))
                return false;
            if (column == kRetainedEarningsColumn && netIncome != 0) {
                // The four writes run in order, and the first failure skips the rest.
                const bool written =
                    m_xml.WriteStartTag("ChangesItem", 5) &&
                    m_xml.WriteElement("Reason", report_texts::kNetIncomeReason.Cp932(), 6) &&
                    m_xml.WriteElement("Amount", DecimalText(netIncome), 6) &&
                    m_xml.WriteEndTag("ChangesItem", 5);
                if (!written) return false;
            }
            if (!m_xml.WriteEndTag("ChangesItemsDuringPeriod", 4)) return false;
        }
        // Like the opening balance, a zero closing balance is omitted.
        if (sums.currentEnd != 0 &&
            !m_xml.WriteElement("BalanceEndCurrentPeriod", DecimalText(sums.currentEnd), 4))
            return false;
        if (!m_xml.WriteEndTag("ChangesNetAssetsItem", 3)) return false;
    }
    return m_xml.WriteEndTag("StatementChangesNetAssets", 2);
}

}  // namespace ferrolin
