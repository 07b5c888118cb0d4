// Windows' named pipes live in a namespace of their own, never in a folder.

#include "tests/app/Fifo.h"

#include <gtest/gtest.h>

namespace ferrolin::test {

bool FifosInFolders() { return false; }

void MakeFifo(const std::filesystem::path&) { FAIL() << "no FIFO in a Windows folder"; }

}  // namespace ferrolin::test
