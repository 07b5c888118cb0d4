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

// Thrown inside the walk by anything that makes the document not a report.
struct NotAReport {
    std::string reason;
};

ReadOutcome Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string AtLine(long line) { return "line " + std::to_string(line) + ": "; }

Yen AmountFrom(long line, std::string_view element, const std::string& text,
               std::string_view what) {
    const std::optional<Yen> yen = ParseReportYen(text);
    if (!yen) {
        throw NotAReport{AtLine(line) + std::string(what) + " of " + EchoedText(element) +
                         " is \"" + EchoedText(text) + "\", not a whole number of yen"};
    }
    return *yen;
}

std::string ChildText(const xmlNode* parent, std::string_view name) {
    const xmlNode* child = ChildElement(parent, name);
    return child == nullptr ? std::string() : TextOf(child);
}

// The amount in an element's text (the equity statement's figures).
std::optional<Yen> TextAmount(const xmlNode* element) {
    if (element == nullptr) return std::nullopt;
    return AmountFrom(LineOf(element), ElementName(element), TextOf(element), "the amount");
}

// A statement line, read from its start tag to its end tag. An Item's text is its amount; any
// other element carries its amount on its start tag, and it is a section when the viewer knows it
// as one, or, unknown, when it holds elements.
StatementNode ReadStatementNode(XmlStream& xml, NamePool& names) {
    const xmlNode* element = xml.Current();
    const long line = LineOf(element);
    StatementNode node;
    node.element = NodeName::Held(ElementName(element), names);
    node.label = AttributeValue(element, "Label").value_or("");
    if (node.element == "Item") {
        node.kind = StatementNode::Kind::Item;
        node.amount = AmountFrom(line, node.element, TextOf(xml.Expand()), "the amount");
        xml.SkipElement();
        return node;
    }
    if (const std::optional<std::string> amount = AttributeValue(element, "Amount"))
        node.amount = AmountFrom(line, node.element, *amount, "Amount");
    // A section of a million lines grows here without the copies a growing vector makes; the
    // vector is made once, at its size.
    std::deque<StatementNode> children;
    if (!xml.IsEmptyElement()) {
        const int depth = xml.Depth();
        while (xml.NextChild(depth)) children.push_back(ReadStatementNode(xml, names));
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

Statement ReadStatement(XmlStream& xml, NamePool& names) {
    Statement statement;
    std::deque<StatementNode> nodes;
    if (!xml.IsEmptyElement()) {
        const int depth = xml.Depth();
        while (xml.NextChild(depth)) nodes.push_back(ReadStatementNode(xml, names));
    }
    statement.nodes.assign(std::make_move_iterator(nodes.begin()),
                           std::make_move_iterator(nodes.end()));
    return statement;
}

EquityStatement ReadEquity(const xmlNode* element) {
    EquityStatement equity;
    equity.select = ChildText(element, "Select");
    for (const xmlNode* item : ChildElements(element)) {
        if (ElementName(item) != "ChangesNetAssetsItem") continue;
        EquityColumn column;
        column.account = ChildText(item, "AccountList");
        column.previousPeriodEnd = TextAmount(ChildElement(item, "BalanceEndPreviousPeriod"));
        column.currentPeriodEnd = TextAmount(ChildElement(item, "BalanceEndCurrentPeriod"));
        if (const xmlNode* changes = ChildElement(item, "ChangesItemsDuringPeriod")) {
            column.totalChanges =
                TextAmount(ChildElement(changes, "TotalChangesItemsDuringPeriod"));
            for (const xmlNode* change : ChildElements(changes)) {
                if (ElementName(change) != "ChangesItem") continue;
                column.changes.push_back(
                    {ChildText(change, "Reason"), TextAmount(ChildElement(change, "Amount"))});
            }
        }
        equity.columns.push_back(std::move(column));
    }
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
void ReadData(XmlStream& xml, ReportModel& report) {
    if (xml.IsEmptyElement()) return;
    const int depth = xml.Depth();
    while (xml.NextChild(depth)) {
        const std::string_view name = ElementName(xml.Current());
        if (name == "BalanceSheet" && !report.balanceSheet) {
            report.balanceSheet = ReadStatement(xml, *report.names);
        } else if (name == "IncomeStatement" && !report.incomeStatement) {
            report.incomeStatement = ReadStatement(xml, *report.names);
        } else if (name == "ScheduleCostGoodsManufactured" && !report.costOfGoodsManufactured) {
            report.costOfGoodsManufactured = ReadStatement(xml, *report.names);
        } else if (name == "StatementChangesNetAssets" && !report.equity) {
            report.equity = ReadEquity(xml.Expand());
            xml.SkipElement();
        } else if (name == "ListNotesNonConsolidated" && !report.notes) {
            report.notes = ReadNotes(xml.Expand());
            xml.SkipElement();
        } else {
            xml.SkipElement();
        }
    }
}

// The document from its first node. A report lacking SYSTEM, BASIC or DATA is refused for that
// first, whatever else is wrong in it.
ReportModel ReadDocument(XmlStream& xml) {
    while (xml.Read() && !xml.AtElement()) {
        // The editions never write a document type; one with its own entities could make the
        // texts read below grow without bound.
        if (xml.AtDocumentType()) throw NotAReport{"it declares a document type"};
    }
    const std::string_view rootName = ElementName(xml.Current());
    if (rootName != "REPORT")
        throw NotAReport{"the document is " + EchoedText(rootName) + ", not REPORT"};
    const long rootLine = LineOf(xml.Current());
    ReportModel report;
    bool system = false, basic = false, data = false;
    std::optional<NotAReport> inData;
    if (!xml.IsEmptyElement()) {
        while (xml.NextChild(0)) {
            const std::string_view name = ElementName(xml.Current());
            if (name == "SYSTEM" && !system) {
                const xmlNode* element = xml.Expand();
                report.functionId = ChildText(element, "FUNCTIONID");
                report.connectedProgramVersion = ChildText(element, "CONNECTEDPROGRAMVER");
                report.programName = ChildText(element, "PROGRAMNAME");
                report.programVersion = ChildText(element, "PROGRAMVER");
                system = true;
            } else if (name == "BASIC" && !basic) {
                const xmlNode* element = xml.Expand();
                report.companyName = ChildText(element, "KOMONSAKINAME");
                report.periodFrom = ChildText(element, "JIGYOUNENDOFROM");
                report.periodTo = ChildText(element, "JIGYOUNENDOTO");
                basic = true;
            } else if (name == "DATA" && !data) {
                data = true;
                const int depth = xml.Depth();
                try {
                    ReadData(xml, report);
                } catch (const NotAReport& refusal) {
                    inData = refusal;
                    while (xml.Read() && !(xml.Depth() == depth && !xml.AtElement())) {
                    }
                }
                continue;
            }
            xml.SkipElement();
        }
    }
    for (const auto& [present, name] :
         {std::pair{system, "SYSTEM"}, std::pair{basic, "BASIC"}, std::pair{data, "DATA"}}) {
        if (!present) throw NotAReport{AtLine(rootLine) + "REPORT has no " + name};
    }
    if (inData) throw *inData;
    return report;
}

ReadOutcome ReadStream(ReportBytes& bytes) {
    Cp932Pieces pieces(bytes);
    XmlStream xml(&Cp932Pieces::Give, &pieces);
    std::string refusal;
    try {
        ReportModel report = ReadDocument(xml);
        while (xml.Read()) {
        }
        return {std::move(report), {}};
    } catch (const NotAReport& notAReport) {
        refusal = "not a report (" + notAReport.reason + ")";
        // Whatever is wrong with the text itself is said first: the rest is parsed too.
        try {
            while (xml.Read()) {
            }
        } catch (const XmlStopped&) {
            refusal.clear();
        }
    } catch (const XmlStopped&) {
    }
    if (refusal.empty()) {
        pieces.Drain();
        if (!pieces.failure.empty()) return Refused(pieces.failure);
        const XmlProblem& problem = xml.Problem();
        refusal = pieces.Empty()          ? "not well-formed XML (line 1: Document is empty)"
                  : problem.where.empty() ? "not well-formed XML (line 1: not XML)"
                  : problem.limit
                      ? "beyond the XML reader's limits (" + EchoedText(problem.where, 200) + ")"
                      : "not well-formed XML (" + EchoedText(problem.where, 200) + ")";
    }
    return Refused(std::move(refusal));
}

std::string MiB(std::uint64_t bytes) {
    return std::to_string((bytes + (std::uint64_t{1} << 20) - 1) >> 20) + " MiB";
}

}  // namespace

ReadOutcome ReadReport(std::string_view cp932) {
    ReportBytes bytes(cp932);
    return ReadStream(bytes);
}

ReadOutcome ReadReportFile(const std::filesystem::path& path) {
    const std::string native = Utf8FromPath(path);
    // What is there is examined before anything is opened: a folder (or a FIFO) is no report,
    // and opening one would say something else on each system.
    const EntryStatus entry = ExamineUnixPath(native, LastLink::Follow);
    if (entry.IsPresent() && !S_ISREG(entry.info.st_mode)) return Refused("not a file");
    const ReadableFile file = OpenReadableFile(native);
    if (file.notAFile) return Refused("not a file");
    if (file.fd < 0) return Refused(std::string("cannot be opened: ") + std::strerror(file.error));
    ReadOutcome outcome;
    if (file.size > kMaxReportBytes) {
        outcome = Refused("too large for a report (" + MiB(file.size) + "; at most " +
                          MiB(kMaxReportBytes) + ")");
    } else {
        ReportBytes bytes(file.fd, file.size);
        outcome = ReadStream(bytes);
    }
    ::close(file.fd);
    return outcome;
}

}  // namespace ferrolin::view
