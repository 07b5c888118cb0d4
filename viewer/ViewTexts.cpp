/*
 * Holds the page's fixed table of statement elements and answers lookups into it by element name.
 * Each row is either a section, with a heading above its lines and a label for its closing total,
 * or a single total line whose heading is empty. FindStatementElement scans the table for an exact
 * match. UsualNameOf builds on that lookup to give one display name per element, falling back to
 * the name it was given.
 */
#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

// clang-format off
constexpr StatementElementText kStatementElements[] = {
    // element                                    section heading                fixed label
    {"Assets",                                    true,  "資産の部",              "資産合計"},
    {"CurrentAssets",                             true,  "流動資産",              "流動資産合計"},
    {"NoncurrentAssets",                          true,  "固定資産",              "固定資産合計"},
    {"PropertyPlantAndEquipment",                 true,  "有形固定資産",          "有形固定資産合計"},
    {"IntangibleAssets",                          true,  "無形固定資産",          "無形固定資産合計"},
    {"InvestmentsAndOtherAssets",                 true,  "投資その他の資産",      "投資その他の資産合計"},
    {"DeferredAssets",                            true,  "繰延資産",              "繰延資産合計"},
    {"Liabilities",                               true,  "負債の部",              "負債合計"},
    {"CurrentLiabilities",                        true,  "流動負債",              "流動負債合計"},
    {"NoncurrentLiabilities",                     true,  "固定負債",              "固定負債合計"},
    {"NetAssets",                                 true,  "純資産の部",            "純資産合計"},
    {"NetSales",                                  true,  "売上高",                "売上高合計"},
    {"CostOfSales",                               true,  "売上原価",              "売上原価合計"},
    {"GrossProfit",                               false, "",                      "売上総利益"},
    {"SellingGeneralAndAdministrativeExpenses",   true,  "販売費及び一般管理費",  "販売費及び一般管理費合計"},
    {"OperatingIncome",                           false, "",                      "営業利益"},
    {"NonOperatingIncome",                        true,  "営業外収益",            "営業外収益合計"},
    {"NonOperatingExpenses",                      true,  "営業外費用",            "営業外費用合計"},
    {"OrdinaryIncome",                            false, "",                      "経常利益"},
    {"ExtraordinaryIncome",                       true,  "特別利益",              "特別利益合計"},
    {"ExtraordinaryLoss",                         true,  "特別損失",              "特別損失合計"},
    {"IncomeBeforeIncomeTaxes",                   false, "",                      "税引前当期純利益"},
    {"IncomeTaxes",                               true,  "法人税等",              "法人税等合計"},
    {"NetIncome",                                 false, "",                      "当期純利益"},
    {"MaterialCost",                              true,  "材料費",                "材料費合計"},
    {"LaborCost",                                 true,  "労務費",                "労務費合計"},
    {"OverheadExpenses",                          true,  "経費",                  "経費合計"},
    {"TotalProductionCostUtilized",               false, "",                      "当期総製造費用"},
    {"WorkProcessBeginningInventories",           true,  "期首仕掛品棚卸高",      "期首仕掛品棚卸高合計"},
    {"SubtotalScheduleCostGoodsManufactured",     false, "",                      "合計"},
    {"WorkProcessClosingInventories",             true,  "期末仕掛品棚卸高",      "期末仕掛品棚卸高合計"},
    {"CostFinishedGoods",                         false, "",                      "当期製品製造原価"},
};
// clang-format on

}  // namespace

// Scans all 32 rows in order and compares whole names exactly, with case counting. No name appears
// twice, so the first match is the only one. The pointer refers to the static table, so it stays
// valid for the whole run.
const StatementElementText* FindStatementElement(std::string_view element) {
    for (const StatementElementText& text : kStatementElements) {
        if (text.element == element) return &text;
    }
    return nullptr;
}

// For example, "CurrentAssets" is a section and gives "流動資産", "GrossProfit" is a total and gives
// "売上総利益", and "Cash" is not in the table and gives "Cash".
std::string_view UsualNameOf(std::string_view element) {
    const StatementElementText* known = FindStatementElement(element);
    // The fallback returns the caller's own view, so that answer lives only as long as the
    // caller's text.
    if (known == nullptr) return element;
    // Total rows carry an empty heading, so taking fixedLabel is what gives them a non-empty name.
    return known->section ? known->heading : known->fixedLabel;
}

}  // namespace ferrolin::view
