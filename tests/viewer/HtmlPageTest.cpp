/*
 * Tests BuildPage, which turns a read report, its check results and its footings into one HTML
 * page. PageOf runs the whole chain on edited test report text. Each test then looks for exact
 * fragments of the output: the heading table, every statement with its totals, the checks placed
 * first with their verdict, and the footing beside the figures. Other tests cover the marks on a
 * repeated account, the print layout, the escaping of the report's texts, and the leaving out of
 * what the report lacks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"
#include "viewer/HtmlPage.h"
#include "viewer/ReportReader.h"

namespace ferrolin::view {
namespace {

using test::ReportText;
using test::WithAmount;
using test::WithLineIn;
using test::Without;
using ::testing::HasSubstr;
using ::testing::Not;

std::string PageOf(const std::string& text) {
    const ReportModel report = test::ReadModel(text);
    // Value() expects FootReport to succeed, so every text built here must be one it accepts.
    return BuildPage(report, RunChecks(report), FootReport(report).Value(), "report.xml");
}

TEST(HtmlPageTest, ShowsTheCompanyYearProgramAndEveryStatement) {
    const std::string page = PageOf(ReportText());
    // Every text taken from the report sits in a <bdi> element, so its direction cannot spill into
    // neighbouring cells.
    EXPECT_THAT(page, HasSubstr("<td><bdi>株式会社ＡＢＣ製作所</bdi></td>"));
    EXPECT_THAT(page, HasSubstr("<td><bdi>2024年4月1日 〜 2025年3月31日</bdi></td>"));
    EXPECT_THAT(page, HasSubstr("<td><bdi>Quorvel２０ 20.00.0X</bdi></td>"));
    for (const char* title : {"貸借対照表", "損益計算書", "製造原価報告書", "株主資本等変動計算書"})
        EXPECT_THAT(page, HasSubstr(std::string("\"statement-title\">") + title + "<")) << title;
    EXPECT_THAT(page, HasSubstr("\">個別注記表</h2>"));
    // Section totals carry the report's label and the amount of the section's start tag.
    EXPECT_THAT(
        page, HasSubstr("<tr class=\"total\" data-element=\"Assets\"><td class=\"label "
                        "d0\"><bdi>資産の部合計</bdi></td><td class=\"yen\">1,010,000</td></tr>"));
    // Without a label of the report, the usual name; without an amount, an empty cell.
    EXPECT_THAT(page, HasSubstr("data-element=\"DeferredAssets\"><td class=\"label d1\">"
                                "<bdi>繰延資産合計</bdi></td><td class=\"yen\"></td>"));
    // Negative amounts print with a leading △ instead of a minus sign, and with thousands
    // separators.
    EXPECT_THAT(page, HasSubstr(">自己株式</bdi></td><td class=\"yen\">△30,000</td>"));
    EXPECT_THAT(page, HasSubstr("data-element=\"LiabilitiesAndNetAssets\""));
    EXPECT_THAT(page, HasSubstr("<th class=\"column\"><bdi>繰越利益剰余金</bdi></th>"));
    // Only the column that has an amount gets a figure; the other cells of the row stay empty.
    EXPECT_THAT(page, HasSubstr("<th><bdi>当期純利益</bdi></th><td class=\"yen\"></td><td "
                                "class=\"yen\">95,000</td><td class=\"yen\"></td>"));
    EXPECT_THAT(page, HasSubstr("継続企業の前提に関する注記"));
}

TEST(HtmlPageTest, PutsTheChecksAndTheirRuleFirst) {
    const std::string page = PageOf(ReportText());
    // A missing checks section gives npos, the largest size_t, and so fails the comparison below.
    const std::size_t checks = page.find("id=\"checks\"");
    EXPECT_LT(checks, page.find("id=\"balance-sheet\""));
    EXPECT_THAT(page, HasSubstr("<p class=\"verdict holds\">すべての検算が合っています。</p>"));
    EXPECT_THAT(page, HasSubstr("円未満を切り捨てて"));

    // The one-yen edit that fails the balance sheet check in the checks tests turns the verdict
    // into a block listing the failing row.
    const std::string failing = PageOf(WithAmount(ReportText(), "Liabilities", "460001"));
    EXPECT_THAT(failing,
                HasSubstr("<div class=\"verdict fails\"><p>合っていない検算があります。</p>"));
    EXPECT_THAT(failing, HasSubstr("<tr class=\"fails\" data-check=\"Assets\">"));
    EXPECT_THAT(failing, HasSubstr("負債の部合計</bdi> <span class=\"yen\">460,001</span>"));
}

TEST(HtmlPageTest, SaysWhatCannotBeCheckedAndWhy) {
    // A check that cannot be made also turns the verdict against the report. It gets its own row
    // class and an empty pair of amount cells.
    const std::string page = PageOf(Without(ReportText(), "BalanceSheet"));
    EXPECT_THAT(page,
                HasSubstr("<div class=\"verdict fails\"><p>確認できない検算があります。</p>"));
    EXPECT_THAT(page,
                HasSubstr("<tr class=\"cannot\" data-check=\"Assets\"><td>貸借対照表：資産 ＝ "
                          "負債 ＋ 純資産</td><td>「貸借対照表」がありません</td><td "
                          "class=\"yen\"></td><td class=\"yen\"></td><td "
                          "class=\"result\">確認できません</td></tr>"));
    EXPECT_THAT(page, Not(HasSubstr("すべての検算が合っています")));
}

// The footing beside the figures: a total its lines miss is followed by their sum and listed at
// the top with the reason a correct report can differ; a section without an amount of its own
// shows its lines' sum as its total, marked.
TEST(HtmlPageTest, ShowsTheFootingBesideTheFigures) {
    const std::string balanced = PageOf(ReportText());
    EXPECT_THAT(balanced, HasSubstr("すべての区分で、記載された内訳の計が合計と合っています。"));
    EXPECT_THAT(balanced,
                HasSubstr("<tr class=\"total listed\" data-element=\"IncomeTaxes\"><td "
                          "class=\"label d0\"><bdi>法人税等合計（内訳の計）</bdi></td><td "
                          "class=\"yen\">40,000</td></tr>"));
    EXPECT_THAT(balanced,
                HasSubstr("当期末残高の計と貸借対照表の純資産の部合計：550,000 ／ 550,000"));

    // Lowers one non-operating expense line by 2, beyond the one-yen allowance. The checks still
    // hold, as the verdict shows, while the footing lists the section as differing.
    const std::string page =
        PageOf(test::ReplaceOnce(ReportText(), ">20000</Item>", ">19998</Item>"));
    EXPECT_THAT(page, HasSubstr("<p class=\"verdict holds\">"));
    EXPECT_THAT(page, HasSubstr("内訳の計が合計と合わない区分があります"));
    EXPECT_THAT(page,
                HasSubstr("<tr class=\"differs\" data-element=\"NonOperatingExpenses\"><td><bdi>"
                          "営業外費用</bdi></td><td class=\"yen\">19,998</td><td "
                          "class=\"yen\">20,000</td><td class=\"yen\">2</td>"));
    EXPECT_THAT(page,
                HasSubstr("<tr class=\"footing differs\" data-element=\"NonOperatingExpenses\"><td "
                          "class=\"label d0\">内訳の計（差額 2）</td><td "
                          "class=\"yen\">19,998</td></tr>"));
}

TEST(HtmlPageTest, MarksEachLineOfAnAccountListedUnderSeveralSubsections) {
    const std::string line = "<Item Label=\"電話加入権\">10000</Item>";
    const std::string page = PageOf(WithLineIn(WithLineIn(ReportText(), "IntangibleAssets", line),
                                               "InvestmentsAndOtherAssets", line));
    const std::string marked =
        "<bdi>電話加入権</bdi><span "
        "class=\"repeated-mark\">※重複記載（<bdi>有形固定資産</bdi>・<bdi>"
        "無形固定資産</bdi>・<bdi>投資その他の資産</bdi>）</span></td><td "
        "class=\"yen\">10,000</td>";
    std::size_t lines = 0;
    // Searching again from one past each hit counts every occurrence of the marked line, one per
    // subsection.
    for (std::size_t at = page.find(marked); at != std::string::npos;
         at = page.find(marked, at + 1))
        ++lines;
    EXPECT_EQ(lines, 3u);
    EXPECT_THAT(page, HasSubstr("<p>複数の区分に重ねて記載された科目があります。</p>"));
    EXPECT_THAT(page,
                HasSubstr("科目性格が有形固定資産・無形固定資産・投資その他の資産のいずれにも"));
}

// The part of the page from the statement's section to its end.
std::string SectionOf(const std::string& page, const std::string& id) {
    const std::size_t from = page.find("id=\"" + id + "\"");
    // An absent id gives an empty string, which the caller's ASSERT then rejects.
    if (from == std::string::npos) return {};
    // Backs up from the id to the enclosing <section start tag and cuts up to the first </section>
    // after the id.
    const std::size_t open = page.rfind("<section ", from);
    return page.substr(open, page.find("</section>", from) - open);
}

TEST(HtmlPageTest, EachStatementPrintsFromItsOwnPageWithItsHeadOnEveryPage) {
    const std::string page = PageOf(ReportText());
    // The balance sheet stands at the year's last day; the others cover the year.
    const std::string yearEnd = "<bdi>2025年3月31日</bdi>現在";
    const std::string year = "自 <bdi>2024年4月1日</bdi>　至 <bdi>2025年3月31日</bdi>";
    const struct {
        const char* id;
        const char* title;
        // A reference bound to one of the two date strings above, which outlive the array.
        const std::string& date;
    } statements[] = {{"balance-sheet", "貸借対照表", yearEnd},
                      {"income-statement", "損益計算書", year},
                      {"cost-of-goods-manufactured", "製造原価報告書", year},
                      {"equity", "株主資本等変動計算書", year}};
    for (const auto& statement : statements) {
        const std::string section = SectionOf(page, statement.id);
        ASSERT_THAT(section, HasSubstr("class=\"printed-statement")) << statement.id;
        // The browser repeats a table's <thead> on each page the table runs to: it holds the
        // whole heading and the column heads, and no line of the statement.
        const std::size_t headFrom = section.find("<thead>");
        const std::size_t headTo = section.find("</thead>");
        ASSERT_LT(headFrom, headTo) << statement.id;
        const std::string head = section.substr(headFrom, headTo - headFrom);
        for (const std::string& part :
             {std::string("\"statement-title\">") + statement.title + "<",
              "\"statement-date\">" + statement.date + "<",
              std::string("<bdi>株式会社ＡＢＣ製作所</bdi>"), std::string("（単位：円）"),
              std::string("class=\"column-head\"")})
            EXPECT_THAT(head, HasSubstr(part)) << statement.id;
        EXPECT_THAT(head, Not(HasSubstr("<td"))) << statement.id;
        // Only one <thead> is allowed per section, so nothing after the heading is repeated on
        // each page as well.
        EXPECT_EQ(section.find("<thead>", headTo), std::string::npos) << statement.id;
    }
    EXPECT_THAT(page, HasSubstr(".printed-statement { break-before: page;"));
    // Twelve columns of amounts need the width of a landscape sheet.
    EXPECT_THAT(SectionOf(page, "equity"), HasSubstr("class=\"printed-statement landscape\""));
    EXPECT_THAT(page, HasSubstr(".landscape { page: equity; }"));
    EXPECT_THAT(page, HasSubstr("@page equity { size: A4 landscape; }"));
    EXPECT_THAT(page, HasSubstr("content: counter(page) \" / \" counter(pages)"));
}

TEST(HtmlPageTest, EscapesEveryTextOfTheReport) {
    std::string text = ReportText();
    // Puts already-escaped markup where the company name stood, as it would appear in the XML. The
    // reader unescapes it and the page must escape it again, leaving no <script tag.
    text.replace(text.find("株式会社ＡＢＣ製作所"), std::string("株式会社ＡＢＣ製作所").size(),
                 "&lt;script&gt;alert(1)&lt;/script&gt;");
    const std::string page = PageOf(text);
    EXPECT_THAT(page, HasSubstr("&lt;script&gt;alert(1)&lt;/script&gt;"));
    // Each of < > & " ' in these labels of the test report comes out as an entity.
    EXPECT_THAT(page, HasSubstr("地代家賃&lt;本社&gt;&amp;&quot;倉庫&#39;"));
    EXPECT_THAT(page, HasSubstr("R&amp;D費用 &lt;注&gt;"));
    EXPECT_THAT(page, Not(HasSubstr("<script")));
}

TEST(HtmlPageTest, ShowsBidirectionalControlsOfTheReportInsteadOfLettingThemAct) {
    // A right-to-left override in a label would print the amount beside it reversed; code page
    // 932 has no such character, so a crafted report writes it as a character reference.
    std::string text = ReportText();
    // Replaces the R of R&amp;D with three character references followed by R, so the read label
    // begins with the three controls.
    text.replace(text.find("R&amp;D"), 1, "&#x202E;&#x2066;&#x61C;R");
    const std::string page = PageOf(text);
    // Each control shows as its code point in brackets, and the UTF-8 bytes of the three appear
    // nowhere in the page.
    EXPECT_THAT(page, HasSubstr("<bdi>[U+202E][U+2066][U+061C]R&amp;D費用 &lt;注&gt;</bdi>"));
    for (const char* control : {"\xE2\x80\xAE", "\xE2\x81\xA6", "\xD8\x9C"})
        EXPECT_THAT(page, Not(HasSubstr(control)));
}

TEST(HtmlPageTest, HeadsEachNoteWithItsTitleAndItsElementBelow) {
    // A crafted report may hold an element the writer never writes: its name is its heading.
    std::string text = ReportText();
    // Renames every occurrence, so the start and end tags change together.
    for (std::size_t at; (at = text.find("DepreciationMethodFixedAssets")) != std::string::npos;)
        text.replace(at, std::string_view("DepreciationMethodFixedAssets").size(), "CraftedNote");
    const std::string page = PageOf(text);
    // A known note gets its title in the report's language, with its element name below it.
    EXPECT_THAT(page,
                HasSubstr("<p class=\"note-title\">継続企業の前提に関する注記</p>\n"
                          "<div class=\"element\"><bdi>NotesGoingConcernAssumption</bdi></div>\n"
                          "<p class=\"line\"><bdi>該当事項はありません。</bdi></p>\n"));
    // For an unknown element, its own name becomes the title inside a bdi and is not repeated as
    // an element line.
    EXPECT_THAT(page, HasSubstr("<p class=\"note-title\"><bdi>CraftedNote</bdi></p>\n"
                                "<p class=\"line\"><bdi>有形固定資産：定率法</bdi></p>\n"));
    EXPECT_THAT(page, Not(HasSubstr("<div class=\"element\"><bdi>CraftedNote")));
}

TEST(HtmlPageTest, IsOneSelfContainedPageForA4) {
    const std::string page = PageOf(ReportText());
    // rfind from position 0 can match only at the very start, so the page must begin with the
    // doctype.
    EXPECT_EQ(page.rfind("<!DOCTYPE html>\n", 0), 0u);
    EXPECT_THAT(page, HasSubstr("<meta charset=\"utf-8\">"));
    EXPECT_THAT(page, HasSubstr("@page { size: A4 portrait;"));
    // None of these may appear, so the page loads nothing from elsewhere and runs no script.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link"})
        EXPECT_THAT(page, Not(HasSubstr(outside))) << outside;
}

TEST(HtmlPageTest, LeavesOutWhatTheReportDoesNotCarry) {
    const std::string page = PageOf(Without(Without(ReportText(), "ScheduleCostGoodsManufactured"),
                                            "ListNotesNonConsolidated"));
    EXPECT_THAT(page, Not(HasSubstr("製造原価報告書")));
    EXPECT_THAT(page, Not(HasSubstr("個別注記表")));
    EXPECT_THAT(page, HasSubstr("損益計算書"));

    std::string members = ReportText();
    // 10 is the length of "<Select>1<". Changing Select to 2 changes the equity statement's title.
    members.replace(members.find("<Select>1<"), 10, "<Select>2<");
    EXPECT_THAT(PageOf(members), HasSubstr("\"statement-title\">社員資本等変動計算書<"));

    // A statement the report does not carry keeps its heading, without a printed page of its own.
    const std::string bare = PageOf(Without(ReportText(), "IncomeStatement"));
    EXPECT_THAT(bare,
                HasSubstr("<h2 id=\"income-statement\">損益計算書</h2>\n<p class=\"absent\">"));
    // The statement title appears only on a printed statement, so its absence shows that no
    // printed page was built.
    EXPECT_THAT(bare, Not(HasSubstr("\"statement-title\">損益計算書<")));
}

}  // namespace
}  // namespace ferrolin::view
