/*
 * Walks a ReportModel once with a Footer and collects its comparisons into Footings. Footings is
 * keyed by pointers and string views into the report, so it is only usable while that report
 * lives. Sections of the balance sheet, the income statement and the cost schedule are footed
 * recursively, and each is also checked for items repeated across its subsections. Then the
 * balance sheet's right side is added up, and the equity columns are footed and tied to net
 * assets. Any sum that leaves 64 bits records the first place it happened, and Foot returns that
 * failure instead of the footings.
 */
#include "viewer/Footing.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "viewer/EchoedText.h"

namespace ferrolin::view {
namespace {

class Footer {
public:
    Result<Footings> Foot(const ReportModel& report) {
        // Statements the report lacks are skipped. Their order here is the order in which their
        // repeated items enter `repeated`.
        for (const std::optional<Statement>* statement :
             {&report.balanceSheet, &report.incomeStatement, &report.costOfGoodsManufactured}) {
            if (*statement) FootNodes((*statement)->nodes);
        }
        if (report.balanceSheet) AddRightSide(*report.balanceSheet);
        if (report.equity) FootEquity(*report.equity, report.balanceSheet);
        // Footing carries on after an overflow, but any overflow discards every footing gathered.
        if (!m_tooLarge.empty()) return Failure{std::move(m_tooLarge)};
        return std::move(m_footings);
    }

private:
    void TooLarge(std::string_view where) {
        // Only the first place is kept, so the refusal names where adding first failed.
        if (m_tooLarge.empty())
            m_tooLarge = "the amounts of " + EchoedText(where) + " cannot be added in 64 bits";
    }

    std::optional<Comparison> Compared(Yen total, const std::vector<SignedAmount>& parts,
                                       std::string_view where) {
        std::optional<Comparison> compared = Compare(total, parts);
        if (!compared) TooLarge(where);
        return compared;
    }

    void FootNodes(const std::vector<StatementNode>& nodes) {
        for (const StatementNode& node : nodes) {
            // Only top-level sections start a walk; their nested sections are reached through
            // FootSection, and the parts gathered here are not used.
            if (node.kind != StatementNode::Kind::Section) continue;
            std::vector<SignedAmount> parts;
            FootSection(node, parts);
        }
    }

    // Foots the section and appends the amounts it stands for in its parent's lines: its own
    // amount, or, without one, the lines it lists.
    void FootSection(const StatementNode& section, std::vector<SignedAmount>& inParent) {
        std::vector<SignedAmount> parts;
        for (const StatementNode& child : section.children) {
            if (child.kind == StatementNode::Kind::Item)
                parts.push_back({+1, child.amount.value_or(0)});
            if (child.kind == StatementNode::Kind::Section) FootSection(child, parts);
        }
        // Runs after the children have recursed, so a nested section's repeated items enter the
        // list before its parent's.
        FindRepeated(section);
        SectionFooting footing{0, std::nullopt};
        if (section.amount) {
            footing.compared = Compared(*section.amount, parts, section.element);
            // `listed` stays 0 when the comparison overflowed; the report then fails anyway.
            if (footing.compared) footing.listed = footing.compared->made;
            // The parent sees this section's own amount, not its lines. For example, Amount 300
            // over items 100 and 150 gives made 250 and difference 50 here, while the parent adds
            // +300.
            inParent.push_back({+1, *section.amount});
        } else {
            YenSum listed;
            for (const SignedAmount& part : parts) listed.Add(part.written);
            if (listed.Overflowed()) TooLarge(section.element);
            footing.listed = listed.Value();
            // With no amount of its own, the section's lines are spliced into the parent's parts,
            // as if listed there directly.
            inParent.insert(inParent.end(), parts.begin(), parts.end());
        }
        m_footings.sections.emplace(&section, footing);
    }

    // Items that stand with one label and amount under two or more of the section's subsections.
    // Sorted views of the lines rather than a map of copies: a subsection can list a million.
    void FindRepeated(const StatementNode& section) {
        struct Line {
            std::string_view label;
            Yen amount;
            std::size_t subsection;
            const StatementNode* item;
            auto Key() const { return std::tie(label, amount); }
        };
        std::vector<Line> lines;
        std::vector<const StatementNode*> subsections;
        for (const StatementNode& child : section.children) {
            if (child.kind != StatementNode::Kind::Section) continue;
            for (const StatementNode& item : child.children) {
                if (item.kind == StatementNode::Kind::Item)
                    lines.push_back(
                        {item.label, item.amount.value_or(0), subsections.size(), &item});
            }
            // The index pushed with each line is the subsection's position before this push, so it
            // points at `child`.
            subsections.push_back(&child);
        }
        // Fewer than two subsections cannot repeat an item across subsections.
        if (subsections.size() < 2) return;
        // Stable by key: the lines of one key stay in report order.
        std::stable_sort(lines.begin(), lines.end(),
                         [](const Line& a, const Line& b) { return a.Key() < b.Key(); });
        std::vector<RepeatedItem> found;
        for (std::size_t from = 0; from < lines.size();) {
            std::size_t to = from + 1;
            while (to < lines.size() && lines[to].Key() == lines[from].Key()) ++to;
            // A key group counts only if it spans two subsections. Take subsections A and B, where
            // A lists Cash 100 and B lists Cash 100 and Cash 50. The group (Cash, 100) is reported
            // with sections {A, B}, while (Cash, 50) is not, and neither would be two lines of one
            // key inside A alone.
            if (std::any_of(lines.begin() + from, lines.begin() + to, [&](const Line& l) {
                    return l.subsection != lines[from].subsection;
                })) {
                RepeatedItem repeated{
                    std::string(lines[from].label), lines[from].amount, &section, {}, {}};
                for (std::size_t i = from; i < to; ++i) {
                    const StatementNode* in = subsections[lines[i].subsection];
                    if (std::find(repeated.sections.begin(), repeated.sections.end(), in) ==
                        repeated.sections.end())
                        repeated.sections.push_back(in);
                    repeated.lines.push_back(lines[i].item);
                }
                found.push_back(std::move(repeated));
            }
            from = to;
        }
        // In the order the report first lists them.
        std::sort(found.begin(), found.end(), [](const RepeatedItem& a, const RepeatedItem& b) {
            // Subsections are siblings in one vector, so pointer order is report order. Ties
            // compare item pointers within that same subsection's vector.
            return std::pair(a.sections.front(), a.lines.front()) <
                   std::pair(b.sections.front(), b.lines.front());
        });
        Footings& footings = m_footings;
        for (RepeatedItem& repeated : found) {
            for (const StatementNode* line : repeated.lines)
                footings.repeatedLines.emplace(line, footings.repeated.size());
            footings.repeated.push_back(std::move(repeated));
        }
    }

    void AddRightSide(const Statement& balanceSheet) {
        YenSum right;
        for (const StatementNode& node : balanceSheet.nodes) {
            // Only top-level nodes are added, so a right-side section nested deeper is not
            // counted.
            if (IsOnRightSide(node)) right.Add(node.amount.value_or(0));
        }
        if (right.Overflowed()) return TooLarge("Liabilities and NetAssets");
        m_footings.liabilitiesAndNetAssets = right.Value();
    }

    void FootEquity(const EquityStatement& equity, const std::optional<Statement>& balanceSheet) {
        std::vector<SignedAmount> closing;
        for (const EquityColumn& column : equity.columns) {
            EquityColumnFooting footing{};
            // Current balance against previous balance plus total of changes, with a missing
            // figure counted as 0.
            const std::optional<Comparison> balances = Compared(
                column.currentPeriodEnd.value_or(0),
                {{+1, column.previousPeriodEnd.value_or(0)}, {+1, column.totalChanges.value_or(0)}},
                column.account);
            // Stops at the first overflowing column; TooLarge has already been called, so Foot
            // fails.
            if (!balances) return;
            footing.balances = *balances;
            // The editions list a change row only for the net income: a total of changes with no
            // row under it has nothing listed to foot.
            if (!column.changes.empty()) {
                std::vector<SignedAmount> rows;
                // Keys are views of the report's own reason strings, as are the keys copied into
                // changeByReason.
                std::map<std::string_view, YenSum> byReason;
                for (const EquityChange& change : column.changes) {
                    rows.push_back({+1, change.amount.value_or(0)});
                    YenSum& sum = byReason[change.reason];
                    sum.Add(change.amount.value_or(0));
                    if (sum.Overflowed()) return TooLarge(column.account);
                }
                for (const auto& [reason, sum] : byReason)
                    footing.changeByReason.emplace(reason, sum.Value());
                footing.changes = Compared(column.totalChanges.value_or(0), rows, column.account);
                if (!footing.changes) return;
            }
            // Only columns footed in full join the closing balances tied to net assets below.
            closing.push_back({+1, column.currentPeriodEnd.value_or(0)});
            m_footings.equityColumns.emplace(&column, std::move(footing));
        }
        const StatementNode* netAssets =
            balanceSheet ? FindNode(*balanceSheet, "NetAssets") : nullptr;
        if (netAssets == nullptr || !netAssets->amount) return;
        if (const std::optional<Comparison> compared =
                Compared(*netAssets->amount, closing, "StatementChangesNetAssets"))
            m_footings.netAssets = NetAssetsFooting{*netAssets->amount, *compared};
    }

    Footings m_footings;
    std::string m_tooLarge;  // the first place whose amounts cannot be added
};

}  // namespace

bool IsOnRightSide(const StatementNode& node) {
    return node.element == "Liabilities" || node.element == "NetAssets";
}

// Each failing comparison counts once, and a section without an Amount counts none. A column whose
// balances and changes both differ counts 2; with a differing tie the total would be 3.
std::size_t Footings::Differences() const {
    std::size_t differences = 0;
    for (const auto& [section, footing] : sections)
        differences += footing.compared && !footing.compared->holds;
    for (const auto& [column, footing] : equityColumns)
        differences += !footing.balances.holds + (footing.changes && !footing.changes->holds);
    return differences + (netAssets && !netAssets->compared.holds);
}

// A fresh Footer per call, so footings and the first overflow never carry over between reports.
Result<Footings> FootReport(const ReportModel& report) { return Footer().Foot(report); }

}  // namespace ferrolin::view
