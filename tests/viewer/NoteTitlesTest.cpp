// The notes' titles against the report writer's own table of note elements: the table of what a
// report can hold, so a row the writer gains or renames without a title fails here.

#include <gtest/gtest.h>

#include <map>
#include <string_view>

#include "report/NoteElementTable.h"
#include "viewer/NoteTitles.h"

namespace ferrolin::view {
namespace {

static_assert(kNoteTitleRows == kNoteElementRows);

TEST(NoteTitlesTest, TitlesEveryElementTheWriterWritesInItsOrder) {
    for (std::size_t row = 0; row < kNoteElementRows; ++row) {
        const NoteTitleRow& titled = kNoteTitles[row];
        EXPECT_EQ(titled.element, NoteElementTable[row].element) << "row " << row;
        EXPECT_FALSE(titled.title.empty()) << titled.element;
        // The lookup finds the row itself among names that differ only by a suffix ("-P").
        EXPECT_EQ(NoteTitle(titled.element), titled.title) << titled.element;
    }
}

TEST(NoteTitlesTest, NoTwoElementsShareATitle) {
    // A shown row whose parent is hidden stands on the page without it, so a title has to say on
    // its own which share count, dividend or item it is.
    std::map<std::string_view, std::string_view> elementOfTitle;
    for (const NoteTitleRow& row : kNoteTitles) {
        const auto [first, inserted] = elementOfTitle.emplace(row.title, row.element);
        EXPECT_TRUE(inserted) << row.title << ": " << first->second << " and " << row.element;
    }
}

TEST(NoteTitlesTest, HasNoTitleForANameTheWriterNeverWrites) {
    for (std::string_view name : {"", "notesgoingconcernassumption", "NotesGoingConcernAssumption ",
                                  "NumberSharesIssuanceNewOrdinaryShares-", "Line"})
        EXPECT_EQ(NoteTitle(name), "") << name;
}

}  // namespace
}  // namespace ferrolin::view
