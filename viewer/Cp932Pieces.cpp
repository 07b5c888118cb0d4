/*
 * Feeds the parser UTF-8 converted from code page 932, one piece at a time. ReportBytes hands out
 * raw bytes from memory, or from a file read no further than its size when opened. Convert pulls
 * up to 64 KiB, keeps back a trailing lead byte, converts the whole characters and counts their
 * line feeds. GiveInto copies from that piece and calls Convert once the piece is used up. A read
 * or conversion failure sets `failure` and m_failed; after that Give returns -1 and Drain stops.
 */
#include "viewer/Cp932Pieces.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/text/Cp932.h"

namespace ferrolin::view {

std::size_t ReportBytes::Next(char* buffer, std::size_t room) {
    if (m_fd < 0) {
        const std::size_t count = std::min(room, m_rest.size());
        std::memcpy(buffer, m_rest.data(), count);
        m_rest.remove_prefix(count);
        return count;
    }
    // Capping at m_left means a full read ends with the loop skipped and 0 returned without
    // `failure`. A file that shrank instead gets a 0 from read first and is reported as changed.
    room = static_cast<std::size_t>(std::min<std::uint64_t>(room, m_left));
    while (room > 0) {
        // Windows' C runtime counts in unsigned int; a piece is far below that.
        const auto got = ::read(m_fd, buffer, static_cast<unsigned>(room));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            failure = got < 0 ? std::string("cannot be read: ") + std::strerror(errno)
                              : "changed while it was read";
            return 0;
        }
        m_left -= static_cast<std::uint64_t>(got);
        return static_cast<std::size_t>(got);
    }
    return 0;
}

int Cp932Pieces::Give(void* pieces, char* buffer, int room) {
    return static_cast<Cp932Pieces*>(pieces)->GiveInto(buffer, room);
}

void Cp932Pieces::Drain() {
    while (!m_failed && !m_ended) Convert();
}

// Loops because a piece can convert to nothing while bytes remain, for example a read of one lead
// byte that is held back. m_given counts every byte handed out, which is what Empty checks.
int Cp932Pieces::GiveInto(char* buffer, int room) {
    while (m_done == m_utf8.size() && !m_ended && !m_failed) Convert();
    if (m_failed) return -1;
    const std::size_t count = std::min(static_cast<std::size_t>(room), m_utf8.size() - m_done);
    std::memcpy(buffer, m_utf8.data() + m_done, count);
    m_done += count;
    m_given += count;
    return static_cast<int>(count);
}

void Cp932Pieces::Convert() {
    constexpr std::size_t kPiece = 1 << 16;
    // A moved-from string holds unspecified contents, so m_held is cleared before it is assigned
    // again.
    std::string raw = std::move(m_held);
    m_held.clear();
    const std::size_t before = raw.size();
    raw.resize(before + kPiece);
    const std::size_t got = m_bytes.Next(raw.data() + before, kPiece);
    raw.resize(before + got);
    if (!m_bytes.failure.empty()) {
        failure = m_bytes.failure;
        m_failed = true;
        return;
    }
    // Once the end is reached, a held lead byte is still converted below, standing alone.
    if (got == 0) m_ended = true;
    // Whole characters only, as the conversion walks them: a lead byte and the byte after it are
    // one, and a lead byte that ends the report stands alone.
    std::size_t whole = 0;
    while (whole < raw.size()) {
        if (!IsLeadByte(static_cast<unsigned char>(raw[whole]))) {
            ++whole;
        } else if (whole + 1 < raw.size() || m_ended) {
            whole += 2;
        } else {
            break;
        }
    }
    // A lone lead byte at the very end of the report moves `whole` one past the data. For example,
    // raw of 5 bytes whose last is a lead byte gives whole = 6, clamped to 5.
    whole = std::min(whole, raw.size());
    m_held.assign(raw, whole, std::string::npos);
    raw.resize(whole);
    std::optional<std::string> utf8 = Cp932ToUtf8(raw);
    if (!utf8) {
        failure = "not code page 932 text (line " + std::to_string(FirstUnconvertedLine(raw)) + ")";
        m_failed = true;
        return;
    }
    m_lines += static_cast<std::size_t>(std::count(raw.begin(), raw.end(), '\n'));
    m_utf8 = std::move(*utf8);
    m_done = 0;
}

// Counts the line feeds in the lossy conversion before the first match of that byte sequence, or
// all of them when there is none. It adds them to the lines of earlier pieces, counting from 1.
std::size_t Cp932Pieces::FirstUnconvertedLine(std::string_view raw) const {
    const std::string lossy = Cp932ToUtf8Lossy(raw);
    const auto bad =
        static_cast<std::ptrdiff_t>(std::min(lossy.find("\xEF\xBF\xBD"), lossy.size()));
    return m_lines + 1 +
           static_cast<std::size_t>(std::count(lossy.begin(), lossy.begin() + bad, '\n'));
}

}  // namespace ferrolin::view
