#pragma once
// The fixed texts of the report's file layer: the keys of the support information file, searched
// as their code page 932 bytes (the version key's katakana are half-width).

#include "platform/text/FixedText.h"

namespace ferrolin::xml_texts {

inline constexpr FixedText kProductNameKey{"[=製品名=]"};
inline constexpr FixedText kProductVersionKey{"[=製品ﾊﾞｰｼﾞｮﾝ=]"};

}  // namespace ferrolin::xml_texts
