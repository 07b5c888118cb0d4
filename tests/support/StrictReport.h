#pragma once
// The check every report a test writes must pass: tests/support/check-report reads it as the
// target's importer does (code page 932 with Windows' table, then a strict XML parser).

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace ferrolin::test {

// Success when the file passes; otherwise the checker's lines say where and why.
::testing::AssertionResult IsStrictReportFile(const std::filesystem::path& file);
// The same for report bytes held in memory.
::testing::AssertionResult IsStrictReport(std::string_view bytes);

}  // namespace ferrolin::test
