#pragma once
// The page's one style sheet, inside the page: A4 pages for print, the fonts Debian's Japanese
// fonts provide, amounts right-aligned in columns of equal digits.
//
// Printed, the page is the checks first, then each statement from a page of its own, its heading
// (title, date, company, unit) and column heads repeated on every page it runs to, and the page
// number at the foot of each page. The statement of changes in net assets prints on A4
// landscape: its twelve columns of amounts up to twelve digits fit across it at a readable size,
// and a row reads across one sheet, which splitting the columns over two sheets would lose.
// A statement's labels step right one level at a time; below the sixth level they stay at the
// deepest step, so that however deep a report nests, its labels keep room beside the amounts.

#include <string_view>

namespace ferrolin::view {

inline constexpr std::string_view kPageStyle = R"css(
@page { size: A4 portrait; margin: 12mm 12mm 14mm 12mm;
  @bottom-center { content: counter(page) " / " counter(pages); font-size: 8pt; color: #444; } }
@page equity { size: A4 landscape; }
* { box-sizing: border-box; }
body { font-family: "IPAGothic", "IPAPGothic", "Noto Sans CJK JP", sans-serif; font-size: 9.5pt;
  color: #111; margin: 0 auto; max-width: 186mm; line-height: 1.35; }
@media print { body { max-width: none; } }
h1 { font-size: 15pt; margin: 0 0 2mm 0; }
h2 { font-size: 11.5pt; margin: 6mm 0 2mm 0; padding: 1mm 2mm; background: #e8edf3;
  border-left: 2mm solid #41607f; break-after: avoid; }
table { border-collapse: collapse; }
.about td, .about th { padding: 0.4mm 3mm 0.4mm 0; text-align: left; vertical-align: top; }
.about th { font-weight: normal; color: #555; white-space: nowrap; }
.yen { text-align: right; white-space: nowrap; font-variant-numeric: tabular-nums; }
.verdict { font-weight: bold; padding: 1.5mm 3mm; margin: 2mm 0; border: 0.4mm solid; }
.verdict.holds { color: #135e2a; background: #e6f4ea; }
.verdict.fails { color: #8a1414; background: #fbe9e9; }
.checks { width: 100%; font-size: 8.5pt; }
.checks th, .checks td { border: 0.2mm solid #9aa7b4; padding: 0.8mm 1.5mm; vertical-align: top; }
.checks th { background: #f1f3f5; font-weight: normal; }
.checks tr.fails td { background: #fbe9e9; }
.checks td.result { white-space: nowrap; font-weight: bold; }
.checks td:first-child { width: 24%; }
.checks td.yen { width: 15mm; }
.checks tr.holds td.result { color: #135e2a; }
.checks tr.fails td.result { color: #8a1414; }
.term { white-space: nowrap; }
.rule { font-size: 7.5pt; color: #444; margin: 1mm 0 0 0; }
.printed-statement { break-before: page; margin-top: 6mm; }
.landscape { page: equity; }
.printed-head { font-weight: normal; text-align: left; padding: 0 0 2mm 0; }
.statement-title { font-size: 13pt; font-weight: bold; text-align: center; letter-spacing: 0.4em; }
.statement-date { text-align: center; margin: 0.5mm 0 2mm 0; }
.statement-company { display: flex; justify-content: space-between; align-items: baseline; }
.statement-company .company { font-size: 10.5pt; font-weight: bold; }
.column-head th { font-weight: normal; background: #f1f3f5; border-top: 0.3mm solid #555;
  border-bottom: 0.3mm solid #555; }
.sides { width: 100%; }
.side { width: 50%; vertical-align: top; padding: 0 1.5mm; }
.column-head th.side { padding: 0; }
.column-head th.side .statement th { border: none; }
.statement { width: 100%; }
.statement th { padding: 0.6mm 1mm; }
.statement th.label { text-align: center; }
.statement .yen { width: 30mm; }
.statement th.yen { text-align: center; }
.statement td { padding: 0.3mm 1mm; border-bottom: 0.1mm solid #e3e6ea; }
.statement tr.heading td { font-weight: bold; padding-top: 1.2mm; border-bottom: none; }
.statement tr.total td { font-weight: bold; border-top: 0.3mm solid #555; }
.statement tr.subtotal td { font-weight: bold; background: #f4f6f8; }
.statement tr.grand td { font-weight: bold; border-top: 0.6mm double #333; }
.statement td.label { padding-left: 22mm; }
.statement td.d0 { padding-left: 1mm; } .statement td.d1 { padding-left: 4mm; }
.statement td.d2 { padding-left: 7mm; } .statement td.d3 { padding-left: 10mm; }
.statement td.d4 { padding-left: 13mm; } .statement td.d5 { padding-left: 16mm; }
.statement td.d6 { padding-left: 19mm; }
.equity { width: 100%; font-size: 7.5pt; }
.equity th, .equity td { border: 0.2mm solid #9aa7b4; padding: 0.6mm 1mm; }
.equity th { font-weight: normal; text-align: left; background: #f1f3f5; }
.equity th.column { text-align: center; }
.equity tbody th { width: 27mm; }
@media print { .equity { font-size: 7pt; } }
.equity th.printed-head { background: none; border: none; padding: 0 0 2mm 0; }
.equity tr.changes-total td, .equity tr.balance td { font-weight: bold; }
.note { margin: 1mm 0 1mm 0; break-inside: avoid; }
.note .note { margin-left: 4mm; }
.note-title { font-weight: bold; margin: 1.5mm 0 0.5mm 0; }
.note .element { font-weight: normal; font-size: 7pt; color: #777; }
.line { margin: 0 0 0 4mm; white-space: pre-wrap; }
.absent { color: #555; }
h3 { font-size: 10pt; margin: 4mm 0 1mm 0; break-after: avoid; }
.verdict p { margin: 0; }
.checks tr.cannot td { background: #fdf3e1; }
.checks tr.cannot td.result { color: #8a5a00; }
.repeated li { margin: 0.5mm 0; }
.repeated-mark { display: block; font-size: 7pt; font-weight: normal; color: #8a1414; }
.statement tr.repeated td { background: #fbe9e9; }
.statement tr.footing td { font-size: 7.5pt; color: #8a1414; border-bottom: none; }
.equity tr.footing td, .equity tr.footing th { font-size: 6.5pt; color: #8a1414; }
.equity tr.footing-note td { font-size: 6.5pt; color: #444; }
.tie { font-size: 8pt; margin: 1mm 0; }
.tie.differs { color: #8a1414; font-weight: bold; }
)css";

}  // namespace ferrolin::view
