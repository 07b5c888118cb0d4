/*
 * Writes the report document. WriteReport opens the XML writer on the file, and WriteDocument
 * emits the declaration and the REPORT root with SYSTEM, BASIC and DATA in that order. A failed
 * section skips the ones after it, and Commit runs only after a fully written document. SYSTEM and
 * BASIC are built here from fixed texts, the support information and the data set. DATA is
 * delegated to the statement, equity and notes writers over m_inputs. Pulse and Advance reach the
 * dialog only when one is set, and the three Advance calls cover consecutive ranges ending at
 * kProgressEnd.
 */
#include "report/ReportWriter.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "platform/text/Cp932.h"
#include "report/EntryValues.h"
#include "report/EquityStatementWriter.h"
#include "report/NotesListWriter.h"
#include "report/ReportTexts.h"
#include "report/StatementWriter.h"
#include "report/xml/SupportInfo.h"
#include "report/xml/XmlWriter.h"
#include "ui/progress/ProgressDlg.h"
#include "ui/progress/ProgressMilestones.h"

namespace ferrolin {

namespace {

// The company-name field of the target holds 63 bytes and a terminator.
constexpr std::size_t kCompanyNameBytes = 63;

enum class PatternStep {
    Start,        // a start tag
    Element,      // an element with the row's text
    CostOfSales,  // the cost-of-sales element, whose text depends on the data set
    End,          // an end tag
};

// One row of the BASIC pattern; level is the nesting depth handed to the XML writer.
struct PatternRow {
    int level;
    PatternStep step;
    const char* name;
    const char* text;  // "" unless an element
};

using P = PatternStep;

// The presentation pattern of BASIC, in document order. It is fixed except for the cost of
// sales, which names the schedule of cost of goods manufactured when the data set keeps one.
// clang-format off
constexpr PatternRow kPattern[] = {
    {2, P::Start, "PATTERN", ""},
    {3, P::Start, "BS", ""},
    {4, P::Start, "CA", ""},
    {5, P::Element, "Doubtful", "A2"},
    {4, P::End, "CA", ""},
    {4, P::Start, "PPE", ""},
    {5, P::Element, "DepImp", "B4"},
    {4, P::End, "PPE", ""},
    {4, P::Start, "IOA", ""},
    {5, P::Element, "Doubtful", "C2"},
    {5, P::Element, "DepImp", "D4"},
    {4, P::End, "IOA", ""},
    {3, P::End, "BS", ""},
    {3, P::Start, "PL", ""},
    {4, P::Element, "Sales", "E3"},
    {4, P::CostOfSales, "Cos", ""},
    {4, P::Element, "Sga", "G1"},
    {3, P::End, "PL", ""},
    {2, P::End, "PATTERN", ""},
};
// clang-format on

bool WritePatternRow(CXmlWriter& xml, const PatternRow& row, const DataSetInfo& info) {
    switch (row.step) {
        case P::Start:
            return xml.WriteStartTag(row.name, row.level);
        case P::Element:
            return xml.WriteElement(row.name, row.text, row.level);
        case P::CostOfSales:
            // F3 when the data set keeps the manufacturing cost schedule, otherwise F1. The same
            // flag decides whether DATA writes that schedule.
            return xml.WriteElement(row.name, info.manufacturingCostFlag != 0 ? "F3" : "F1",
                                    row.level);
        case P::End:
            return xml.WriteEndTag(row.name, row.level);
    }
    // Reached only for a step value outside the enumeration, which fails BASIC.
    return false;
}

}  // namespace

CReportWriter::CReportWriter(std::string productNameFallback)
    : m_productNameFallback(std::move(productNameFallback)) {}

void CReportWriter::SetNoteDisplayFlags(
    std::span<const std::uint8_t, kNoteDisplayFlagCount> flags) {
    // The span's fixed extent is kNoteDisplayFlagCount, the size of noteFlags, so the copy fills
    // the array exactly.
    std::copy(flags.begin(), flags.end(), m_inputs.noteFlags.begin());
}

bool CReportWriter::WriteReport(const std::string& path, std::int16_t functionId,
                                const DataSetInfo& info) {
    // A local file object, closed through xml.Close before the other overload returns.
    CFile file;
    return WriteReport(file, path, functionId, info);
}

bool CReportWriter::WriteReport(CFile& file, const std::string& path, std::int16_t functionId,
                                const DataSetInfo& info) {
    CXmlWriter xml;
    bool written = false;
    try {
        xml.Open(&file, path, m_placement);
        // Only a whole document is put in place; anything less leaves the path as it was.
        written = WriteDocument(xml, functionId, info) && xml.Commit();
    } catch (const std::bad_alloc&) {
        // Memory ran out outside the account collections (which report it themselves): the
        // document ends as after any other failure that is not a write failure.
        try {
            // The root is closed as after any failed section. A second bad_alloc here is
            // swallowed, so Close below still runs and the result stays false.
            xml.WriteEndTag("REPORT", 0);
        } catch (const std::bad_alloc&) {
        }
        written = false;
    }
    xml.Close();
    return written;
}

bool CReportWriter::WriteDocument(CXmlWriter& xml, std::int16_t functionId,
                                  const DataSetInfo& info) {
    // A file that could not be made fails every write; the sections find out.
    xml.WriteRaw("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n");
    xml.WriteStartTag("REPORT", 0);
    Pulse();
    bool sectionsWritten = WriteSystem(xml, functionId);
    if (sectionsWritten) {
        Pulse();
        sectionsWritten = WriteBasic(xml, info);
    }
    if (sectionsWritten) {
        Pulse();
        sectionsWritten = WriteData(xml, info);
    }
    // REPORT is still closed after a failed section, but false is returned, so Commit is not
    // called.
    if (!sectionsWritten) {
        xml.WriteEndTag("REPORT", 0);
        return false;
    }
    Pulse();
    return xml.WriteEndTag("REPORT", 0);
}

bool CReportWriter::WriteSystem(CXmlWriter& xml, std::int16_t functionId) {
    if (!xml.WriteStartTag("SYSTEM", 1)) return false;
    if (!WriteElementAndPulse(xml, "GYOUMUPREFIX", "MZ31")) return false;
    if (!WriteElementAndPulse(xml, "VERSION", "1")) return false;
    if (!WriteElementAndPulse(xml, "FUNCTIONID", DecimalText(functionId))) return false;
    if (!WriteElementAndPulse(xml, "CONNECTEDPROGRAMVER",
                              report_texts::kConnectedProgramVersion.Cp932()))
        return false;
    {
        CSupportInfo support;  // read once for both values, released with the section
        std::string name = support.GetProductName();
        // An empty product name falls back to the edition's name given at construction, and an
        // empty version falls back to the fixed fallback text.
        if (name.empty()) name = m_productNameFallback;
        if (!WriteElementAndPulse(xml, "PROGRAMNAME", name)) return false;
        std::string version = support.GetProductVersion();
        if (version.empty()) version = report_texts::kProgramVersionFallback.Cp932();
        if (!WriteElementAndPulse(xml, "PROGRAMVER", version)) return false;
    }
    if (!xml.WriteEndTag("SYSTEM", 1)) return false;
    // SYSTEM's progress range runs from the base to the base plus the SYSTEM milestone.
    Advance(m_progressBase, m_progressBase + kReportProgressAfterSystem);
    return true;
}

bool CReportWriter::WriteElementAndPulse(CXmlWriter& xml, std::string_view name,
                                         std::string_view text) {
    if (!xml.WriteElement(name, text, 2)) return false;
    Pulse();
    return true;
}

bool CReportWriter::WriteBasic(CXmlWriter& xml, const DataSetInfo& info) {
    if (!xml.WriteStartTag("BASIC", 1)) return false;
    if (!WriteElementAndPulse(xml, "KOMONSAKINAME", ToFullWidthName(info))) return false;
    if (!WriteElementAndPulse(xml, "JIGYOUNENDOFROM", DecimalText(info.periodStart))) return false;
    if (!WriteElementAndPulse(xml, "JIGYOUNENDOTO", DecimalText(info.periodEnd))) return false;

    // Rows are written in document order, and the first failing row ends BASIC.
    for (const PatternRow& row : kPattern) {
        if (!WritePatternRow(xml, row, info)) return false;
    }
    Pulse();
    if (!xml.WriteEndTag("BASIC", 1)) return false;
    Advance(m_progressBase + kReportProgressAfterSystem,
            m_progressBase + kReportProgressAfterBasic);
    return true;
}

bool CReportWriter::WriteData(CXmlWriter& xml, const DataSetInfo& info) {
    if (!xml.WriteStartTag("DATA", 1)) return false;
    CStatementWriter statements(xml, m_inputs);
    if (!statements.WriteBalanceSheet()) return false;
    if (!statements.WriteIncomeStatement()) return false;
    if (info.manufacturingCostFlag != 0 && !statements.WriteCostOfGoodsManufactured()) return false;
    if (!CEquityStatementWriter(xml, m_inputs).WriteEquityStatement()) return false;
    // The notes list is written only when the availability value is exactly 1.
    if (m_notesAvailable == 1 && !CNotesListWriter(xml, m_inputs).WriteNotesList()) return false;
    if (!xml.WriteEndTag("DATA", 1)) return false;
    // The last range ends at the absolute kProgressEnd, not at an offset from the base.
    Advance(m_progressBase + kReportProgressAfterBasic, kProgressEnd);
    return true;
}

std::string CReportWriter::ToFullWidthName(const DataSetInfo& info) {
    // strnlen stops at the field's size, so an unterminated name is read only up to the end of its
    // field.
    const std::string_view name(info.companyName,
                                ::strnlen(info.companyName, sizeof info.companyName));
    // The 63-byte limit applies to the converted text, not to the stored name, and the cut never
    // splits a character.
    return CutToWholeChars(ToFullWidth(name), kCompanyNameBytes);
}

void CReportWriter::Pulse() {
    if (m_pProgressDlg != nullptr) m_pProgressDlg->Pulse();
}

void CReportWriter::Advance(int from, int to) {
    // Both ends are narrowed to 16 bits for the dialog.
    if (m_pProgressDlg != nullptr)
        m_pProgressDlg->Advance(static_cast<std::int16_t>(from), static_cast<std::int16_t>(to));
}

}  // namespace ferrolin
