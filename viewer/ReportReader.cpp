#include "viewer/ReportReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/io/ReadableFile.h"
#include "platform/paths/Existence.h"
#include "viewer/Cp932Pieces.h"
#include "viewer/EchoedText.h"
#include "viewer/NativePath.h"
#include "viewer/ViewTexts.h"
#include "viewer/XmlDom.h"
#include "viewer/XmlStream.h"
#include "viewer/YenText.h"

namespace ferrolin::view {
namespace {

// A report of a million accounts is some 60 MiB; a file four times that is no report, and is not
// read at all.
constexpr std::uint64_t kMaxReportBytes = std::uint64_t{256} << 20;

// The walk of the document stops at the stream's failure (its XmlFault as the code) or at the
// first thing that makes the document no report: a failure of the walk's own, with this code.
constexpr int kNotAReport = 0;

Failure NotAReport(std::string reason) { return Failure{std::move(reason), kNotAReport}; }

std::string AtLine(long line) { return "line " + std::to_string(line) + ": "; }

Result<Yen> AmountFrom(long line, std::string_view element, const std::string& text,
                       std::string_view what) {
    const std::optional<Yen> yen = ParseReportYen(text);
    if (!yen) {
        return NotAReport(AtLine(line) + std::string(what) + " of " + EchoedText(element) +
                          " is \"" + EchoedText(text) + "\", not a whole number of yen");
    }
    return *yen;
}

std::string ChildText(const xmlNode* parent, std::string_view name) {
    const xmlNode* child = ChildElement(parent, name);
    return child == nullptr ? std::string() : TextOf(child);
}

// The amounts in elements' texts (the equity statement's figures), read from an expanded part
// in the order they are asked for: the first text that is no amount refuses the part.
class TextAmounts {
public:
    std::optional<Yen> operator()(const xmlNode* element) {
        if (element == nullptr) return std::nullopt;
        const Result<Yen> yen =
            AmountFrom(LineOf(element), ElementName(element), TextOf(element), "the amount");
        if (yen) return *yen;
        if (!m_refusal) m_refusal = yen.Fault();
        return std::nullopt;
    }
    const std::optional<Failure>& Refusal() const { return m_refusal; }

private:
    std::optional<Failure> m_refusal;
};

Result<StatementNode> ReadStatementNode(XmlStream& xml, NamePool& names);

// The lines of a statement or section, from its start tag to its end tag. A section of a million
// lines grows here without the copies a growing vector makes.
Result<void> ReadStatementLines(XmlStream& xml, NamePool& names, std::deque<StatementNode>& lines) {
    if (xml.IsEmptyElement()) return {};
    return xml.EachChild(xml.Depth(), [&]() -> Result<void> {
        Result<StatementNode> line = ReadStatementNode(xml, names);
        if (!line) return line.Fault();
        lines.push_back(std::move(line).Value());
        return {};
    });
}

// A statement line, read from its start tag to its end tag. An Item's text is its amount; any
// other element carries its amount on its start tag, and it is a section when the viewer knows it
// as one, or, unknown, when it holds elements.
Result<StatementNode> ReadStatementNode(XmlStream& xml, NamePool& names) {
    const xmlNode* element = xml.Current();
    const long line = LineOf(element);
    StatementNode node;
    node.element = NodeName::Held(ElementName(element), names);
    node.label = AttributeValue(element, "Label").value_or("");
    if (node.element == "Item") {
        node.kind = StatementNode::Kind::Item;
        const Result<const xmlNode*> expanded = xml.Expand();
        if (!expanded) return expanded.Fault();
        const Result<Yen> amount = AmountFrom(line, node.element, TextOf(*expanded), "the amount");
        if (!amount) return amount.Fault();
        node.amount = *amount;
        if (const Result<void> skipped = xml.SkipElement(); !skipped) return skipped.Fault();
        return node;
    }
    if (const std::optional<std::string> text = AttributeValue(element, "Amount")) {
        const Result<Yen> amount = AmountFrom(line, node.element, *text, "Amount");
        if (!amount) return amount.Fault();
        node.amount = *amount;
    }
    // The vector of children is made once, at its size.
    std::deque<StatementNode> children;
    if (const Result<void> read = ReadStatementLines(xml, names, children); !read) {
        return read.Fault();
    }
    const StatementElementText* known = FindStatementElement(node.element);
    const bool section = known != nullptr ? known->section : !children.empty();
    node.kind = section ? StatementNode::Kind::Section : StatementNode::Kind::Total;
    node.children.reserve(children.size());
    while (!children.empty()) {
        node.children.push_back(std::move(children.front()));
        children.pop_front();
    }
    return node;
}

Result<Statement> ReadStatement(XmlStream& xml, NamePool& names) {
    Statement statement;
    std::deque<StatementNode> nodes;
    if (const Result<void> read = ReadStatementLines(xml, names, nodes); !read) return read.Fault();
    statement.nodes.assign(std::make_move_iterator(nodes.begin()),
                           std::make_move_iterator(nodes.end()));
    return statement;
}

Result<EquityStatement> ReadEquity(const xmlNode* element) {
    EquityStatement equity;
    TextAmounts amountOf;
    equity.select = ChildText(element, "Select");
    for (const xmlNode* item : ChildElements(element)) {
        if (ElementName(item) != "ChangesNetAssetsItem") continue;
        EquityColumn column;
        column.account = ChildText(item, "AccountList");
        column.previousPeriodEnd = amountOf(ChildElement(item, "BalanceEndPreviousPeriod"));
        column.currentPeriodEnd = amountOf(ChildElement(item, "BalanceEndCurrentPeriod"));
        if (const xmlNode* changes = ChildElement(item, "ChangesItemsDuringPeriod")) {
            column.totalChanges = amountOf(ChildElement(changes, "TotalChangesItemsDuringPeriod"));
            for (const xmlNode* change : ChildElements(changes)) {
                if (ElementName(change) != "ChangesItem") continue;
                column.changes.push_back(
                    {ChildText(change, "Reason"), amountOf(ChildElement(change, "Amount"))});
            }
        }
        equity.columns.push_back(std::move(column));
    }
    if (amountOf.Refusal()) return *amountOf.Refusal();
    return equity;
}

NoteEntry ReadNote(const xmlNode* element) {
    NoteEntry note;
    note.element = ElementName(element);
    for (const xmlNode* child : ChildElements(element)) {
        if (ElementName(child) == "Line") {
            note.lines.push_back(TextOf(child));
        } else {
            note.children.push_back(ReadNote(child));
        }
    }
    return note;
}

std::vector<NoteEntry> ReadNotes(const xmlNode* element) {
    std::vector<NoteEntry> notes;
    for (const xmlNode* child : ChildElements(element)) notes.push_back(ReadNote(child));
    return notes;
}

// DATA's parts, each the first of its name. The statements are read line by line; the equity
// statement and the notes are small, and read expanded.
Result<void> ReadData(XmlStream& xml, ReportModel& report) {
    if (xml.IsEmptyElement()) return {};
    return xml.EachChild(xml.Depth(), [&]() -> Result<void> {
        const std::string_view name = ElementName(xml.Current());
        std::optional<Statement>* statement = nullptr;
        if (name == "BalanceSheet") {
            statement = &report.balanceSheet;
        } else if (name == "IncomeStatement") {
            statement = &report.incomeStatement;
        } else if (name == "ScheduleCostGoodsManufactured") {
            statement = &report.costOfGoodsManufactured;
        }
        if (statement != nullptr && !*statement) {
            Result<Statement> read = ReadStatement(xml, *report.names);
            if (!read) return read.Fault();
            *statement = std::move(read).Value();
            return {};
        }
        if (name == "StatementChangesNetAssets" && !report.equity) {
            const Result<const xmlNode*> element = xml.Expand();
            if (!element) return element.Fault();
            Result<EquityStatement> equity = ReadEquity(*element);
            if (!equity) return equity.Fault();
            report.equity = std::move(equity).Value();
        } else if (name == "ListNotesNonConsolidated" && !report.notes) {
            const Result<const xmlNode*> element = xml.Expand();
            if (!element) return element.Fault();
            report.notes = ReadNotes(*element);
        }
        return xml.SkipElement();
    });
}

// From a refusal inside DATA (at `depth`) to DATA's end tag.
Result<void> SkipToEndOfData(XmlStream& xml, int depth) {
    for (;;) {
        const Result<bool> read = xml.Read();
        if (!read) return read.Fault();
        if (!*read || (xml.Depth() == depth && !xml.AtElement())) return {};
    }
}

// The document from its first node. A report lacking SYSTEM, BASIC or DATA is refused for that
// first, whatever else is wrong in it.
Result<ReportModel> ReadDocument(XmlStream& xml) {
    for (;;) {
        const Result<bool> read = xml.Read();
        if (!read) return read.Fault();
        if (!*read || xml.AtElement()) break;
        // The editions never write a document type; one with its own entities could make the
        // texts read below grow without bound.
        if (xml.AtDocumentType()) return NotAReport("it declares a document type");
    }
    const std::string_view rootName = ElementName(xml.Current());
    if (rootName != "REPORT")
        return NotAReport("the document is " + EchoedText(rootName) + ", not REPORT");
    const long rootLine = LineOf(xml.Current());
    ReportModel report;
    bool system = false, basic = false, data = false;
    std::optional<Failure> inData;
    if (!xml.IsEmptyElement()) {
        const Result<void> walked = xml.EachChild(0, [&]() -> Result<void> {
            const std::string_view name = ElementName(xml.Current());
            if (name == "SYSTEM" && !system) {
                const Result<const xmlNode*> element = xml.Expand();
                if (!element) return element.Fault();
                report.functionId = ChildText(*element, "FUNCTIONID");
                report.connectedProgramVersion = ChildText(*element, "CONNECTEDPROGRAMVER");
                report.programName = ChildText(*element, "PROGRAMNAME");
                report.programVersion = ChildText(*element, "PROGRAMVER");
                system = true;
            } else if (name == "BASIC" && !basic) {
                const Result<const xmlNode*> element = xml.Expand();
                if (!element) return element.Fault();
                report.companyName = ChildText(*element, "KOMONSAKINAME");
                report.periodFrom = ChildText(*element, "JIGYOUNENDOFROM");
                report.periodTo = ChildText(*element, "JIGYOUNENDOTO");
                basic = true;
            } else if (name == "DATA" && !data) {
                data = true;
                const int depth = xml.Depth();
                const Result<void> read = ReadData(xml, report);
                if (read || read.Fault().code != kNotAReport) return read;
                // The refusal waits: a missing part of REPORT is said before it.
                inData = read.Fault();
                return SkipToEndOfData(xml, depth);
            }
            return xml.SkipElement();
        });
        if (!walked) return walked.Fault();
    }
    for (const auto& [present, name] :
         {std::pair{system, "SYSTEM"}, std::pair{basic, "BASIC"}, std::pair{data, "DATA"}}) {
        if (!present) return NotAReport(AtLine(rootLine) + "REPORT has no " + name);
    }
    if (inData) return *inData;
    return report;
}

// What is wrong with the text itself, once the stream has stopped with `stopped`.
Failure TextRefusal(Cp932Pieces& pieces, const Failure& stopped) {
    pieces.Drain();
    if (!pieces.failure.empty()) return Failure{pieces.failure};
    if (pieces.Empty()) return Failure{"not well-formed XML (line 1: Document is empty)"};
    if (stopped.why.empty()) return Failure{"not well-formed XML (line 1: not XML)"};
    if (stopped.Is(XmlFault::Limit))
        return Failure{"beyond the XML reader's limits (" + EchoedText(stopped.why, 200) + ")"};
    return Failure{"not well-formed XML (" + EchoedText(stopped.why, 200) + ")"};
}

Result<ReportModel> ReadStream(ReportBytes& bytes) {
    Cp932Pieces pieces(bytes);
    XmlStream xml(&Cp932Pieces::Give, &pieces);
    Result<ReportModel> document = ReadDocument(xml);
    if (!document && document.Fault().code != kNotAReport)
        return TextRefusal(pieces, document.Fault());
    // Whatever is wrong with the text itself is said first: the rest is parsed too.
    for (;;) {
        const Result<bool> read = xml.Read();
        if (!read) return TextRefusal(pieces, read.Fault());
        if (!*read) break;
    }
    if (!document) return Failure{"not a report (" + document.Why() + ")"};
    return document;
}

std::string MiB(std::uint64_t bytes) {
    return std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20) + " MiB";
}

}  // namespace

Result<ReportModel> ReadReport(std::string_view cp932) {
    ReportBytes bytes(cp932);
    return ReadStream(bytes);
}

Result<ReportModel> ReadReportFile(const std::filesystem::path& path) {
    const std::string native = Utf8FromPath(path);
    // What is there is examined before anything is opened: a folder (or a FIFO) is no report,
    // and opening one would say something else on each system.
    const EntryStatus entry = ExamineUnixPath(native, LastLink::Follow);
    if (entry.IsPresent() && !S_ISREG(entry.info.st_mode)) return Failure{"not a file"};
    const ReadableFile file = OpenReadableFile(native);
    if (file.notAFile) return Failure{"not a file"};
    if (file.fd < 0) return Failure{std::string("cannot be opened: ") + std::strerror(file.error)};
    const auto read = [&]() -> Result<ReportModel> {
        if (file.size > kMaxReportBytes) {
            return Failure{"too large for a report (" + MiB(file.size) + "; at most " +
                           MiB(kMaxReportBytes) + ")"};
        }
        ReportBytes bytes(file.fd, file.size);
        return ReadStream(bytes);
    };
    Result<ReportModel> report = read();
    ::close(file.fd);
    return report;
}

}  // namespace ferrolin::view
