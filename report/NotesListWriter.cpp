/*
 * Writes the ListNotesNonConsolidated element by walking the note element table as a depth-first
 * tree. A row's subtree is the run of following rows with a greater level, and a row of level 0
 * ends the table. WriteNoteEntry recurses over children and returns the row after the subtree.
 * IsNoteShown and WriteNoteLines each search the notes text for the row's ID block and read lines
 * at fixed distances after it. A failed list, start or end tag stops the walk with false.
 */
#include "report/NotesListWriter.h"

#include "report/NoteElementTable.h"
#include "report/xml/XmlWriter.h"

namespace ferrolin {

namespace {

constexpr std::string_view kIdMarker = "<ID>";
constexpr std::string_view kDispMarker = "<Disp>";
constexpr std::string_view kValueMarker = "<Value>";
constexpr std::string_view kLineMarker = "<Line>";
constexpr std::string_view kLineEndMarker = "</Line>";
// Distances from the "<ID>" line: Disp is three lines after it, Value four and the first Line
// five.
constexpr std::size_t kDispOffset = 3;
constexpr std::size_t kValueOffset = 4;
constexpr std::size_t kFirstLineOffset = 5;

bool Holds(const std::string& line, std::string_view marker) {
    return line.find(marker) != std::string::npos;
}

// True when the line holds "<ID>" and the text after it holds the ID's digits.
bool IsBlockOf(const std::string& line, const std::string& digits) {
    // The digits are searched anywhere after the marker, and callers use the first line that
    // matches.
    const std::size_t marker = line.find(kIdMarker);
    return marker != std::string::npos &&
           line.find(digits, marker + kIdMarker.size()) != std::string::npos;
}

// The text after the first "<Line>", without any "</Line>" of the original line.
std::string LineText(const std::string& line) {
    // The caller passes only lines that hold "<Line>", so the find succeeds.
    const std::string_view text =
        std::string_view(line).substr(line.find(kLineMarker) + kLineMarker.size());
    std::string result;
    result.reserve(text.size());
    std::size_t pos = 0;
    // Every "</Line>" is dropped, not only a trailing one. For example, "<Line>a</Line>b</Line>"
    // gives "ab".
    while (pos < text.size()) {
        const std::size_t found = text.find(kLineEndMarker, pos);
        if (found == std::string_view::npos) {
            result.append(text.substr(pos));
            break;
        }
        result.append(text.substr(pos, found - pos));
        pos = found + kLineEndMarker.size();
    }
    return result;
}

}  // namespace

CNotesListWriter::CNotesListWriter(CXmlWriter& xml, const ReportInputs& inputs)
    : m_xml(xml), m_inputs(inputs) {}

bool CNotesListWriter::WriteNotesList() {
    if (!m_xml.WriteStartTag("ListNotesNonConsolidated", 2)) return false;
    std::size_t row = 0;
    // Each call consumes a whole top-level subtree, so this loop sees only the rows that start
    // one.
    while (NoteElementTable[row].level != 0) {
        const std::optional<std::size_t> next = WriteNoteEntry(row);
        if (!next) return false;
        row = *next;
    }
    return m_xml.WriteEndTag("ListNotesNonConsolidated", 2);
}

// A hidden row's shown descendants are written as roots of their own subtrees, at their own
// levels, so that no shown note is lost with its parent.
std::optional<std::size_t> CNotesListWriter::WriteNoteEntry(std::size_t row) {
    const NoteElement& note = NoteElementTable[row];
    // The scan stops at the first row at or above the note's own level, or at the level-0
    // terminator. With levels 3,4,4,3 at rows 0 to 3, end for row 0 is 3.
    std::size_t end = row + 1;
    while (NoteElementTable[end].level > note.level) ++end;

    // A negative group, or one outside noteFlags, hides the row just as a zero flag does.
    const bool shown = IsNoteShown(note.id) && note.group >= 0 &&
                       static_cast<std::size_t>(note.group) < m_inputs.noteFlags.size() &&
                       m_inputs.noteFlags[static_cast<std::size_t>(note.group)] != 0;
    if (shown) {
        if (!m_xml.WriteStartTag(note.element, note.level)) return std::nullopt;
        // The text lines go one level deeper, inside the row's element.
        WriteNoteLines(note.id, note.level + 1);
    }
    // Each child call returns the row after its own subtree, so grandchildren are written once, by
    // their parent's call.
    for (std::size_t child = row + 1; child < end;) {
        const std::optional<std::size_t> next = WriteNoteEntry(child);
        if (!next) return std::nullopt;
        child = *next;
    }
    // The end tag is written only when the start tag was.
    if (shown && !m_xml.WriteEndTag(note.element, note.level)) return std::nullopt;
    return end;
}

bool CNotesListWriter::IsNoteShown(std::int32_t id) const {
    if (m_inputs.notes == nullptr) return false;
    const std::vector<std::string>& lines = *m_inputs.notes;
    const std::string digits = std::to_string(id);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A matching block with no line three below it is passed over, and the search goes on to
        // later blocks.
        if (!IsBlockOf(lines[i], digits) || i + kDispOffset >= lines.size()) continue;
        const std::string& disp = lines[i + kDispOffset];
        const std::size_t marker = disp.find(kDispMarker);
        if (marker == std::string::npos) continue;
        const std::size_t flag = marker + kDispMarker.size();
        // The first block whose Disp line holds the marker decides. The byte right after it must
        // be '1', so "<Disp>0" or a bare "<Disp>" hides the note.
        return flag < disp.size() && disp[flag] == '1';
    }
    return false;
}

// A failed write shows at the row's end tag, since the file is closed by then.
void CNotesListWriter::WriteNoteLines(std::int32_t id, int level) {
    if (m_inputs.notes == nullptr) return;
    const std::vector<std::string>& lines = *m_inputs.notes;
    const std::string digits = std::to_string(id);
    std::size_t block = 0;
    while (block < lines.size() && !IsBlockOf(lines[block], digits)) ++block;
    // Only the first matching block is used here; without a Value line four below it, no lines are
    // written.
    if (block + kValueOffset >= lines.size() || !Holds(lines[block + kValueOffset], kValueMarker))
        return;
    // Lines are taken until the first one without "<Line>" or the end of the text.
    for (std::size_t j = block + kFirstLineOffset; j < lines.size() && Holds(lines[j], kLineMarker);
         ++j) {
        if (!m_xml.WriteElement("Line", LineText(lines[j]), level)) return;
    }
}

}  // namespace ferrolin
