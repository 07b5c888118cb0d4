#pragma once
// A report as the viewer holds it: the figures and texts of SYSTEM, BASIC and DATA, in the order
// the report carries them. Texts are UTF-8 (the report is converted once, before parsing), and
// labels are kept as the report wrote them.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace ferrolin::view {

// Whole yen, as the report writes them (each amount truncated toward zero on its own).
using Yen = std::int64_t;

// The element names a report uses beyond the ones the viewer knows, held once for the whole
// report: the model owns them (its copies share them), and its nodes point into them.
using NamePool = std::unordered_set<std::string>;

// The element name of a statement line, one pointer wide. A big report repeats a few dozen names
// over a million lines, so a line points at its name: the viewer's own constant for the names the
// report writer uses, the model's pool for any other. A string literal is one too.
class NodeName {
public:
    constexpr NodeName() = default;
    template <std::size_t N>
    constexpr NodeName(const char (&literal)[N]) : m_text(literal) {}  // NOLINT: a literal lives on

    // The name held for `name`: the known constant, or the pool's copy (added when new).
    static NodeName Held(std::string_view name, NamePool& pool);

    std::string_view view() const { return m_text; }
    operator std::string_view() const { return m_text; }  // NOLINT: used as the text it is
    bool empty() const { return *m_text == '\0'; }
    friend bool operator==(NodeName name, std::string_view text) { return name.view() == text; }

private:
    explicit constexpr NodeName(const char* text) : m_text(text) {}
    const char* m_text = "";  // NUL-terminated: a literal, or a pooled string's text
};
std::ostream& operator<<(std::ostream& out, NodeName name);

// One line of a statement. A section carries the label and amount of its account on its start
// tag and holds items, totals and further sections; an item and a total are single lines.
struct StatementNode {
    enum class Kind { Section, Item, Total };
    Kind kind = Kind::Item;
    NodeName element;           // "Item" for items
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
    // The statements' element names that the viewer does not know (NodeName).
    std::shared_ptr<NamePool> names = std::make_shared<NamePool>();
};

}  // namespace ferrolin::view
