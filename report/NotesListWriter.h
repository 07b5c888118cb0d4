#pragma once
// The notes list: the note element table walked in order, a row written when the notes text marks
// its item as shown and its group's display flag is set, with the item's text lines as Line
// elements. The notes text is a list of blocks:
//   "<ID>" and the item's ID, two lines not read, "<Disp>1" when shown, "<Value>", then one
//   "<Line>" line per text line.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "report/ReportInputs.h"

namespace ferrolin {

class CXmlWriter;

class CNotesListWriter {
public:
    CNotesListWriter(CXmlWriter& xml, const ReportInputs& inputs);

    bool WriteNotesList();

private:
    // Writes the row's subtree; the row after it, or nothing when a write failed.
    std::optional<std::size_t> WriteNoteEntry(std::size_t row);
    bool IsNoteShown(std::int32_t id) const;
    void WriteNoteLines(std::int32_t id, int level);

    CXmlWriter& m_xml;
    const ReportInputs& m_inputs;
};

}  // namespace ferrolin
