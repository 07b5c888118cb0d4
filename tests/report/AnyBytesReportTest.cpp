// Names and notes lines from the host may hold any bytes: lead bytes that begin no character,
// removal strings that the name cleaning finds at a trail byte, control bytes, the five specials.
// Every such report must still read as code page 932 and as XML (ReportTest::Write checks each).

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "tests/report/ReportFixture.h"

namespace ferrolin::test {
namespace {

class AnyBytesReportTest : public ReportTest {
protected:
    // Up to `maxBytes` bytes, none of them NUL: arbitrary bytes mixed with the pieces that make
    // half characters (メ 83 81 before the removal string 《 81 73, a lead byte before "<").
    std::string RandomText(std::size_t maxBytes) {
        static constexpr std::string_view kPieces[] = {
            "\x83\x81", "\x81\x73", "\x81\x40", "\x8A\xBF", "\x83<", "\xF0\x40",   "&",
            "\"",       "'",        "\x01",     "\x1B",     " ",     "(\x90\xBB)",
        };
        std::string text;
        const std::size_t length = m_random() % (maxBytes + 1);
        while (text.size() < length) {
            if (m_random() % 2 == 0)
                text += static_cast<char>(1 + m_random() % 255);
            else
                text += kPieces[m_random() % std::size(kPieces)];
        }
        text.resize(length);
        return text;
    }

    void FillWithRandomNamesAndNotes() {
        for (const EntrySpec& spec : SampleAccounts()) {
            AppendNamed(m_accounts, spec, RandomText(kEntryNameSize - 1),
                        RandomText(kEntryNameSize - 1));
        }
        for (std::string& line : m_notes = SampleNotes()) {
            if (line.starts_with("<Line>")) line = "<Line>" + RandomText(80);
        }
        m_noteFlags = SampleNoteFlags();
        m_notesAvailable = true;
    }

    std::mt19937 m_random;
};

TEST_F(AnyBytesReportTest, EveryReportReadsStrictly) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        m_random.seed(seed);
        m_accounts.FreeAll();
        FillWithRandomNamesAndNotes();
        CReportWriter writer = MakeWriter();
        Write(writer, SampleDataSet(seed % 2 == 0));
        EXPECT_TRUE(m_written);
    }
}

}  // namespace
}  // namespace ferrolin::test
