#include "report/NameRemovalTable.h"

#include "platform/text/FixedText.h"

namespace ferrolin {
namespace {

// The last one is the manufacturing mark with single-byte parentheses.
constexpr std::array<FixedText, 11> kRemovedTexts = {
    FixedText{" "},  FixedText{"　"}, FixedText{"【"},   FixedText{"】"},
    FixedText{"《"}, FixedText{"》"}, FixedText{"（"},   FixedText{"）"},
    FixedText{"［"}, FixedText{"］"}, FixedText{"(製)"},
};

}  // namespace

// Converted once: the label walk tries these at many bytes of every name.
const std::array<std::string_view, 11>& NameRemovalTable() {
    static const std::array<std::string_view, 11> table = [] {
        std::array<std::string_view, 11> bytes;
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = kRemovedTexts[i].Cp932();
        return bytes;
    }();
    return table;
}

}  // namespace ferrolin
