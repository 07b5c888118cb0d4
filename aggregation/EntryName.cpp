#include "aggregation/EntryName.h"

#include <cstring>
#include <string>
#include <string_view>

#include "platform/text/Cp932.h"

namespace ferrolin {

void CopyEntryName(char* dest, const char* source, std::size_t sourceSize) {
    std::memset(dest, 0, kEntryNameBytes + 1);
    const std::string kept =
        CutToWholeChars(std::string_view(source, strnlen(source, sourceSize)), kEntryNameBytes);
    std::memcpy(dest, kept.data(), kept.size());
}

}  // namespace ferrolin
