/*
 * Measures a system dialog with GDI and user32 calls and returns the results in plain types. Each
 * font measurement goes through a FontContext, which selects the window's WM_GETFONT font into a
 * screen device context and restores it afterwards; FontOf, MissingGlyphs and ControlTextsOf each
 * build one for every window they measure. ControlTextsOf strips access markers before measuring,
 * so the extent and the missing glyphs describe what the control draws, while the reported text
 * keeps the markers.
 */
#include "tests/gui/win32/support/NativeLook.h"

#include <windows.h>

#include "platform/win32/WideText.h"

namespace ferrolin::test {

namespace {

HWND Hwnd(void* window) { return static_cast<HWND>(window); }

std::wstring WindowText(HWND window) {
    // The extra unit is room for the terminator GetWindowTextW writes; the resize then keeps only
    // the characters actually copied.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        ::GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The text a control draws: "&&" is one ampersand, a single & marks the next character.
std::wstring WithoutAccessMarker(const std::wstring& text) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone trailing & has no next character, so it is kept as drawn: "Save &As" gives "Save
        // As", "A && B" gives "A & B".
        if (text[i] == L'&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// A screen context with the window's own font selected, released with it.
class FontContext {
public:
    // The screen's DC stands in for the window's own; only the selected font matters for measuring
    // text.
    explicit FontContext(HWND window)
        : m_dc(::GetDC(nullptr)),
          m_old(::SelectObject(
              m_dc, reinterpret_cast<HFONT>(::SendMessageW(window, WM_GETFONT, 0, 0)))) {}
    // The previous object is selected back before the DC is released, so the font is never left
    // selected into the shared screen DC.
    ~FontContext() {
        ::SelectObject(m_dc, m_old);
        ::ReleaseDC(nullptr, m_dc);
    }
    FontContext(const FontContext&) = delete;
    FontContext& operator=(const FontContext&) = delete;
    HDC Get() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

std::string MissingIn(HDC dc, const std::wstring& text) {
    std::vector<WORD> glyphs(text.size());
    ::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                       GGI_MARK_NONEXISTING_GLYPHS);
    std::wstring missing;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With GGI_MARK_NONEXISTING_GLYPHS, a character the font lacks gets the index 0xFFFF
        // instead of the default glyph.
        if (glyphs[i] == 0xFFFF) missing += text[i];
    }
    // A failed conversion reports "?", so the result is never empty when some glyphs are missing.
    return Utf8FromWide(missing).value_or("?");
}

}  // namespace

NativeSize ClientSizeOf(void* window) {
    RECT rect{};
    ::GetClientRect(Hwnd(window), &rect);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

NativeFont FontOf(void* window) {
    FontContext dc(Hwnd(window));
    wchar_t face[LF_FACESIZE] = {};
    ::GetTextFaceW(dc.Get(), LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    ::GetTextMetricsW(dc.Get(), &metrics);
    const wchar_t letters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE size{};
    ::GetTextExtentPoint32W(dc.Get(), letters, 52, &size);
    // Width of the 52 letters divided by 26, then halved with rounding: 312 pixels gives 312/26 =
    // 12, and (12+1)/2 = 6, the average letter width.
    return {Utf8FromWide(face).value_or(""), (size.cx / 26 + 1) / 2,
            static_cast<int>(metrics.tmHeight)};
}

NativeSize PixelsOf(const NativeFont& font, int cx, int cy) {
    // Horizontal units are quarters and vertical units eighths of the base units: 50 by 14 units
    // with bases 6 and 13 give 300/4 = 75 and 182/8 = 22.75, rounded to 23.
    return {::MulDiv(cx, font.baseX, 4), ::MulDiv(cy, font.baseY, 8)};
}

std::string MissingGlyphs(void* window, const std::string& text) {
    FontContext dc(Hwnd(window));
    return MissingIn(dc.Get(), WideFromUtf8(text).value_or(L""));
}

std::vector<NativeControlText> ControlTextsOf(void* dialog) {
    std::vector<NativeControlText> controls;
    // GW_CHILD and then GW_HWNDNEXT walk the children in z-order, which is the dialog's tab and
    // creation order.
    for (HWND child = ::GetWindow(Hwnd(dialog), GW_CHILD); child;
         child = ::GetWindow(child, GW_HWNDNEXT)) {
        NativeControlText control;
        control.id = ::GetDlgCtrlID(child);
        wchar_t name[64] = {};
        ::GetClassNameW(child, name, 64);
        control.className = Utf8FromWide(name).value_or("");
        const std::wstring text = WindowText(child);
        control.text = Utf8FromWide(text).value_or("");
        RECT rect{};
        ::GetWindowRect(child, &rect);
        control.size = {rect.right - rect.left, rect.bottom - rect.top};
        // Each control is measured in its own font; the context is released at the end of each
        // pass.
        FontContext dc(child);
        const std::wstring shown = WithoutAccessMarker(text);
        SIZE extent{};
        ::GetTextExtentPoint32W(dc.Get(), shown.c_str(), static_cast<int>(shown.size()), &extent);
        control.extent = {extent.cx, extent.cy};
        control.missingGlyphs = MissingIn(dc.Get(), shown);
        controls.push_back(control);
    }
    return controls;
}

int RadioBoxWidth() { return ::GetSystemMetrics(SM_CXMENUCHECK); }

}  // namespace ferrolin::test
