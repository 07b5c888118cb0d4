// The notes list: which rows are shown, how a hidden row's shown descendants are written, and the
// Line elements of a block.

#include <gtest/gtest.h>

#include "tests/report/ReportFixture.h"
#include "tests/support/Bytes.h"

namespace ferrolin::test {
namespace {

using Lines = std::vector<std::string>;

// The constructor marks notes available; each test adds its own blocks and sets the group flags it
// needs in m_noteFlags.
class NotesListTest : public ReportTest {
protected:
    NotesListTest() { m_notesAvailable = true; }

    // Lays out a block as the host does: the ID line, two empty lines, the Disp line fourth, then
    // the given lines, each passed through Sjis.
    void Block(int id, const char* disp, std::vector<std::string> rest) {
        for (const std::string& line : Lines{"<ID>" + std::to_string(id), "", "", disp})
            m_notes.push_back(Sjis(line));
        for (const std::string& line : rest) m_notes.push_back(Sjis(line));
    }
    // Writes a whole report, expects it to succeed, and returns only the ListNotesNonConsolidated
    // subtree.
    Lines Notes() {
        CReportWriter writer = MakeWriter();
        const Lines lines = Utf8Lines(Write(writer, SampleDataSet(false)));
        EXPECT_TRUE(m_written);
        return Subtree(lines, "ListNotesNonConsolidated");
    }
};

// Both blocks have Disp 1, yet with every group flag zero neither is written.
TEST_F(NotesListTest, EveryGroupFlagZeroLeavesTheListEmpty) {
    Block(1000010, "<Disp>1", {"<Value>", "<Line>x"});
    Block(1170010, "<Disp>1", {"<Value>", "<Line>y"});
    EXPECT_EQ(Notes(),
              (Lines{"\t\t<ListNotesNonConsolidated>", "\t\t</ListNotesNonConsolidated>"}));
}

// Row 62 (level 3) hidden; 63 and 111 (level 4) shown, 64 (level 5, under 63) hidden with its
// child 65 (level 6) shown.
TEST_F(NotesListTest, ShownRowsBelowHiddenOnesAreWrittenAtTheirOwnLevels) {
    // With flag 4 set, only the rows with Disp 1 are written, each tag indented by its row's
    // level.
    m_noteFlags[4] = 1;
    Block(1080010, "<Disp>0", {"<Value>", "<Line>hidden"});
    Block(1080020, "<Disp>1", {"<Value>"});
    Block(1080030, "<Disp>2", {"<Value>", "<Line>hidden"});
    Block(1080040, "<Disp>1", {"<Value>", "<Line>普通株式"});
    Block(1080500, "<Disp>1", {"<Value>", "<Line>配当"});
    // Row 1080020 has no Line but is still written, as the container of its shown child. Hidden
    // 1080030 writes no tag, so its child appears directly inside at six tabs.
    EXPECT_EQ(Notes(), (Lines{
                           "\t\t<ListNotesNonConsolidated>",
                           "\t\t\t\t<MattersTypesTotalNumberSharesIssued>",
                           "\t\t\t\t\t\t<IssuanceNewOrdinaryShares>",
                           "\t\t\t\t\t\t\t<Line>普通株式</Line>",
                           "\t\t\t\t\t\t</IssuanceNewOrdinaryShares>",
                           "\t\t\t\t</MattersTypesTotalNumberSharesIssued>",
                           "\t\t\t\t<MattersDividends>",
                           "\t\t\t\t\t<Line>配当</Line>",
                           "\t\t\t\t</MattersDividends>",
                           "\t\t</ListNotesNonConsolidated>",
                       }));
}

TEST_F(NotesListTest, LinesLoseEveryLineEndMarkerAreEscapedAndStopAtTheFirstUnmarkedLine) {
    // Every closing Line marker is removed, so a</Line>b</Line> gives ab. After the blanks, the
    // first <Line> is the marker and a second one is escaped as text. A bare <Line> gives an empty
    // element. The empty line ends the block, so the line after the gap is dropped.
    m_noteFlags[9] = 1;
    Block(1150010, "<Disp>1",
          {"<Value>", "<Line>a</Line>b</Line>", "  <Line><Line>&'\"", "<Line>", "",
           "<Line>after the gap"});
    EXPECT_EQ(Notes(), (Lines{
                           "\t\t<ListNotesNonConsolidated>",
                           "\t\t\t<NotesMaterialSubsequentEvents>",
                           "\t\t\t\t<Line>ab</Line>",
                           "\t\t\t\t<Line>&lt;Line&gt;&amp;&apos;&quot;</Line>",
                           "\t\t\t\t<Line></Line>",
                           "\t\t\t</NotesMaterialSubsequentEvents>",
                           "\t\t</ListNotesNonConsolidated>",
                       }));
}

// A note line is written whole however long it is.
TEST_F(NotesListTest, ALongLineIsWrittenWhole) {
    // Flag 0 shows block 1000010. Index 2 of the subtree is its Line, after the list tag and the
    // block's own tag.
    m_noteFlags[0] = 1;
    const std::string text(600, 'w');
    Block(1000010, "<Disp>1", {"<Value>", "<Line>" + text + "</Line>"});
    EXPECT_EQ(Notes()[2], "\t\t\t\t<Line>" + text + "</Line>");
}

TEST_F(NotesListTest, ABlockWithoutItsDispOrValueLinesShowsNothingOrNoLines) {
    m_noteFlags[8] = 1;
    // The first block has Disp as its third line instead of its fourth, so it is not shown. The
    // second block is shown but has no Value line, so its element is empty.
    m_notes = {Sjis("<ID>1140010"), "", Sjis("<Disp>1")};  // Disp one line early, list too short
    Block(1140020, "<Disp>1", {});                         // shown, but the list ends there
    EXPECT_EQ(Notes(), (Lines{
                           "\t\t<ListNotesNonConsolidated>",
                           "\t\t\t\t<NetAssetsPerShare>",
                           "\t\t\t\t</NetAssetsPerShare>",
                           "\t\t</ListNotesNonConsolidated>",
                       }));
}

}  // namespace
}  // namespace ferrolin::test
