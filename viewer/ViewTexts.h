#pragma once
// The page's fixed Japanese texts, in one place: the statements' headings, the labels used where
// the report carries none, the check titles and the truncation rule. The page is UTF-8, so these
// are kept as UTF-8 (the report's own texts are converted to UTF-8 once, when it is read).

#include <string_view>

namespace ferrolin::view {

// How the page shows an element of the three main statements. A section is a heading, its lines
// and a closing total line; a total is one line.
struct StatementElementText {
    std::string_view element;
    bool section;
    std::string_view heading;     // sections: the heading above their lines
    std::string_view fixedLabel;  // the total line's label when the report's Label is missing
};

// Null for an element the report writer does not write.
const StatementElementText* FindStatementElement(std::string_view element);

// The title of a notes element; empty when the page shows the element name alone.
std::string_view NoteTitle(std::string_view element);

inline constexpr std::string_view kPageTitle = "決算書の確認";
inline constexpr std::string_view kBalanceSheetTitle = "貸借対照表";
inline constexpr std::string_view kIncomeStatementTitle = "損益計算書";
inline constexpr std::string_view kCostOfGoodsManufacturedTitle = "製造原価報告書";
inline constexpr std::string_view kShareholdersEquityTitle = "株主資本等変動計算書";
inline constexpr std::string_view kMembersEquityTitle = "社員資本等変動計算書";
inline constexpr std::string_view kNotesTitle = "個別注記表";
inline constexpr std::string_view kNotInReport = "報告書にありません。";
inline constexpr std::string_view kNoNotesShown = "表示する注記はありません。";

inline constexpr std::string_view kCompanyCaption = "会社名";
inline constexpr std::string_view kPeriodCaption = "事業年度";
inline constexpr std::string_view kProgramCaption = "作成プログラム";
inline constexpr std::string_view kConnectedCaption = "連携プログラム";
inline constexpr std::string_view kFunctionCaption = "機能ID";
inline constexpr std::string_view kReportFileCaption = "報告書ファイル";

// The head a printed statement repeats on every page: the fiscal year as the report states it,
// the unit of every amount and the column heads.
inline constexpr std::string_view kPeriodFromMark = "自";
inline constexpr std::string_view kPeriodToMark = "至";
inline constexpr std::string_view kAsOfMark = "現在";
inline constexpr std::string_view kUnitYen = "（単位：円）";
inline constexpr std::string_view kAccountColumn = "科目";
inline constexpr std::string_view kAmountColumn = "金額";

// The right-hand column's closing line: liabilities and net assets added by the viewer.
inline constexpr std::string_view kLiabilitiesAndNetAssetsTotal = "負債及び純資産合計";
inline constexpr std::string_view kComputedMark = "（計算）";

inline constexpr std::string_view kEquityPreviousPeriodEnd = "当期首残高（前期末残高）";
inline constexpr std::string_view kEquityChanges = "当期変動額";
inline constexpr std::string_view kEquityTotalChanges = "当期変動額合計";
inline constexpr std::string_view kEquityCurrentPeriodEnd = "当期末残高";

inline constexpr std::string_view kChecksTitle = "検算";
inline constexpr std::string_view kChecksAllHold = "すべての検算が合っています。";
inline constexpr std::string_view kChecksSomeFail = "合っていない検算があります。";
inline constexpr std::string_view kCheckHolds = "合っています";
inline constexpr std::string_view kCheckFails = "合っていません";
inline constexpr std::string_view kCheckHeaderName = "検算";
inline constexpr std::string_view kCheckHeaderFigures = "比べた金額";
inline constexpr std::string_view kCheckHeaderDifference = "差額";
inline constexpr std::string_view kCheckHeaderAllowed = "切捨てで生じうる差額";
inline constexpr std::string_view kCheckHeaderResult = "結果";
inline constexpr std::string_view kTruncationRule =
    "報告書の金額は、勘定ごとに円未満を切り捨てて（0の方向へ）書かれています。そのため書かれた金額"
    "は、正なら その金額以上その金額＋1円未満、負なら その金額−1円超その金額以下、0（空欄・記載なし"
    "を含む）なら −1円超1円未満の金額を表します。検算は、比べる金額がそれぞれこの範囲にあって式が"
    "ちょうど成り立つことがありうるとき、合っているとします（差額は比べる金額1つにつき1円未満）。"
    "各区分の金額は開始タグの金額で、明細（Item）の合計とは比べません。";

}  // namespace ferrolin::view
