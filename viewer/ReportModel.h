#pragma once
// A report as the viewer holds it: the figures and texts of SYSTEM, BASIC and DATA, in the order
// the report carries them. Texts are UTF-8 (the report is converted once, before parsing), and
// labels are kept as the report wrote them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolin::view {

// Whole yen, as the report writes them (each amount truncated toward zero on its own).
using Yen = std::int64_t;

// One line of a statement. A section carries the label and amount of its account on its start
// tag and holds items, totals and further sections; an item and a total are single lines.
struct StatementNode {
    enum class Kind { Section, Item, Total };
    Kind kind = Kind::Item;
    std::string element;        // "Item" for items
    std::string label;          // empty when the report gives none
    std::optional<Yen> amount;  // absent when the report gives none; an empty Amount is 0
    std::vector<StatementNode> children;
};

struct Statement {
    std::vector<StatementNode> nodes;
};

// The first section or total of that element name, depth first; null when the report has none.
const StatementNode* FindNode(const Statement& statement, std::string_view element);

struct EquityChange {
    std::string reason;
    std::optional<Yen> amount;
};

// One column of the statement of changes in net assets (ChangesNetAssetsItem).
struct EquityColumn {
    std::string account;  // AccountList
    std::optional<Yen> previousPeriodEnd;
    std::optional<Yen> totalChanges;
    std::vector<EquityChange> changes;
    std::optional<Yen> currentPeriodEnd;
};

struct EquityStatement {
    std::string select;  // "1" shareholders' equity, "2" members' equity
    std::vector<EquityColumn> columns;
};

// A shown row of the notes list: its element, its text lines and the shown rows below it.
struct NoteEntry {
    std::string element;
    std::vector<std::string> lines;
    std::vector<NoteEntry> children;
};

struct ReportModel {
    // SYSTEM
    std::string functionId;
    std::string connectedProgramVersion;
    std::string programName;
    std::string programVersion;
    // BASIC
    std::string companyName;
    std::string periodFrom;  // yyyymmdd as written
    std::string periodTo;
    // DATA: each statement is absent when the report does not carry it.
    std::optional<Statement> balanceSheet;
    std::optional<Statement> incomeStatement;
    std::optional<Statement> costOfGoodsManufactured;
    std::optional<EquityStatement> equity;
    std::optional<std::vector<NoteEntry>> notes;
};

}  // namespace ferrolin::view
