// The conditions dialog on the desktop, driven through the X server as a user would drive it:
// typing, Enter, F12, Esc, and the answers to message boxes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <chrono>
#include <filesystem>

#include "gui/wx/WxBackend.h"
#include "gui/wx/WxDialogWindow.h"
#include "gui/wx/WxText.h"
#include "tests/gui/support/ConditionsScene.h"
#include "tests/gui/wx/support/DesktopUser.h"
#include "ui/UiTexts.h"

namespace ferrolin {
namespace {

using test::DesktopUser;
using ::testing::ElementsAre;
namespace t = ui_texts;

wxString Wx(const FixedText& text) { return wxString::FromUTF8(text.Utf8()); }

// Long enough for a box that a key would bring back to be on the screen.
constexpr std::chrono::milliseconds kQuiet{600};

class ConditionsDesktopTest : public ::testing::Test {
protected:
    explicit ConditionsDesktopTest(const std::string& rememberedPath = {})
        : scene(rememberedPath) {}

    WxDialogWindow* Window() const { return backend.WindowOf(scene.dlg); }
    wxWindow* Control(int id) const { return Window() ? Window()->ControlOf(id) : nullptr; }
    wxString Shown(int id) const {
        auto* edit = dynamic_cast<wxTextCtrl*>(Control(id));
        return edit ? edit->GetValue() : wxString();
    }
    // The keyboard is in the control, for the toolkit and for the model alike.
    bool HasFocus(int id) const {
        const WindowState* focus = scene.dlg.GetFocusState();
        return Control(id) && wxWindow::FindFocus() == Control(id) && focus && focus->id == id;
    }
    // Waits for the dialog on the screen and points at it, so that keys go to it.
    void OpenOnScreen() {
        user.When(
            "the dialog on the screen", [this] { return Window() && Window()->IsShownOnScreen(); },
            [this] { DesktopUser::PointAt(Window()); });
    }

    // F12 once the dialog is on the screen with the start month focused.
    test::UserSteps& PressF12() {
        OpenOnScreen();
        return user.When(
            "start month focused", [&] { return HasFocus(IDC_START_MONTH); },
            [] { DesktopUser::PressKey(WXK_F12); });
    }
    // The dialog back with the focus on the path and no box coming back for a while; then Esc and
    // its stop message answered with Enter.
    void BackOnThePathThenStop() {
        user.When(
                "the path edit focused",
                [&] { return !DesktopUser::ShownMessageBox() && HasFocus(IDC_OUTPUT_PATH); }, [] {})
            .After(kQuiet, "a moment later", [] { DesktopUser::PressKey(WXK_ESCAPE); })
            .When(
                "the stop message", [&] { return user.ReadyBox() != nullptr; },
                [] { DesktopUser::PressKey(WXK_RETURN); });
    }

    test::ConditionsScene scene;
    WxBackend backend;
    DesktopUser user{[this] { scene.dlg.EndDialog(-1); }};
};

// The remembered path holds a character that Execute's path check refuses.
class RefusedPathDesktopTest : public ConditionsDesktopTest {
protected:
    RefusedPathDesktopTest() : ConditionsDesktopTest("C:\\out\\*.xml") {}
};

TEST_F(ConditionsDesktopTest, TypedMonthsEnterAndF12EndInExecuteAfterTheOverwriteQuestion) {
    wxString question, yesLabel, noLabel;
    OpenOnScreen();
    user.When(
            "start month focused", [&] { return HasFocus(IDC_START_MONTH); },
            [] { DesktopUser::TypeText("5"); })
        .When(
            "start month typed", [&] { return Shown(IDC_START_MONTH) == "5"; },
            [] { DesktopUser::PressKey(WXK_RETURN); })
        .When(
            "end month focused", [&] { return HasFocus(IDC_END_MONTH); },
            [] { DesktopUser::TypeText("9"); })
        .When(
            "end month typed", [&] { return Shown(IDC_END_MONTH) == "9"; },
            [] { DesktopUser::PressKey(WXK_RETURN); })
        .When(
            "path focused", [&] { return HasFocus(IDC_OUTPUT_PATH); },
            [] { DesktopUser::PressKey(WXK_RETURN); })
        .When(
            "browse focused", [&] { return HasFocus(IDC_BROWSE); },
            [] { DesktopUser::PressKey(WXK_F12); })
        .When(
            "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                WxMessageBox* box = user.ReadyBox();
                question = DesktopUser::MessageOf(box);
                yesLabel = DesktopUser::ButtonOf(box, wxID_YES)->GetLabel();
                noLabel = DesktopUser::ButtonOf(box, wxID_NO)->GetLabel();
                DesktopUser::Click(DesktopUser::ButtonOf(box, wxID_YES));
            });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_EXECUTE);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(question, Wx(t::kOverwrite));
    EXPECT_EQ(yesLabel, wxString::FromUTF8("はい"));
    EXPECT_EQ(noLabel, wxString::FromUTF8("いいえ"));
    EXPECT_EQ(scene.dlg.m_strStartMonth, "5");
    EXPECT_EQ(scene.dlg.m_strEndMonth, "9");
    EXPECT_EQ(scene.dlg.m_strOutputPath, scene.reportWindowsPath);
    EXPECT_EQ(scene.dlg.m_equityKind, kShareholdersEquity);
}

// The month edits take two digits at most and digits only; a refused keystroke leaves the text
// (and its selection) as it was, on the screen and in the model. Esc then stops the run after its
// message.
TEST_F(ConditionsDesktopTest, MonthEditsRefuseOtherKeysAndEscStops) {
    wxString shownAfterLetter, shownAfterDigits, stopMessage;
    std::string modelAfterLetter, modelAfterDigits;
    const auto startMonth = [&] { return scene.dlg.FindControl(IDC_START_MONTH)->text; };
    OpenOnScreen();
    // The remembered "4" is selected: the refused "x" leaves it as it was.
    user.When(
            "start month focused", [&] { return HasFocus(IDC_START_MONTH); },
            [] {
                DesktopUser::TypeText("x");
                DesktopUser::PressKey(WXK_TAB);  // arrives after the typed key
            })
        .When(
            "end month focused", [&] { return HasFocus(IDC_END_MONTH); },
            [&] {
                shownAfterLetter = Shown(IDC_START_MONTH);
                modelAfterLetter = startMonth();
                DesktopUser::PressKey(WXK_TAB, wxMOD_SHIFT);
            })
        // Back with all selected: "4" and "2" are taken, "5" would pass the limit.
        .When(
            "start month focused again", [&] { return HasFocus(IDC_START_MONTH); },
            [] {
                DesktopUser::TypeText("425");
                DesktopUser::PressKey(WXK_TAB);
            })
        .When(
            "end month focused again", [&] { return HasFocus(IDC_END_MONTH); },
            [&] {
                shownAfterDigits = Shown(IDC_START_MONTH);
                modelAfterDigits = startMonth();
                DesktopUser::PressKey(WXK_ESCAPE);
            })
        .When(
            "the stop message", [&] { return user.ReadyBox() != nullptr; },
            [&] {
                WxMessageBox* box = user.ReadyBox();
                stopMessage = DesktopUser::MessageOf(box);
                EXPECT_EQ(DesktopUser::ButtonOf(box, wxID_NO), nullptr);
                DesktopUser::Click(DesktopUser::ButtonOf(box, wxID_OK));
            });

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_EQ(shownAfterLetter, "4");
    EXPECT_EQ(modelAfterLetter, "4");
    EXPECT_EQ(shownAfterDigits, "42");
    EXPECT_EQ(modelAfterDigits, "42");
    EXPECT_EQ(stopMessage, Wx(t::kStopped));
}

// F12 acts once: the refusal's message, answered with Enter, does not come back, and the focus is
// where the check puts it. Esc then stops the run after its own message.
TEST_F(RefusedPathDesktopTest, F12OnARefusedPathShowsItsMessageOnce) {
    PressF12().When(
        "the path message", [&] { return user.ReadyBox() != nullptr; },
        [] { DesktopUser::PressKey(WXK_RETURN); });
    BackOnThePathThenStop();

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_THAT(user.BoxesSeen(), ElementsAre(t::kBadPathText.Utf8(), t::kStopped.Utf8()));
}

// いいえ chosen with the keyboard keeps the existing file: the question is not asked again (where
// Enter would answer はい), and the focus goes back to the path.
TEST_F(ConditionsDesktopTest, NoToTheOverwriteQuestionByKeyboardIsFinal) {
    test::WriteFileBytes(scene.reportFile, "the report of last year");
    const auto writtenAt = std::filesystem::last_write_time(scene.reportFile);
    PressF12()
        .When(
            "the overwrite question", [&] { return user.ReadyBox() != nullptr; },
            [] { DesktopUser::PressKey(WXK_TAB); })
        .When(
            "いいえ focused",
            [&] {
                WxMessageBox* box = user.ReadyBox();
                return box && wxWindow::FindFocus() == DesktopUser::ButtonOf(box, wxID_NO);
            },
            [] { DesktopUser::PressKey(WXK_RETURN); });
    BackOnThePathThenStop();

    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
    EXPECT_THAT(user.BoxesSeen(), ElementsAre(t::kOverwrite.Utf8(), t::kStopped.Utf8()));
    EXPECT_EQ(test::ReadFileBytes(scene.reportFile), "the report of last year");
    EXPECT_EQ(std::filesystem::last_write_time(scene.reportFile), writtenAt);
}

// Template 130 on the screen: every control where its dialog units put it, no default button, the
// radio buttons one group.
TEST_F(ConditionsDesktopTest, TemplateLaysOutInDialogUnits) {
    OpenOnScreen();
    user.When(
        "the dialog on the screen", [] { return true; },
        [&] {
            WxDialogWindow* window = Window();
            EXPECT_EQ(window->GetTitle(), Wx(t::kDialogCaption));
            EXPECT_EQ(window->GetClientSize(), wxSize(MulDiv(281, window->BaseUnits().cx, 4),
                                                      MulDiv(167, window->BaseUnits().cy, 8)));
            for (const auto& state : scene.dlg.GetControls()) {
                const ControlTemplate& ct = *state->controlTemplate;
                wxWindow* control = window->ControlOf(*state);
                ASSERT_NE(control, nullptr);
                const PixelRect r = MapDialogRect(window->BaseUnits(), ct.x, ct.y, ct.cx, ct.cy);
                if (ct.kind == ControlKind::Static) {
                    // Vertically centred in its box.
                    EXPECT_EQ(control->GetPosition().x, r.x) << ct.id;
                    EXPECT_GE(control->GetPosition().y, r.y) << ct.id;
                    EXPECT_LE(control->GetRect().GetBottom(), r.y + r.height) << ct.id;
                } else {
                    EXPECT_EQ(control->GetRect(), wxRect(r.x, r.y, r.width, r.height)) << ct.id;
                }
            }
            EXPECT_EQ(window->GetDefaultItem(), nullptr);
            EXPECT_TRUE(window->ControlOf(IDC_SHAREHOLDERS)->HasFlag(wxRB_GROUP));
            EXPECT_FALSE(window->ControlOf(IDC_MEMBERS)->HasFlag(wxRB_GROUP));
            EXPECT_TRUE(
                static_cast<wxRadioButton*>(window->ControlOf(IDC_SHAREHOLDERS))->GetValue());
            EXPECT_EQ(Shown(IDC_OUTPUT_PATH), ToWxText(scene.reportWindowsPath));
            scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
        });
    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
}

// The users' locale must not change the dialog: under C.UTF-8 and ja_JP.UTF-8 alike it is drawn
// in the one face that stands for the template's, measures 281 x 167 units of that face, and
// every label fits its rectangle whole (no wrapped or clipped access key, no last character lost).
TEST_F(ConditionsDesktopTest, EveryLabelFitsTheSameDialogInEveryLocale) {
    OpenOnScreen();
    user.When(
        "the dialog on the screen", [] { return true; },
        [&] {
            WxDialogWindow* window = Window();
            const wxString face = window->GetFont().GetFaceName();
            EXPECT_TRUE(face == "IPAPGothic" || face == wxString::FromUTF8("IPA Pゴシック"))
                << face;
            // IPA P Gothic 9 pt at 96 dpi: 7 x 13 pixels to the base unit, as the face measures
            // under C.UTF-8 (492 px wide, the width the dialog had there before the face was
            // named); the ja_JP run is held to the same figures.
            EXPECT_EQ(window->BaseUnits().cx, 7);
            EXPECT_EQ(window->BaseUnits().cy, 13);
            EXPECT_EQ(window->GetClientSize(), wxSize(492, 271));
            for (const auto& state : scene.dlg.GetControls()) {
                const ControlKind kind = state->kind;
                if (kind == ControlKind::Edit) continue;
                wxWindow* control = window->ControlOf(*state);
                ASSERT_NE(control, nullptr);
                EXPECT_EQ(control->GetFont().GetFaceName(), face) << state->id;
                // What GTK adds beside the text: a button's padding and frame, a radio button's
                // indicator, a group box's frame.
                const int beside = kind == ControlKind::PushButton        ? 8
                                   : kind == ControlKind::AutoRadioButton ? 24
                                   : kind == ControlKind::GroupBox        ? 16
                                                                          : 0;
                const wxString label = wxControl::RemoveMnemonics(control->GetLabel());
                const wxSize text = control->GetTextExtent(label);
                const wxSize box = control->GetSize();
                EXPECT_LE(text.x + beside, box.x) << state->id << " " << label << " in " << box.x;
                EXPECT_LE(text.y, box.y) << state->id;
            }
            scene.dlg.EndDialog(IDC_CANCEL_BUTTON);
        });
    EXPECT_EQ(scene.dlg.DoModal(), IDC_CANCEL_BUTTON);
    EXPECT_TRUE(user.AllStepsDone());
}

}  // namespace
}  // namespace ferrolin
