// Prints the glossary's section on the report's elements, as Markdown, from the tables the
// programs themselves use: the statement trees and the notes element table of the report writer
// for what is written and in which order, the viewer's texts for the Japanese an accountant reads.
// docs/glossary.md holds this output between its generated-section markers; check-glossary-section
// fails when the two differ, so the glossary cannot drift from the code.
//
// Usage: glossary-elements   (writes the section to standard output)

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <string_view>

#include "report/NoteElementTable.h"
#include "report/StatementTrees.h"
#include "viewer/NoteTitles.h"
#include "viewer/ViewTexts.h"

namespace {

using namespace ferrolin;
using namespace ferrolin::view;

// Elements outside the statement trees and the notes table: what each holds, and the viewer's
// text for it where the page shows one.
struct FrameElement {
    // The report's element name, printed in backticks in the first column.
    std::string_view element;
    // The plain description for the second column. It is empty in kStatementRoots, whose rows
    // PrintFrame never prints.
    std::string_view holds;
    // The viewer's text for the third column; empty where the page shows none, which Cell prints
    // as a dash.
    std::string_view pageText;
    std::string_view otherPageText = {};  // the page's text in the element's other form
};

// clang-format off
constexpr FrameElement kFrame[] = {
    {"REPORT",              "the document element",                                           ""},
    {"SYSTEM",              "what made the report",                                           ""},
    {"GYOUMUPREFIX",        "the target's business prefix, always `MZ31`",                    ""},
    {"VERSION",             "the report format's version, always 1",                          ""},
    {"FUNCTIONID",          "the function ID from the host's command line",                   kFunctionCaption},
    {"CONNECTEDPROGRAMVER", "this component's version",                                       kConnectedCaption},
    {"PROGRAMNAME",         "the accounting program's name, from the support information file", kProgramCaption},
    {"PROGRAMVER",          "its version, from the same file",                                kProgramCaption},
    {"BASIC",               "the company and its fiscal year",                                ""},
    {"KOMONSAKINAME",       "the company name, full width, at most 63 bytes",                 kCompanyCaption},
    {"JIGYOUNENDOFROM",     "the fiscal year's first day, YYYYMMDD",                          kPeriodCaption},
    {"JIGYOUNENDOTO",       "the fiscal year's last day, YYYYMMDD",                           kPeriodCaption},
    {"PATTERN",             "the fixed presentation pattern codes (BS, CA, PPE, IOA, PL, Doubtful, DepImp, Sales, Cos, Sga)", ""},
    {"DATA",                "the statements and the notes list",                              ""},
    {"Item",                "one account's line in a statement section (`Label` attribute, amount as text)", ""},
};

// Not printed as a table of its own. RootTitle looks a tree's root element up here when
// FindStatementElement has no texts for it.
constexpr FrameElement kStatementRoots[] = {
    {"BalanceSheet",                  "", kBalanceSheetTitle},
    {"IncomeStatement",               "", kIncomeStatementTitle},
    {"ScheduleCostGoodsManufactured", "", kCostOfGoodsManufacturedTitle},
};

// Only the first row has otherPageText, so only it prints two titles joined by a slash.
constexpr FrameElement kEquity[] = {
    {"StatementChangesNetAssets",     "the statement of changes in net assets",       kShareholdersEquityTitle, kMembersEquityTitle},
    {"Select",                        "the equity statement kind: 1 shareholders', 2 members'", ""},
    {"ChangesNetAssetsItem",          "one of the twelve columns",                    ""},
    {"AccountList",                   "the column's name",                            ""},
    {"BalanceEndPreviousPeriod",      "the column's opening balance",                 kEquityPreviousPeriodEnd},
    {"ChangesItemsDuringPeriod",      "the column's changes",                         kEquityChanges},
    {"TotalChangesItemsDuringPeriod", "the sum of the column's changes",              kEquityTotalChanges},
    {"ChangesItem",                   "one change (only net income is written)",      ""},
    {"Reason",                        "the change's reason",                          ""},
    {"Amount",                        "the change's amount",                          ""},
    {"BalanceEndCurrentPeriod",       "the column's closing balance",                 kEquityCurrentPeriodEnd},
};
// clang-format on

std::string Cell(std::string_view text) { return text.empty() ? "—" : std::string(text); }

// With one form the cell is pageText, or a dash when that is empty. With two forms it is pageText
// / otherPageText, printed even if pageText is empty.
std::string PageCell(const FrameElement& row) {
    if (row.otherPageText.empty()) return Cell(row.pageText);
    return std::string(row.pageText) + " / " + std::string(row.otherPageText);
}

// Code 0 prints as a dash. Any other code prints as eight uppercase hex digits in backticks, so
// 0x1A becomes `0x0000001A`; those 13 characters with the terminator fit the 16-byte buffer.
std::string Hex(std::uint32_t code) {
    if (code == 0) return "—";
    char text[16];
    std::snprintf(text, sizeof text, "`0x%08X`", static_cast<unsigned>(code));
    return text;
}

// Prints one Markdown table: the header, the separator, then one row per element in the span's
// order.
void PrintFrame(std::span<const FrameElement> rows) {
    std::printf("| element | what it holds | on the page |\n|---|---|---|\n");
    for (const FrameElement& row : rows)
        std::printf("| `%s` | %s | %s |\n", std::string(row.element).c_str(),
                    std::string(row.holds).c_str(), PageCell(row).c_str());
}

// Returns an empty view for an unknown element, which Cell then prints as a dash.
std::string_view RootTitle(std::string_view element) {
    for (const FrameElement& root : kStatementRoots)
        if (root.element == element) return root.pageText;
    return {};
}

// Prints one table per tree under its name, with the level column right-aligned by the ---:
// separator.
void PrintTree(std::string_view name, std::span<const StatementRow> tree) {
    std::printf("\n%s\n\n", std::string(name).c_str());
    std::printf("| element | level | row | heading | total line | nature code |\n");
    std::printf("|---|---:|---|---|---|---|\n");
    for (const StatementRow& row : tree) {
        // Only section starts and totals become rows; rows of every other kind are skipped.
        if (row.kind != RowKind::Start && row.kind != RowKind::Total) continue;
        const std::string_view element = row.element;
        std::string heading;
        std::string total;
        const char* kind = row.kind == RowKind::Total ? "total" : "section";
        // An element with statement texts takes its heading and total line from them. One without
        // is taken as the statement's root: it is labelled statement, titled from kStatementRoots
        // and given no total line.
        if (const StatementElementText* text = FindStatementElement(element)) {
            heading = Cell(text->heading);
            total = Cell(text->fixedLabel);
        } else {
            kind = "statement";
            heading = Cell(RootTitle(element));
            total = "—";
        }
        std::printf("| `%s` | %d | %s | %s | %s | %s |\n", row.element, row.level, kind,
                    heading.c_str(), total.c_str(), Hex(row.code).c_str());
    }
}

// A linear search by name that returns nullptr when the writer's table has no such element.
const NoteElement* NoteRow(std::string_view element) {
    for (const NoteElement& row : NoteElementTable)
        if (element == row.element) return &row;
    return nullptr;
}

// Rows follow kNoteTitles, and every title must have a writer row. The first title without one
// stops printing, writes a line to standard error and returns 1, leaving the table unfinished.
int PrintNotes() {
    std::printf("| element | level | group | ID | title |\n|---|---:|---:|---:|---|\n");
    // The list element itself is a fixed first row at level 2, with no group or ID.
    std::printf("| `ListNotesNonConsolidated` | 2 | — | — | %s |\n",
                std::string(kNotesTitle).c_str());
    for (const NoteTitleRow& title : kNoteTitles) {
        const NoteElement* row = NoteRow(title.element);
        if (row == nullptr) {
            std::fprintf(stderr, "glossary-elements: %s has a title but the writer has no row\n",
                         std::string(title.element).c_str());
            return 1;
        }
        std::printf("| `%s` | %d | %d | %d | %s |\n", row->element, row->level, row->group,
                    static_cast<int>(row->id), std::string(title.title).c_str());
    }
    // The Line element closes the table as a fixed row with no level, group or ID.
    std::printf("| `Line` | — | — | — | one line of a note's text, below its element |\n");
    return 0;
}

}  // namespace

// Prints the sections in the order the glossary holds them, each table preceded by its heading and
// any explanatory paragraph.
int main() {
    std::printf("### The frame\n\n");
    PrintFrame(kFrame);
    std::printf("\n### The three statements\n\n");
    std::printf(
        "A section's start tag carries the `Label` and `Amount` of the account with its nature\n"
        "code; a total is one element with the same two attributes. The heading and the total\n"
        "line are the viewer's texts for the element when the report gives no label.\n");
    PrintTree("Balance sheet:", BalanceSheetTree());
    PrintTree("Income statement:", IncomeStatementTree());
    PrintTree(
        "Cost of goods manufactured (written when the data set's manufacturing-cost flag is set):",
        CostOfGoodsManufacturedTree());
    std::printf("\n### Statement of changes in net assets\n\n");
    PrintFrame(kEquity);
    std::printf("\n### Notes list\n\n");
    std::printf(
        "In the writer's order. The group is the index into the note display flags; the ID is\n"
        "the item's ID in the host's notes text.\n\n");
    // The exit status is PrintNotes' result, so a title without a writer row makes the program
    // exit 1 after partial output.
    return PrintNotes();
}
