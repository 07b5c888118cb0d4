#pragma once
// What a dialog of the system's looks like, measured with the system's own calls: its client size,
// the face and dialog base units of the font it draws in, and each control's text against that
// font (whether every character has a glyph, how wide the text is beside the control's width).
// The base units are computed here from the font's own metrics, as the dialog manager defines
// them, and never read back from the dialog (MapDialogRect), which would only repeat it.
//
// Plain C++ types only (a window is a void*, texts are UTF-8), as NativeUser.h.

#include <string>
#include <vector>

namespace ferrolin::test {

struct NativeSize {
    int cx = 0;
    int cy = 0;
    bool operator==(const NativeSize&) const = default;
};

struct NativeFont {
    std::string face;  // GetTextFaceW of the window's font (WM_GETFONT)
    // Dialog base units: the average width of the 52 Latin letters, and the height.
    int baseX = 0;
    int baseY = 0;
};

struct NativeControlText {
    int id = 0;
    std::string className;      // "Static", "Button", "Edit", ...
    std::string text;           // as shown, an access key's & marker included
    NativeSize size;            // of the window
    NativeSize extent;          // of the text in the control's font, without the & marker
    std::string missingGlyphs;  // the characters the control's font has no glyph for
};

NativeSize ClientSizeOf(void* window);
NativeFont FontOf(void* window);
// A size in dialog units in pixels of the font's base units, as the dialog manager converts it
// (MulDiv, rounding half away from zero).
NativeSize PixelsOf(const NativeFont& font, int cx, int cy);
// The characters of `text` (UTF-8) for which the window's font has no glyph.
std::string MissingGlyphs(void* window, const std::string& text);
// Every child window of the dialog, in its order.
std::vector<NativeControlText> ControlTextsOf(void* dialog);
// The room a radio button's round box takes beside its text.
int RadioBoxWidth();

}  // namespace ferrolin::test
