/*
 * The POSIX side of Fifo.h: folders hold FIFOs, and mkfifo makes them owner read-write.
 */
#include "tests/app/Fifo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace ferrolin::test {

bool FifosInFolders() { return true; }

void MakeFifo(const std::filesystem::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }

}  // namespace ferrolin::test
