#pragma once
// A fixture read in bounded chunks and handed out one complete SQL statement at a time, so that
// `load` holds no more of it than the statement it runs. A statement ends at the first semicolon
// after which sqlite3_complete() finds the text whole, as SQLite's own shell splits its input:
// semicolons in strings, comments and the body of a CREATE TRIGGER do not end it.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace quorvel {

class FixtureStatements {
public:
    enum class Step { Statement, End, Error };

    // `file` stays the caller's; read from its current position.
    explicit FixtureStatements(std::FILE* file, std::size_t chunkBytes = 64 * 1024);

    // The next statement (with the blanks and comments before it), the end of the fixture, or an
    // error (Error() says which: the file cannot be read, or it holds a NUL byte).
    Step Next();
    // The statement found by Next, valid until the next call. The last one of a fixture may lack
    // its semicolon, or be only blanks and comments.
    std::string_view Text() const { return {m_buffer.data() + m_start, m_end - m_start}; }
    // The fixture's line (from 1) on which Text() starts.
    std::int64_t Line() const { return m_line; }
    const std::string& Error() const { return m_error; }

private:
    bool ReadChunk();

    std::FILE* m_file;
    std::size_t m_chunkBytes;
    std::string m_buffer;
    std::size_t m_start = 0;  // Text() is m_buffer[m_start, m_end)
    std::size_t m_end = 0;
    std::size_t m_scanned = 0;  // where the search for the next semicolon goes on
    std::int64_t m_line = 1;
    bool m_atEnd = false;
    std::string m_error;
};

}  // namespace quorvel
