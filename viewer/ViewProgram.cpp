#include "viewer/ViewProgram.h"

#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "platform/text/TerminalText.h"
#include "viewer/ViewCommand.h"

namespace {

// The lines name paths and quote the report's text: each goes to the terminal as it is said, but
// shown, without letting a control byte of theirs act on it.
class TerminalLines : public std::streambuf {
public:
    explicit TerminalLines(std::ostream& out) : m_out(out) {}
    ~TerminalLines() override {
        if (!m_line.empty()) m_out << ferrolin::TerminalText(m_line) << std::flush;
    }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        if (traits_type::to_char_type(c) == '\n') {
            m_out << ferrolin::TerminalText(m_line) << '\n' << std::flush;
            m_line.clear();
        } else {
            m_line += traits_type::to_char_type(c);
        }
        return c;
    }

private:
    std::ostream& m_out;
    std::string m_line;
};

}  // namespace

namespace ferrolin::view {

int RunViewProgram(const std::vector<std::string>& args) {
    TerminalLines lines(std::cerr);
    std::ostream said(&lines);
    return RunView(args, std::cout, said);
}

}  // namespace ferrolin::view
