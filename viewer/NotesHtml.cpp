// The notes list: each shown row as a titled block with its text lines, nested as the report
// nests them.

#include "viewer/HtmlText.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

void AppendNote(std::string& html, const NoteEntry& note, int depth) {
    html += "<div class=\"note n" + std::to_string(std::min(depth, 5)) + "\">\n";
    const std::string_view title = NoteTitle(note.element);
    html += "<p class=\"note-title\">";
    if (!title.empty()) html += EscapeHtml(title) + " ";
    html += "<span class=\"element\">" + IsolatedText(note.element) + "</span></p>\n";
    for (const std::string& line : note.lines)
        html += "<p class=\"line\">" + IsolatedText(line) + "</p>\n";
    for (const NoteEntry& child : note.children) AppendNote(html, child, depth + 1);
    html += "</div>\n";
}

}  // namespace

void AppendNotes(std::string& html, const std::vector<NoteEntry>& notes) {
    if (notes.empty()) html += "<p class=\"absent\">" + EscapeHtml(kNoNotesShown) + "</p>\n";
    for (const NoteEntry& note : notes) AppendNote(html, note, 0);
}

}  // namespace ferrolin::view
