#include "gui/win32/DialogTemplateBytes.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace ferrolin {

namespace {

using Kind = NativeControlSpec::Kind;

class Writer {
public:
    void Word(std::uint32_t value) { m_words.push_back(static_cast<std::uint16_t>(value)); }
    void DoubleWord(std::uint32_t value) {
        Word(value & 0xFFFF);
        Word(value >> 16);
    }
    void Text(const std::wstring& text) {
        for (wchar_t c : text) Word(static_cast<std::uint16_t>(c));
        Word(0);
    }
    void AlignToDoubleWord() {
        if (m_words.size() % 2) Word(0);
    }
    std::vector<std::uint16_t> Take() { return std::move(m_words); }

private:
    std::vector<std::uint16_t> m_words;
};

DWORD DialogStyle(const NativeDialogSpec& spec) {
    // Centred on the screen's work area, as the system centres a dialog that has no place of its
    // own; the font is the template's.
    DWORD style = WS_POPUP | DS_SETFONT | DS_MODALFRAME | DS_CENTER;
    if (spec.captionBar) style |= WS_CAPTION;
    if (spec.systemMenu) style |= WS_SYSMENU;
    return style;
}

DWORD ControlStyle(const NativeControlSpec& c) {
    DWORD style = WS_CHILD;
    if (c.visible) style |= WS_VISIBLE;
    if (!c.enabled) style |= WS_DISABLED;
    if (c.tabStop) style |= WS_TABSTOP;
    if (c.group) style |= WS_GROUP;
    if (c.border) style |= WS_BORDER;
    switch (c.kind) {
        case Kind::Static:
            style |= c.alignRight ? SS_RIGHT : SS_LEFT;
            if (c.centreVertically) style |= SS_CENTERIMAGE;
            break;
        case Kind::Edit:
            style |= c.alignRight ? ES_RIGHT : ES_LEFT;
            if (c.digitsOnly) style |= ES_NUMBER;
            if (c.autoScroll) style |= ES_AUTOHSCROLL;
            break;
        case Kind::PushButton:
            style |= c.defaultButton ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
            break;
        case Kind::AutoRadioButton:
            style |= BS_AUTORADIOBUTTON;
            break;
        case Kind::GroupBox:
            style |= BS_GROUPBOX;
            break;
        case Kind::ProgressBar:
            if (c.smooth) style |= PBS_SMOOTH;
            break;
    }
    return style;
}

DWORD ControlExStyle(const NativeControlSpec& c) {
    DWORD style = 0;
    if (c.staticEdge) style |= WS_EX_STATICEDGE;
    if (c.clientEdge) style |= WS_EX_CLIENTEDGE;
    return style;
}

// The predefined classes by their atoms; the progress bar by its class name.
void ControlClass(Writer& out, Kind kind) {
    switch (kind) {
        case Kind::Static:
            out.Word(0xFFFF);
            out.Word(0x0082);
            return;
        case Kind::Edit:
            out.Word(0xFFFF);
            out.Word(0x0081);
            return;
        case Kind::PushButton:
        case Kind::AutoRadioButton:
        case Kind::GroupBox:
            out.Word(0xFFFF);
            out.Word(0x0080);
            return;
        case Kind::ProgressBar:
            out.Text(PROGRESS_CLASSW);
            return;
    }
}

}  // namespace

std::vector<std::uint16_t> DialogTemplateBytes(const NativeDialogSpec& spec) {
    Writer out;
    out.Word(1);        // version of the extended template
    out.Word(0xFFFF);   // its signature
    out.DoubleWord(0);  // help id
    out.DoubleWord(spec.topMost ? WS_EX_TOPMOST : 0);
    out.DoubleWord(DialogStyle(spec));
    out.Word(static_cast<std::uint32_t>(spec.controls.size()));
    for (int value : {0, 0, spec.cx, spec.cy}) out.Word(static_cast<std::uint32_t>(value));
    out.Word(0);  // no menu
    out.Word(0);  // the dialog class
    out.Text(spec.caption);
    out.Word(static_cast<std::uint32_t>(spec.fontPoints));
    out.Word(FW_NORMAL);
    // Not italic; the Japanese character set, so that a machine without the named face still
    // gets a face that has the labels' characters.
    out.Word(static_cast<std::uint32_t>(SHIFTJIS_CHARSET) << 8);
    out.Text(spec.fontName);

    for (const NativeControlSpec& c : spec.controls) {
        out.AlignToDoubleWord();
        out.DoubleWord(0);  // help id
        out.DoubleWord(ControlExStyle(c));
        out.DoubleWord(ControlStyle(c));
        for (int value : {c.x, c.y, c.cx, c.cy}) out.Word(static_cast<std::uint32_t>(value));
        out.DoubleWord(static_cast<std::uint32_t>(c.id));
        ControlClass(out, c.kind);
        out.Text(c.text);
        out.Word(0);  // no creation data
    }
    return out.Take();
}

}  // namespace ferrolin
