// The fixture as load reads it: a chunk at a time, one complete statement at a time.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "quorvel/tool/FixtureStatements.h"

namespace quorvel {
namespace {

struct Split {
    std::vector<std::pair<std::int64_t, std::string>> statements;  // line, text
    std::string error;
};

Split SplitFixture(const std::string& text, std::size_t chunkBytes) {
    std::FILE* file = std::tmpfile();
    std::fwrite(text.data(), 1, text.size(), file);
    std::rewind(file);
    FixtureStatements fixture(file, chunkBytes);
    Split split;
    for (;;) {
        const FixtureStatements::Step step = fixture.Next();
        if (step == FixtureStatements::Step::End) break;
        if (step == FixtureStatements::Step::Error) {
            split.error = fixture.Error();
            break;
        }
        split.statements.emplace_back(fixture.Line(), std::string(fixture.Text()));
    }
    std::fclose(file);
    return split;
}

// Semicolons in strings, quoted names, comments and a trigger's body end nothing; the last
// statement needs no semicolon. Every chunk size splits alike, from one byte (a statement always
// longer than the chunk) up.
TEST(FixtureStatements, AStatementEndsWhereSqliteFindsItWhole) {
    const std::vector<std::pair<std::int64_t, std::string>> expected = {
        {1, "CREATE TABLE t (a TEXT, \"b;c\" TEXT);"},
        {1, "\n-- a comment; not a statement\nINSERT INTO t VALUES ('x;y', 'it''s;');"},
        {3, "\r\n/* ; */ INSERT INTO t (a) VALUES (';');"},
        {4,
         "\nCREATE TRIGGER g AFTER INSERT ON t BEGIN\n  INSERT INTO t (a) VALUES ('a');\n"
         "  DELETE FROM t WHERE a = ';';\nEND;"},
        {8, "\n;"},
        {9, "\nINSERT INTO t (a) VALUES (1)\n-- the end"},
    };
    std::string text;
    for (const auto& statement : expected) text += statement.second;
    for (const std::size_t chunk : {1, 2, 3, 7, 64, 64 * 1024}) {
        const Split split = SplitFixture(text, chunk);
        EXPECT_EQ(split.error, "") << chunk;
        EXPECT_EQ(split.statements, expected) << "chunks of " << chunk;
    }
}

TEST(FixtureStatements, AnEmptyFixtureHasNoStatement) {
    EXPECT_TRUE(SplitFixture("", 4).statements.empty());
    const Split blanks = SplitFixture("\n  \n", 4);
    ASSERT_EQ(blanks.statements.size(), 1u);
    EXPECT_EQ(blanks.statements[0].second, "\n  \n");
}

// A NUL ends SQL text: what follows it would be lost without a word, so the fixture is refused,
// naming the NUL's line, wherever the chunks fall.
TEST(FixtureStatements, ANulByteIsRefused) {
    const std::string text = std::string("SELECT 1;\nSELECT 2;\nSELECT '") + '\0' + "';\n";
    for (const std::size_t chunk : {1, 5, 64}) {
        EXPECT_EQ(SplitFixture(text, chunk).error, "line 3: a NUL byte, which SQL text cannot hold")
            << chunk;
    }
}

}  // namespace
}  // namespace quorvel
