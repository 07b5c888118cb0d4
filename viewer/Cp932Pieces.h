#pragma once
// The report's code page 932 bytes converted to UTF-8 piece by piece as the parser asks for them,
// so that neither the whole report nor a whole UTF-8 copy of it is ever held. A piece ends between
// characters: a lead byte at its end waits for the next piece.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolin::view {

// The report's bytes as they come: from memory, or from an open file.
class ReportBytes {
public:
    explicit ReportBytes(std::string_view bytes) : m_rest(bytes) {}
    // Exactly `size` bytes of `fd`, the size the file had when it was opened: a file that
    // changes while it is read is not read on.
    ReportBytes(int fd, std::uint64_t size) : m_fd(fd), m_left(size) {}

    // Up to `room` bytes into `buffer`: their count; 0 at the end, or with `failure` set.
    std::size_t Next(char* buffer, std::size_t room);

    std::string failure;  // "cannot be read: ...", "changed while it was read"

private:
    std::string_view m_rest;
    int m_fd = -1;
    std::uint64_t m_left = 0;
};

class Cp932Pieces {
public:
    explicit Cp932Pieces(ReportBytes& bytes) : m_bytes(bytes) {}

    // The parser's source (XmlStream::Source): UTF-8 bytes into `buffer`, 0 at the end, -1 when
    // the file cannot be read or a byte does not convert (`failure` says which).
    static int Give(void* pieces, char* buffer, int room);

    // Converts what the parser did not read, only to find a byte that does not convert or a file
    // that cannot be read: either is said before the parser's finding.
    void Drain();
    // Nothing at all came: the parser would say something else of it.
    bool Empty() const { return m_ended && m_given == 0; }

    std::string failure;  // the file cannot be read, or "not code page 932 text (line N)"

private:
    int GiveInto(char* buffer, int room);
    void Convert();
    std::size_t FirstUnconvertedLine(std::string_view raw) const;

    ReportBytes& m_bytes;
    std::string m_held;  // a lead byte that ended the last piece
    std::string m_utf8;  // the converted piece, given from m_done on
    std::size_t m_done = 0;
    std::size_t m_given = 0;
    std::size_t m_lines = 0;  // line feeds before the piece
    bool m_ended = false;
    bool m_failed = false;
};

}  // namespace ferrolin::view
