/*
 * Builds the fixed layout of the aggregation-conditions dialog as one DialogTemplate: its caption,
 * its font at 9 points, a 281 by 167 client size and modal popup flags. The layout also lists each
 * control's id, kind, text, rectangle and styles. The style constants are shared by the control
 * rows, so labels, colon separators, month edits, the path edit and the buttons each look the same
 * wherever they appear. The template is built on the first call and the same object is returned
 * afterwards, which CConditionDlg hands to CDialog when it is constructed.
 */
#include "ui/ConditionDialogTemplate.h"

#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

namespace t = ui_texts;

// Labels and separators carry CS_GROUP; the plain text fields that follow them do not.
constexpr std::uint32_t kLabel = CS_VISIBLE | CS_LEFT | CS_CENTERIMAGE | CS_GROUP;
constexpr std::uint32_t kSeparator = CS_VISIBLE | CS_RIGHT | CS_CENTERIMAGE | CS_GROUP;
constexpr std::uint32_t kText = CS_VISIBLE | CS_LEFT | CS_CENTERIMAGE;
// Month edits are numeric and right-aligned; DDV_MaxChars in the dialog further limits them to two
// characters.
constexpr std::uint32_t kMonthEdit =
    CS_VISIBLE | CS_BORDER | CS_TABSTOP | CS_NUMBER | CS_RIGHT | CS_AUTOHSCROLL;
constexpr std::uint32_t kPathEdit =
    CS_VISIBLE | CS_BORDER | CS_STATICEDGE | CS_TABSTOP | CS_AUTOHSCROLL;
// The radio style has no tab stop and no group flag of its own, unlike the push buttons.
constexpr std::uint32_t kRadio = CS_VISIBLE;
constexpr std::uint32_t kButton = CS_VISIBLE | CS_TABSTOP;
// Execute and Cancel each carry CS_GROUP, unlike Browse.
constexpr std::uint32_t kGroupedButton = CS_VISIBLE | CS_TABSTOP | CS_GROUP;

using K = ControlKind;

}  // namespace

const DialogTemplate& ConditionDialogTemplate() {
    // The rows are listed in an order that differs from their x positions. Each month edit follows
    // its unit label in the list, although it sits to the left of it: the start edit spans x 73 to
    // 91 and its unit starts at 96. The equity label is split over three lines at y 70, 80 and 90,
    // with a single colon at 70. The output group (y 107 to 142) encloses the path edit and
    // Browse, and Execute and Cancel end at y 161, inside the height of 167.
    static const DialogTemplate dialog{
        IDD_CONDITION,
        t::kDialogCaption,
        progress_texts::kDialogFont,
        9,
        281,
        167,
        DS_POPUP | DS_CAPTION | DS_SYSMENU | DS_MODALFRAME,
        {
            // id                kind                text                     x    y    cx   cy
            // styles
            {IDC_COMPANY_LABEL, K::Static, t::kCompanyLabel, 7, 7, 35, 12, kLabel},
            {IDC_STATIC, K::Static, t::kColon, 58, 7, 9, 12, kSeparator},
            {IDC_COMPANY, K::Static, t::kCompanyPlaceholder, 73, 7, 165, 12, kText},
            {IDC_PERIOD_LABEL, K::Static, t::kPeriodLabel, 7, 28, 35, 12, kLabel},
            {IDC_STATIC, K::Static, t::kColon, 58, 28, 9, 12, kSeparator},
            {IDC_PERIOD, K::Static, t::kPeriodPlaceholder, 73, 28, 165, 12, kText},
            {IDC_RANGE_LABEL, K::Static, t::kRangeLabel, 7, 49, 35, 12, kLabel},
            {IDC_STATIC, K::Static, t::kColon, 58, 49, 9, 12, kSeparator},
            {IDC_START_UNIT, K::Static, t::kStartUnit, 96, 49, 25, 12, kText},
            {IDC_START_MONTH, K::Edit, t::kEmpty, 73, 49, 18, 12, kMonthEdit},
            {IDC_RANGE_TILDE, K::Static, t::kRangeTilde, 122, 50, 8, 12,
             CS_VISIBLE | CS_RIGHT | CS_CENTERIMAGE},
            {IDC_END_UNIT, K::Static, t::kEndUnit, 159, 49, 25, 12, kText},
            {IDC_END_MONTH, K::Edit, t::kEmpty, 137, 49, 18, 12, kMonthEdit},
            {IDC_EQUITY_LABEL1, K::Static, t::kEquityLabel1, 7, 70, 50, 12, kLabel},
            {IDC_EQUITY_LABEL2, K::Static, t::kEquityLabel2, 7, 80, 50, 12, kLabel},
            {IDC_EQUITY_LABEL3, K::Static, t::kEquityLabel3, 7, 90, 50, 12, kLabel},
            {IDC_STATIC, K::Static, t::kColon, 58, 70, 9, 12, kSeparator},
            {IDC_SHAREHOLDERS, K::AutoRadioButton, t::kShareholdersRadio, 74, 71, 178, 11, kRadio},
            {IDC_MEMBERS, K::AutoRadioButton, t::kMembersRadio, 74, 84, 178, 11, kRadio},
            {IDC_OUTPUT_GROUP, K::GroupBox, t::kOutputGroup, 7, 107, 267, 35,
             CS_VISIBLE | CS_GROUP},
            {IDC_OUTPUT_PATH, K::Edit, t::kEmpty, 12, 121, 195, 12, kPathEdit},
            {IDC_BROWSE, K::PushButton, t::kBrowseButton, 211, 120, 57, 14, kButton},
            {IDC_EXECUTE, K::PushButton, t::kExecuteButton, 156, 147, 57, 14, kGroupedButton},
            {IDC_CANCEL_BUTTON, K::PushButton, t::kCancelButton, 217, 147, 57, 14, kGroupedButton},
        },
    };
    // A function-local static is initialized once, even across threads, so every caller gets the
    // same object for the life of the program.
    return dialog;
}

}  // namespace ferrolin
