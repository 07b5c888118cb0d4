/*
 * Copies a host name field into an entry's zero-filled name buffer.
 */
#include "aggregation/EntryName.h"

#include <cstring>
#include <string_view>

#include "platform/text/Cp932.h"

namespace ferrolin {

void CopyEntryName(char* dest, const char* source, std::size_t sourceSize) {
    // The fill covers the terminator byte too, so any copied prefix ends terminated.
    std::memset(dest, 0, kEntryNameBytes + 1);
    const std::string_view name(source, strnlen(source, sourceSize));
    std::memcpy(dest, name.data(), WholeCharsPrefix(name, kEntryNameBytes));
}

}  // namespace ferrolin
