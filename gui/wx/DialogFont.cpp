#include "gui/wx/DialogFont.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/fontenum.h>

namespace ferrolin {

namespace {

// The faces that stand for the templates' "ＭＳ Ｐゴシック", nearest first: the proportional IPA
// Gothic (which the bootstrap installs) has the same metrics model; fixed-pitch faces come after
// the proportional ones. A face is named as fontconfig lists it for the locale (its Japanese name
// under ja_JP), so each is known by all its names. Naming the face, rather than leaving the
// choice to the locale's default, keeps the dialog units and the drawn text in one font.
struct Face {
    const char* names[2];
};
constexpr Face kStandInFaces[] = {
    {{"IPAPGothic", "IPA Pゴシック"}},  {{"IPAGothic", "IPAゴシック"}},
    {{"VL PGothic", "VL Pゴシック"}},   {{"VL Gothic", "VL ゴシック"}},
    {{"Noto Sans CJK JP", nullptr}},    {{"TakaoPGothic", "Takao Pゴシック"}},
    {{"TakaoGothic", "Takaoゴシック"}},
};

wxString InstalledFace() {
    for (const Face& face : kStandInFaces) {
        for (const char* name : face.names) {
            if (name && wxFontEnumerator::IsValidFacename(wxString::FromUTF8(name)))
                return wxString::FromUTF8(name);
        }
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
