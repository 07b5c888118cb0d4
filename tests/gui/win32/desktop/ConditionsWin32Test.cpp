// The conditions dialog as the system's own dialog, driven as a user would drive it (keys and
// clicks through the system's input queue) and measured with the system's own calls.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>

#include "gui/win32/Win32Backend.h"
#include "tests/gui/support/ConditionsScene.h"
#include "tests/gui/win32/support/NativeLook.h"
#include "tests/gui/win32/support/NativeUser.h"
#include "ui/UiTexts.h"
#include "ui/progress/ProgressTexts.h"

namespace ferrolin {
namespace {

using test::NativeUser;
using ::testing::AnyOf;
using ::testing::ElementsAre;
namespace t = ui_texts;

// Long enough for a box that a key would bring back to be on the screen.
constexpr std::chrono::milliseconds kQuiet{600};

class ConditionsWin32Test : public ::testing::Test {
protected:
    void* Dialog() const { return backend.NativeWindowOf(scene.dlg); }
    void* Control(int id) const { return NativeUser::Control(Dialog(), id); }

    // F12 once the dialog is on the screen with the keyboard in the start month.
    test::UserSteps& PressF12() {
        return user.When(
            "start month with the keyboard",
            [&] { return NativeUser::HasKeyboard(Control(IDC_START_MONTH)); },
            [] { NativeUser::SendKey(VK_F12); });
    }

    test::ConditionsScene scene;
    Win32Backend backend;
    NativeUser user{[this] { return Dialog(); }, [this] { scene.dlg.EndDialog(-1); }};
};

// F12 acts once: one overwrite question, and はい clicked ends the dialog with Execute.
TEST_F(ConditionsWin32Test, F12AsksOnceAndYesExecutes) {
    PressF12().When(
        "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
        [&] { NativeUser::SendClick(NativeUser::Control(user.ReadyBox(), IDYES)); });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_EXECUTE);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_THAT(user.BoxesSeen(), ElementsAre(t::kOverwrite.Utf8()));
    EXPECT_EQ(scene.dlg.m_strOutputPath, scene.reportWindowsPath);
}

// いいえ chosen with the keyboard keeps the existing file: the question is not asked again and the
// keyboard goes back to the path. Esc then stops the run after its message.
TEST_F(ConditionsWin32Test, NoToTheOverwriteQuestionKeepsTheFile) {
    test::WriteFileBytes(scene.reportFile, "the report of last year");
    PressF12()
        .When(
            "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
            [] { NativeUser::SendKey(VK_TAB); })
        .When(
            "いいえ with the keyboard",
            [&] {
                void* box = user.ReadyBox();
                return box && NativeUser::HasKeyboard(NativeUser::Control(box, IDNO));
            },
            [] { NativeUser::SendKey(VK_RETURN); })
        .When(
            "the path with the keyboard",
            [&] { return !user.ShownBox() && NativeUser::HasKeyboard(Control(IDC_OUTPUT_PATH)); },
            [] {})
        .After(kQuiet, "a moment later", [] { NativeUser::SendKey(VK_ESCAPE); })
        .When(
            "the stop message", [&] { return user.ReadyBox() != nullptr; },
            [] { NativeUser::SendKey(VK_RETURN); });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_THAT(user.BoxesSeen(), ElementsAre(t::kOverwrite.Utf8(), t::kStopped.Utf8()));
    EXPECT_EQ(test::ReadFileBytes(scene.reportFile), "the report of last year");
}

// Template 130 on the screen in the face that stands for the template's: 281 x 167 units of that
// face's own metrics, every character of the caption and the labels drawn from it, and every label
// whole within its control.
TEST_F(ConditionsWin32Test, TemplateInItsFontWithEveryLabelWhole) {
    user.When(
        "the dialog on the screen", [&] { return NativeUser::IsShown(Dialog()); },
        [&] {
            const test::NativeFont font = test::FontOf(Dialog());
            EXPECT_THAT(font.face,
                        AnyOf(progress_texts::kDialogFont.Utf8(), "IPA Pゴシック", "IPAPGothic"));
            const test::NativeSize client = test::ClientSizeOf(Dialog());
            EXPECT_EQ(client, test::PixelsOf(font, 281, 167));
            std::printf("dialog: %d x %d pixels, base units %d x %d of %s\n", client.cx, client.cy,
                        font.baseX, font.baseY, font.face.c_str());
            EXPECT_EQ(NativeUser::Text(Dialog()), t::kDialogCaption.Utf8());
            EXPECT_EQ(test::MissingGlyphs(Dialog(), t::kDialogCaption.Utf8()), "");

            const auto& model = scene.dlg.GetControls();
            const std::vector<test::NativeControlText> controls = test::ControlTextsOf(Dialog());
            ASSERT_EQ(controls.size(), model.size());
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const test::NativeControlText& c = controls[i];
                const ControlKind kind = model[i]->kind;
                if (kind == ControlKind::Edit) continue;
                EXPECT_EQ(c.missingGlyphs, "") << c.id << " " << c.text;
                // What the control draws beside its text: a radio button's round box.
                const int beside = kind == ControlKind::AutoRadioButton ? test::RadioBoxWidth() : 0;
                EXPECT_LE(c.extent.cx + beside, c.size.cx) << c.id << " " << c.text;
                EXPECT_LE(c.extent.cy, c.size.cy) << c.id << " " << c.text;
            }
            scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
        });
    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
}

}  // namespace
}  // namespace ferrolin
