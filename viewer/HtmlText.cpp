/*
 * Prepares report text for the page: EscapeHtml turns the five characters that are special in HTML
 * into references, and IsolatedText first replaces each bidirectional control with a visible mark,
 * then escapes and wraps the result in <bdi>. The remaining helpers format a page's pieces: an
 * optional amount, the heading row that spans a printed table, and a yyyymmdd date written the
 * Japanese way.
 */
#include "viewer/HtmlText.h"

#include "viewer/YenText.h"

namespace ferrolin::view {

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    // Escaping only lengthens the text, so the input's size is a lower bound for the result.
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            default:
                escaped.push_back(c);
        }
    }
    return escaped;
}

namespace {

// The characters that change the direction of the text around them, by their UTF-8 bytes, with
// the mark shown in their place: the Arabic letter mark, the left-to-right and right-to-left
// marks, the embeddings, overrides and pop, and the isolates.
struct BidiControl {
    std::string_view bytes;
    std::string_view mark;
};
constexpr BidiControl kBidiControls[] = {
    {"\xD8\x9C", "[U+061C]"},     {"\xE2\x80\x8E", "[U+200E]"}, {"\xE2\x80\x8F", "[U+200F]"},
    {"\xE2\x80\xAA", "[U+202A]"}, {"\xE2\x80\xAB", "[U+202B]"}, {"\xE2\x80\xAC", "[U+202C]"},
    {"\xE2\x80\xAD", "[U+202D]"}, {"\xE2\x80\xAE", "[U+202E]"}, {"\xE2\x81\xA6", "[U+2066]"},
    {"\xE2\x81\xA7", "[U+2067]"}, {"\xE2\x81\xA8", "[U+2068]"}, {"\xE2\x81\xA9", "[U+2069]"},
};

const BidiControl* BidiControlAt(std::string_view text, std::size_t at) {
    for (const BidiControl& control : kBidiControls) {
        // Near the end of the text, substr is cut short, so a control whose bytes are incomplete
        // does not match.
        if (text.substr(at, control.bytes.size()) == control.bytes) return &control;
    }
    return nullptr;
}

}  // namespace

std::string IsolatedText(std::string_view text) {
    std::string shown;
    std::size_t plain = 0;
    // Runs of plain bytes are copied in one piece. For "a", a 3-byte control, then "b": at 1 the
    // run "a" and the mark are appended, at becomes 3 and plain 4, and the final append adds "b".
    for (std::size_t at = 0; at < text.size(); ++at) {
        const BidiControl* control = BidiControlAt(text, at);
        if (control == nullptr) continue;
        shown.append(text.substr(plain, at - plain)).append(control->mark);
        at += control->bytes.size() - 1;
        plain = at + 1;
    }
    shown += text.substr(plain);
    // Escaping comes after the replacement, and the marks hold no character that escaping changes.
    return "<bdi>" + EscapeHtml(shown) + "</bdi>";
}

std::string AmountCell(const std::optional<Yen>& yen) {
    return yen ? FormatYen(*yen) : std::string();
}

std::string PrintedHeadRow(std::string_view printedHead, std::size_t columns) {
    return "<tr><th class=\"printed-head\" colspan=\"" + std::to_string(columns) + "\">" +
           std::string(printedHead) + "</th></tr>\n";
}

std::string DateText(std::string_view yyyymmdd) {
    const bool digits =
        yyyymmdd.size() == 8 && yyyymmdd.find_first_not_of("0123456789") == std::string_view::npos;
    // Anything other than exactly eight digits, including an empty period date, is returned
    // unchanged.
    if (!digits) return std::string(yyyymmdd);
    const int month = std::stoi(std::string(yyyymmdd.substr(4, 2)));
    const int day = std::stoi(std::string(yyyymmdd.substr(6, 2)));
    // Only the ranges 1–12 and 1–31 are checked. "20240401" gives month 4 and day 1, since stoi
    // drops the leading zeros, so the result is "2024年4月1日". "20241301" is returned as it stands.
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::string(yyyymmdd);
    return std::string(yyyymmdd.substr(0, 4)) + "年" + std::to_string(month) + "月" +
           std::to_string(day) + "日";
}

}  // namespace ferrolin::view
