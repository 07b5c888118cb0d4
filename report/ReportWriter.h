#pragma once
// The report: one code page 932 XML file with SYSTEM, BASIC and DATA (balance sheet, income
// statement, schedule of cost of goods manufactured, statement of changes in net assets, notes
// list), written in one pass through CXmlWriter. The run sequence constructs the writer, sets its
// inputs (it owns none of them) and calls WriteReport once. The writer keeps the document, its
// SYSTEM and BASIC sections and the progress calls; the sections of DATA are written by
// CStatementWriter, CEquityStatementWriter and CNotesListWriter from the inputs record it fills.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "aggregation/amounts/AccountSumList.h"
#include "host/HostRecords.h"
#include "host/HostStatementStore.h"
#include "platform/io/File.h"
#include "platform/window/WindowTypes.h"
#include "report/ReportInputs.h"
#include "ui/progress/ProgressMilestones.h"

namespace ferrolin {

class CProgressDlg;
class CXmlWriter;

class CReportWriter {
public:
    // The edition's host product name, written as PROGRAMNAME when the support information file
    // names none ("Quorvel２０" and so on, code page 932).
    explicit CReportWriter(std::string productNameFallback);

    void SetProgressDialog(CProgressDlg* dialog) { m_pProgressDlg = dialog; }  // null: no progress
    void SetAccountSums(const CAccountSumList* sums) { m_inputs.accountSums = sums; }
    void SetOwnerWindow(HWND owner) { m_inputs.ownerWindow = owner; }      // 0: no warning
    void SetEquityKind(std::int16_t kind) { m_inputs.equityKind = kind; }  // 1 or 2
    void SetNotesAvailable(std::int32_t available) { m_notesAvailable = available; }
    void SetNotes(const std::vector<std::string>* notes) { m_inputs.notes = notes; }
    void SetNoteDisplayFlags(std::span<const std::uint8_t, kNoteDisplayFlagCount> flags);
    void SetProgressBase(std::int16_t base) { m_progressBase = base; }
    // How the report may take its place at its path (Execute decided it with the user).
    void SetPlacement(Placement placement) { m_placement = placement; }

    // True when the whole document was written, flushed and put in place at `path`, a
    // Windows-form path; otherwise the path is as it was before. The file is closed before this
    // returns, on every path.
    bool WriteReport(const std::string& path, std::int16_t functionId, const DataSetInfo& info);
    // The same on a file object of the caller's (tests hand in one whose writes fail).
    bool WriteReport(CFile& file, const std::string& path, std::int16_t functionId,
                     const DataSetInfo& info);

    // The text of KOMONSAKINAME: full width, cut at a whole character to fit 63 bytes.
    static std::string ToFullWidthName(const DataSetInfo& info);

private:
    bool WriteDocument(CXmlWriter& xml, std::int16_t functionId, const DataSetInfo& info);
    bool WriteSystem(CXmlWriter& xml, std::int16_t functionId);
    bool WriteBasic(CXmlWriter& xml, const DataSetInfo& info);
    // An element of SYSTEM or BASIC (level 2), followed by a pulse when it was written.
    bool WriteElementAndPulse(CXmlWriter& xml, std::string_view name, std::string_view text);
    bool WriteData(CXmlWriter& xml, const DataSetInfo& info);

    void Pulse();
    void Advance(int from, int to);

    std::string m_productNameFallback;
    CProgressDlg* m_pProgressDlg = nullptr;
    std::int16_t m_progressBase = kReportProgressBase;
    Placement m_placement = Placement::NewOnly;
    std::int32_t m_notesAvailable = 0;  // 1: DATA ends with the notes list
    ReportInputs m_inputs;
};

}  // namespace ferrolin
