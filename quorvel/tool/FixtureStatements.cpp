#include "quorvel/tool/FixtureStatements.h"

#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorvel {

FixtureStatements::FixtureStatements(std::FILE* file, std::size_t chunkBytes)
    : m_file(file), m_chunkBytes(chunkBytes) {}

FixtureStatements::Step FixtureStatements::Next() {
    if (!m_error.empty()) return Step::Error;
    m_line += std::count(m_buffer.begin() + m_start, m_buffer.begin() + m_end, '\n');
    m_start = m_end;
    for (;;) {
        const std::size_t semicolon = m_buffer.find(';', m_scanned);
        if (semicolon != std::string::npos) {
            m_scanned = semicolon + 1;
            // sqlite3_complete reads up to a NUL: end the text after this semicolon for the call.
            char& after = m_buffer[semicolon + 1];
            const char saved = after;
            after = '\0';
            const bool whole = sqlite3_complete(m_buffer.c_str() + m_start) != 0;
            after = saved;
            if (whole) {
                m_end = semicolon + 1;
                return Step::Statement;
            }
            continue;
        }
        if (m_atEnd) {
            if (m_start == m_buffer.size()) return Step::End;
            m_end = m_buffer.size();
            return Step::Statement;
        }
        // What is handed out is gone; only the statement begun so far stays.
        m_buffer.erase(0, m_start);
        m_scanned -= m_start;
        m_start = m_end = 0;
        if (!ReadChunk()) return Step::Error;
    }
}

bool FixtureStatements::ReadChunk() {
    const std::size_t had = m_buffer.size();
    m_buffer.resize(had + m_chunkBytes);
    const std::size_t got = std::fread(m_buffer.data() + had, 1, m_chunkBytes, m_file);
    m_buffer.resize(had + got);
    if (got == 0) {
        if (std::ferror(m_file)) {
            m_error = std::string("cannot read: ") + std::strerror(errno);
            return false;
        }
        m_atEnd = true;
        return true;
    }
    // SQL text ends at a NUL: whatever followed it would be lost without a word.
    if (const void* nul = std::memchr(m_buffer.data() + had, '\0', got)) {
        const char* at = static_cast<const char*>(nul);
        const std::int64_t line = m_line + std::count(m_buffer.c_str() + m_start, at, '\n');
        m_error = "line " + std::to_string(line) + ": a NUL byte, which SQL text cannot hold";
        return false;
    }
    return true;
}

}  // namespace quorvel
