#pragma once
// A FIFO made where a file is expected, on the systems whose file system holds them.

#include <filesystem>

namespace ferrolin::test {

// True when the system's folders can hold a FIFO (Windows' cannot); MakeFifo makes one there.
bool FifosInFolders();
void MakeFifo(const std::filesystem::path& path);

}  // namespace ferrolin::test
