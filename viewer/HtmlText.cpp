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

std::string AmountCell(const std::optional<Yen>& yen) {
    return yen ? FormatYen(*yen) : std::string();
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
