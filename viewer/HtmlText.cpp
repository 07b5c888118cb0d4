#include "viewer/HtmlText.h"

#include "viewer/YenText.h"

namespace ferrolin::view {

std::string EscapeHtml(std::string_view text) {
    std::string escaped;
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

// The UTF-8 forms of the characters that change the direction of the text around them: the
// Arabic letter mark, the left-to-right and right-to-left marks, the embeddings, overrides and
// pop, and the isolates.
bool IsBidiControl(std::string_view text, std::size_t at, std::string_view& found) {
    static constexpr std::string_view kControls[] = {
        "\xD8\x9C",     "\xE2\x80\x8E", "\xE2\x80\x8F", "\xE2\x80\xAA",
        "\xE2\x80\xAB", "\xE2\x80\xAC", "\xE2\x80\xAD", "\xE2\x80\xAE",
        "\xE2\x81\xA6", "\xE2\x81\xA7", "\xE2\x81\xA8", "\xE2\x81\xA9"};
    for (const std::string_view control : kControls) {
        if (text.substr(at, control.size()) == control) {
            found = control;
            return true;
        }
    }
    return false;
}

// "[U+202E]" for the control's UTF-8 bytes.
std::string VisibleMark(std::string_view control) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(control[i]); };
    const unsigned code = control.size() == 2 ? ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu)
                                              : ((byte(0) & 0x0Fu) << 12) |
                                                    ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string mark = "[U+";
    for (int shift = 12; shift >= 0; shift -= 4) mark += kHex[(code >> shift) & 0xFu];
    return mark + "]";
}

}  // namespace

std::string IsolatedText(std::string_view text) {
    std::string shown;
    std::size_t plain = 0;
    std::string_view control;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!IsBidiControl(text, at, control)) continue;
        shown += text.substr(plain, at - plain);
        shown += VisibleMark(control);
        at += control.size() - 1;
        plain = at + 1;
    }
    shown += text.substr(plain);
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
    if (!digits) return std::string(yyyymmdd);
    const int month = std::stoi(std::string(yyyymmdd.substr(4, 2)));
    const int day = std::stoi(std::string(yyyymmdd.substr(6, 2)));
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::string(yyyymmdd);
    return std::string(yyyymmdd.substr(0, 4)) + "年" + std::to_string(month) + "月" +
           std::to_string(day) + "日";
}

}  // namespace ferrolin::view
