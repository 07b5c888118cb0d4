// The notes list: each shown row as a titled block with its text lines, nested as the report
// nests them.

#include "viewer/HtmlText.h"
#include "viewer/NoteTitles.h"
#include "viewer/PageSections.h"
#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

void AppendNote(std::string& html, const NoteEntry& note, int depth) {
    html += "<div class=\"note n" + std::to_string(std::min(depth, 5)) + "\">\n";
    // The accountant reads the title; the element name stays below it, small, for whoever
    // compares the page with the report. An element the writer never writes has no title and
    // is headed by its name.
    const std::string_view title = NoteTitle(note.element);
    if (title.empty()) {
        html += "<p class=\"note-title\">" + IsolatedText(note.element) + "</p>\n";
    } else {
        html += "<p class=\"note-title\">" + EscapeHtml(title) + "</p>\n";
        html += "<div class=\"element\">" + IsolatedText(note.element) + "</div>\n";
    }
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
