#pragma once
// The page's fixed Japanese texts, in one place: the statements' headings, the labels used where
// the report carries none, the check titles and the truncation rule (the notes' titles are a table
// of their own, NoteTitles.h). The page is UTF-8, so these are kept as UTF-8 (the report's own
// texts are converted to UTF-8 once, when it is read), and in the viewer's own namespace rather
// than a <subsystem>_texts one: they are no code page 932 texts of the run.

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
// The usual name of an element on the page: a section's heading, a total's label; an element the
// writer does not write is named by itself.
std::string_view UsualNameOf(std::string_view element);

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
inline constexpr std::string_view kChecksSomeCannot = "確認できない検算があります。";
inline constexpr std::string_view kCheckCannot = "確認できません";
// After the name of what the report lacks: 「負債の部」がありません,
// 「負債の部」の金額がありません.
inline constexpr std::string_view kCheckLineMissing = "がありません";
inline constexpr std::string_view kCheckAmountMissing = "の金額がありません";

// Footing: the lines under each total added up, for reference.
inline constexpr std::string_view kFootingTitle = "内訳の検算（参考）";
inline constexpr std::string_view kFootingAllFoot =
    "すべての区分で、記載された内訳の計が合計と合っています。";
inline constexpr std::string_view kFootingSomeDiffer =
    "内訳の計が合計と合わない区分があります（下表）。";
inline constexpr std::string_view kFootingHeaderWhere = "区分";
inline constexpr std::string_view kFootingHeaderListed = "内訳の計";
inline constexpr std::string_view kFootingHeaderTotal = "合計";
inline constexpr std::string_view kFootingListedCaption = "内訳の計";
inline constexpr std::string_view kFootingDifferenceCaption = "差額";
inline constexpr std::string_view kFootingExplained =
    "報告書は、金額が0でない科目のうち記載の対象となる状態の科目だけを内訳として記載し、各区分の合"
    "計には会計ソフトの合計科目の金額を記載します。そのため正しい報告書でも内訳の計が合計と合わない"
    "ことがあり、この表の差額は検算の結果（終了ステータス）を変えません。差が大きいときは、記載され"
    "ていない科目や科目の分類を会計ソフトで確かめてください。";
inline constexpr std::string_view kEquityFootingCaption = "内訳の検算";
inline constexpr std::string_view kEquityBalancesDiffer = "期首残高＋変動額合計が期末残高と差額";
inline constexpr std::string_view kEquityChangesDiffer = "変動事由の計が変動額合計と差額";
inline constexpr std::string_view kEquityFootingExplained =
    "変動事由は当期純利益のほかは報告書に記載されないため、変動事由の計が当期変動額合計と合わないこ"
    "と"
    "があります。";
inline constexpr std::string_view kNetAssetsTieCaption =
    "当期末残高の計と貸借対照表の純資産の部合計";
// The computed total of a section whose start tag carries no amount: its lines added by the page.
inline constexpr std::string_view kListedTotalMark = "（内訳の計）";

// An account listed under more than one subsection of one section.
inline constexpr std::string_view kRepeatedVerdict = "複数の区分に重ねて記載された科目があります。";
inline constexpr std::string_view kRepeatedTitle = "重ねて記載された科目";
inline constexpr std::string_view kRepeatedMark = "※重複記載";
inline constexpr std::string_view kRepeatedReason =
    "同じ科目名・金額の行が、次の区分に重ねて記載されています：";
inline constexpr std::string_view kRepeatedNoncurrentReason =
    "科目性格が有形固定資産・無形固定資産・投資その他の資産のいずれにも設定されていない固定資産の科"
    "目"
    "は、3つの区分すべてに記載されます。会計ソフトの勘定科目設定で科目性格を見直し、もう一度報告書"
    "を"
    "作成してください。";

inline constexpr std::string_view kTruncationRule =
    "報告書の金額は、勘定ごとに円未満を切り捨てて（0の方向へ）書かれています。そのため書かれた金額"
    "は、正なら その金額以上その金額＋1円未満、負なら その金額−1円超その金額以下、0（空欄・記載なし"
    "を含む）なら −1円超1円未満の金額を表します。検算は、比べる金額がそれぞれこの範囲にあって式が"
    "ちょうど成り立つことがありうるとき、合っているとします（差額は比べる金額1つにつき1円未満）。"
    "各区分の金額は開始タグの金額です。内訳の検算も同じ規則によります。";

}  // namespace ferrolin::view
