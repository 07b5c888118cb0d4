// Template 130 as the desktop back end builds it, and the code page 932 bytes of the fixed texts.

#include <gtest/gtest.h>

#include "platform/window/WindowTypes.h"
#include "ui/ConditionDialogTemplate.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

namespace t = ui_texts;

// Checks dialog 130's header, then each control in order, so the order of the table below is the
// order the template must list its controls in.
TEST(ConditionTemplateTest, ControlsInTabOrderWithTheirPlacesAndStyles) {
    const DialogTemplate& d = ConditionDialogTemplate();
    EXPECT_EQ(d.id, 130);
    // Caption and font are compared by their code page 932 bytes, not as text objects.
    EXPECT_EQ(d.caption.Cp932(), t::kDialogCaption.Cp932());
    EXPECT_EQ(d.fontName.Cp932(), progress_texts::kDialogFont.Cp932());
    EXPECT_EQ(d.fontPoints, 9);
    EXPECT_EQ(d.cx, 281);
    EXPECT_EQ(d.cy, 167);
    // The styles must match exactly, so any dialog style bit beyond these four fails.
    EXPECT_EQ(d.styles, DS_POPUP | DS_CAPTION | DS_SYSMENU | DS_MODALFRAME);

    // Each entry gives a control's id, kind and place; `required` bits must all be set and
    // `refused` bits must all be clear, while other style bits are not checked.
    const struct {
        int id;
        ControlKind kind;
        int x, y, cx, cy;
        // For example, radio button 1020 has no required bits and refuses CS_TABSTOP and CS_GROUP,
        // so only the absence of those two bits is checked for it.
        std::uint32_t required, refused;
    } expected[] = {
        {1005, ControlKind::Static, 7, 7, 35, 12, CS_LEFT | CS_CENTERIMAGE, 0},
        {-1, ControlKind::Static, 58, 7, 9, 12, CS_RIGHT, 0},
        {1006, ControlKind::Static, 73, 7, 165, 12, CS_LEFT, 0},
        {1007, ControlKind::Static, 7, 28, 35, 12, CS_LEFT, 0},
        {-1, ControlKind::Static, 58, 28, 9, 12, CS_RIGHT, 0},
        {1008, ControlKind::Static, 73, 28, 165, 12, CS_LEFT, 0},
        {1009, ControlKind::Static, 7, 49, 35, 12, CS_LEFT, 0},
        {-1, ControlKind::Static, 58, 49, 9, 12, CS_RIGHT, 0},
        {1011, ControlKind::Static, 96, 49, 25, 12, CS_LEFT, 0},
        {1016, ControlKind::Edit, 73, 49, 18, 12,
         CS_BORDER | CS_TABSTOP | CS_NUMBER | CS_RIGHT | CS_AUTOHSCROLL, 0},
        {1012, ControlKind::Static, 122, 50, 8, 12, CS_RIGHT, 0},
        {1013, ControlKind::Static, 159, 49, 25, 12, CS_LEFT, 0},
        {1000, ControlKind::Edit, 137, 49, 18, 12,
         CS_BORDER | CS_TABSTOP | CS_NUMBER | CS_RIGHT | CS_AUTOHSCROLL, 0},
        {1010, ControlKind::Static, 7, 70, 50, 12, CS_LEFT, 0},
        {1017, ControlKind::Static, 7, 80, 50, 12, CS_LEFT, 0},
        {1018, ControlKind::Static, 7, 90, 50, 12, CS_LEFT, 0},
        {-1, ControlKind::Static, 58, 70, 9, 12, CS_RIGHT | CS_GROUP, 0},
        {1019, ControlKind::AutoRadioButton, 74, 71, 178, 11, 0, CS_TABSTOP | CS_GROUP},
        {1020, ControlKind::AutoRadioButton, 74, 84, 178, 11, 0, CS_TABSTOP | CS_GROUP},
        {1014, ControlKind::GroupBox, 7, 107, 267, 35, CS_GROUP, 0},
        {1015, ControlKind::Edit, 12, 121, 195, 12,
         CS_BORDER | CS_STATICEDGE | CS_TABSTOP | CS_AUTOHSCROLL, CS_NUMBER},
        {1001, ControlKind::PushButton, 211, 120, 57, 14, CS_TABSTOP, CS_DEFPUSHBUTTON},
        {1002, ControlKind::PushButton, 156, 147, 57, 14, CS_TABSTOP | CS_GROUP, CS_DEFPUSHBUTTON},
        {1003, ControlKind::PushButton, 217, 147, 57, 14, CS_TABSTOP | CS_GROUP, CS_DEFPUSHBUTTON},
    };
    // Stops the test if the count differs from the 24 entries, so the loop never indexes past the
    // end of `expected`.
    ASSERT_EQ(d.controls.size(), std::size(expected));
    for (std::size_t i = 0; i < d.controls.size(); ++i) {
        const ControlTemplate& c = d.controls[i];
        const auto& e = expected[i];
        EXPECT_EQ(c.id, e.id) << i;
        EXPECT_EQ(c.kind, e.kind) << i;
        // The four coordinates are compared as one tuple, so a mismatch reports the whole place of
        // control `i`.
        EXPECT_EQ(std::tie(c.x, c.y, c.cx, c.cy), std::tie(e.x, e.y, e.cx, e.cy)) << i;
        EXPECT_EQ(c.styles & e.required, e.required) << i;
        EXPECT_EQ(c.styles & e.refused, 0u) << i;
        // Every control, including the -1 labels, must have an id other than IDOK.
        EXPECT_NE(c.id, IDOK) << i;
    }
}

TEST(ConditionTemplateTest, EveryFixedTextHasACodePage932Form) {
    // Every text has a code page 932 form (a missing one would stop the program when shown).
    const FixedText* all[] = {
        &t::kPastData,     &t::kNotCompanyLaw,      &t::kBadRange,  &t::kBeforeIntroduction,
        &t::kNoPath,       &t::kBadPathText,        &t::kBadDrive,  &t::kNoFileName,
        &t::kCreateFolder, &t::kCreateFolderFailed, &t::kOverwrite, &t::kBrowseTitle,
    };
    // The UTF-8 form names the failing text in the message.
    for (const FixedText* text : all) EXPECT_FALSE(text->Cp932().empty()) << text->Utf8();
    // The code page 932 form of kNotCompanyLaw must contain three spaces directly followed by a
    // line feed.
    EXPECT_NE(t::kNotCompanyLaw.Cp932().find("   \n"), std::string::npos);
}

}  // namespace
}  // namespace ferrolin
