#include "gui/wx/DialogFont.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>

namespace ferrolin {

namespace {

// The faces that stand for the templates' "ＭＳ Ｐゴシック", nearest first: the proportional IPA
// Gothic (which the bootstrap installs) has the same metrics model; fixed-pitch faces come after
// the proportional ones. fontconfig lists a face under the name of the locale (its Japanese name
// under ja_JP), so each face is here under all its names. Naming the face, rather than leaving
// the choice to the locale's default, keeps the dialog units and the drawn text in one font.
constexpr const char* kStandInFaces[] = {
    "IPAPGothic",       "IPA Pゴシック",    // proportional
    "IPAGothic",        "IPAゴシック",      // fixed pitch
    "VL PGothic",       "VL Pゴシック",     // proportional
    "VL Gothic",        "VL ゴシック",      // fixed pitch
    "Noto Sans CJK JP",                     // proportional
    "TakaoPGothic",     "Takao Pゴシック",  // proportional
    "TakaoGothic",      "Takaoゴシック",    // fixed pitch
};

wxString InstalledFace() {
    for (const char* name : kStandInFaces) {
        const wxString face = wxString::FromUTF8(name);
        if (wxFontEnumerator::IsValidFacename(face)) return face;
    }
    return {};
}

wxFont MakeFont(const wxString& face, int points) {
    wxFontInfo info(points > 0 ? points : 9);
    if (!face.empty()) info.FaceName(face);
    return wxFont(info);
}

}  // namespace

wxFont DialogFontOf(const DialogTemplate& dialogTemplate) {
    return MakeFont(InstalledFace(), dialogTemplate.fontPoints);
}

wxFont JapaneseUiFont(int points) { return MakeFont(InstalledFace(), points); }

DialogBaseUnits MeasureBaseUnits(const wxFont& font) {
    wxBitmap bitmap(8, 8);
    wxMemoryDC dc(bitmap);
    dc.SetFont(font);
    wxCoord width = 0, height = 0;
    dc.GetTextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", &width, &height);
    return BaseUnitsFromAlphabet(width, dc.GetCharHeight());
}

}  // namespace ferrolin
