#include "viewer/ReportReader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/io/ReadableFile.h"
#include "platform/paths/Existence.h"
#include "platform/text/Cp932.h"
#include "viewer/NativePath.h"
#include "viewer/ViewTexts.h"
#include "viewer/XmlDom.h"
#include "viewer/YenText.h"

namespace ferrolin::view {
namespace {

// A report of a million accounts is some 60 MiB; this only keeps a wrong file from filling memory.
constexpr std::uint64_t kMaxReportBytes = std::uint64_t{1} << 30;

// Thrown inside the walk by anything that makes the document not a report.
struct NotAReport {
    std::string reason;
};

ReadOutcome Refused(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string AtLine(const xmlNode* node) { return "line " + std::to_string(LineOf(node)) + ": "; }

const xmlNode* RequiredChild(const xmlNode* parent, std::string_view name) {
    const xmlNode* child = ChildElement(parent, name);
    if (child == nullptr) {
        throw NotAReport{AtLine(parent) + std::string(ElementName(parent)) + " has no " +
                         std::string(name)};
    }
    return child;
}

std::string ChildText(const xmlNode* parent, std::string_view name) {
    const xmlNode* child = ChildElement(parent, name);
    return child == nullptr ? std::string() : TextOf(child);
}

Yen AmountFrom(const xmlNode* element, const std::string& text, std::string_view what) {
    const std::optional<Yen> yen = ParseReportYen(text);
    if (!yen) {
        throw NotAReport{AtLine(element) + std::string(what) + " of " +
                         std::string(ElementName(element)) + " is \"" + text +
                         "\", not a whole number of yen"};
    }
    return *yen;
}

// The amount in an element's text (Item lines, the equity statement's figures).
std::optional<Yen> TextAmount(const xmlNode* element) {
    if (element == nullptr) return std::nullopt;
    return AmountFrom(element, TextOf(element), "the amount");
}

StatementNode ReadStatementNode(const xmlNode* element) {
    StatementNode node;
    node.element = ElementName(element);
    node.label = AttributeValue(element, "Label").value_or("");
    if (node.element == "Item") {
        node.kind = StatementNode::Kind::Item;
        node.amount = TextAmount(element);
        return node;
    }
    if (const std::optional<std::string> amount = AttributeValue(element, "Amount"))
        node.amount = AmountFrom(element, *amount, "Amount");
    const StatementElementText* known = FindStatementElement(node.element);
    const bool section = known != nullptr ? known->section : HasChildElement(element);
    node.kind = section ? StatementNode::Kind::Section : StatementNode::Kind::Total;
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) node.children.push_back(ReadStatementNode(child));
    }
    return node;
}

std::optional<Statement> ReadStatement(const xmlNode* data, std::string_view name) {
    const xmlNode* element = ChildElement(data, name);
    if (element == nullptr) return std::nullopt;
    Statement statement;
    for (const xmlNode* child : ChildElements(element))
        statement.nodes.push_back(ReadStatementNode(child));
    return statement;
}

std::optional<EquityStatement> ReadEquity(const xmlNode* data) {
    const xmlNode* element = ChildElement(data, "StatementChangesNetAssets");
    if (element == nullptr) return std::nullopt;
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

std::optional<std::vector<NoteEntry>> ReadNotes(const xmlNode* data) {
    const xmlNode* element = ChildElement(data, "ListNotesNonConsolidated");
    if (element == nullptr) return std::nullopt;
    std::vector<NoteEntry> notes;
    for (const xmlNode* child : ChildElements(element)) notes.push_back(ReadNote(child));
    return notes;
}

ReportModel ReadDocument(const xmlNode* root) {
    if (ElementName(root) != "REPORT") {
        throw NotAReport{"the document is " + std::string(ElementName(root)) + ", not REPORT"};
    }
    const xmlNode* system = RequiredChild(root, "SYSTEM");
    const xmlNode* basic = RequiredChild(root, "BASIC");
    const xmlNode* data = RequiredChild(root, "DATA");
    ReportModel report;
    report.functionId = ChildText(system, "FUNCTIONID");
    report.connectedProgramVersion = ChildText(system, "CONNECTEDPROGRAMVER");
    report.programName = ChildText(system, "PROGRAMNAME");
    report.programVersion = ChildText(system, "PROGRAMVER");
    report.companyName = ChildText(basic, "KOMONSAKINAME");
    report.periodFrom = ChildText(basic, "JIGYOUNENDOFROM");
    report.periodTo = ChildText(basic, "JIGYOUNENDOTO");
    report.balanceSheet = ReadStatement(data, "BalanceSheet");
    report.incomeStatement = ReadStatement(data, "IncomeStatement");
    report.costOfGoodsManufactured = ReadStatement(data, "ScheduleCostGoodsManufactured");
    report.equity = ReadEquity(data);
    report.notes = ReadNotes(data);
    return report;
}

// The line of the first byte that does not convert, for the refusal.
std::size_t FirstUnconvertedLine(std::string_view cp932) {
    const std::string lossy = Cp932ToUtf8Lossy(cp932);
    const std::size_t bad = lossy.find("\xEF\xBF\xBD");
    std::size_t line = 1;
    for (std::size_t i = 0; i < bad && i < lossy.size(); ++i) line += lossy[i] == '\n';
    return line;
}

}  // namespace

ReadOutcome ReadReport(std::string_view cp932) {
    const std::optional<std::string> utf8 = Cp932ToUtf8(cp932);
    if (!utf8) {
        return Refused("not code page 932 text (line " +
                       std::to_string(FirstUnconvertedLine(cp932)) + ")");
    }
    const XmlParse parse = ParseUtf8Xml(*utf8);
    if (!parse.document) return Refused("not well-formed XML (" + parse.error + ")");
    // The editions never write a document type; one with its own entities could make the texts
    // read below grow without bound.
    if (parse.document->intSubset != nullptr || parse.document->extSubset != nullptr)
        return Refused("not a report (it declares a document type)");
    try {
        return {ReadDocument(xmlDocGetRootElement(parse.document.get())), {}};
    } catch (const NotAReport& refusal) {
        return Refused("not a report (" + refusal.reason + ")");
    }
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
    std::string bytes;
    std::string failure;
    if (file.size > kMaxReportBytes) {
        failure = "larger than 1 GiB, not a report";
    } else {
        bytes.resize(static_cast<std::size_t>(file.size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            // At most 1 MiB a call: Windows' C runtime counts in unsigned int.
            const auto chunk =
                static_cast<unsigned>(std::min<std::size_t>(bytes.size() - done, 1u << 20));
            const auto got = ::read(file.fd, bytes.data() + done, chunk);
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                failure = got < 0 ? std::string("cannot be read: ") + std::strerror(errno)
                                  : "changed while it was read";
                break;
            }
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(file.fd);
    if (!failure.empty()) return Refused(std::move(failure));
    return ReadReport(bytes);
}

}  // namespace ferrolin::view
