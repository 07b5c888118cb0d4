#pragma once
// The Japanese title of every element of the notes list, as an accountant reads it in a company's
// individual notes (個別注記表), in the order the report writes the elements. Kept apart from the
// page so that any other document about the notes (a glossary) reads the same titles.

#include <array>
#include <cstddef>
#include <string_view>

namespace ferrolin::view {

struct NoteTitleRow {
    std::string_view element;
    std::string_view title;
};

inline constexpr std::size_t kNoteTitleRows = 177;

// Every element the report writer can write in the notes list, with its title. A row is shown
// below its parent only while the parent is shown too; a hidden parent puts the row directly
// under the next shown ancestor, or at the top. So a row whose meaning comes from its parent
// (a share count, a dividend's record date, an item's name) names that parent in parentheses.
extern const std::array<NoteTitleRow, kNoteTitleRows> kNoteTitles;

// The element's title; empty for an element the report writer never writes.
std::string_view NoteTitle(std::string_view element);

}  // namespace ferrolin::view
