#pragma once
// The script back end's own texts (UTF-8, for the terminal line that refuses a script): why a
// script cannot be read, and what is wrong with its first malformed line. A quoted word of the
// line (the action) goes between the parts of a text that names it.

namespace ferrolin::script_texts {

inline constexpr const char* kNotARegularFile = "読める通常のファイルではありません";
// "N 行目: " before the problem, then ": " and the line itself.
inline constexpr const char* kLineNumberUnit = " 行目: ";

// After the quoted action (type, click, focus).
inline constexpr const char* kNeedsControlId = " にはコントロール ID が必要です";

inline constexpr const char* kTextNotCp932 = "文字列をコードページ 932 で表せません";
inline constexpr const char* kExtraAfterControlId = "コントロール ID の後に余分な文字列があります";
inline constexpr const char* kUnknownKey =
    "不明なキーです ([Shift+|Ctrl+|Alt+] と Enter, F12, Esc, Tab, F4 のいずれか)";
inline constexpr const char* kAnswerNeedsYesOrNo = "'answer' には yes か no が必要です";
inline constexpr const char* kSaveNeedsPath = "'save' にはパスが必要です";
inline constexpr const char* kPathNotCp932 = "パスをコードページ 932 で表せません";
inline constexpr const char* kExtraAfterCancel = "'cancel' の後に余分な文字列があります";
// Around the quoted action.
inline constexpr const char* kUnknownActionBefore = "不明な操作 ";
inline constexpr const char* kUnknownActionAfter = " です";

}  // namespace ferrolin::script_texts
