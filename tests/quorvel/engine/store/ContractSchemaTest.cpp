// The store contract built into the engine and quorvel-host is the one text that fixtures, samples
// and outside harnesses write stores from.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "quorvel/engine/store/StoreContract.h"
#include "tests/support/TempFolder.h"

namespace quorvel {
namespace {

using ferrolin::test::ReadFileBytes;

// Byte for byte: a lost carriage return, a leading newline or a cut end is a different contract to
// a harness that compares texts.
void ExpectBuiltInSchemaIs(const std::filesystem::path& file) {
    const std::string expected = ReadFileBytes(file);
    ASSERT_FALSE(expected.empty()) << file;
    EXPECT_EQ(std::string(ContractSchemaSql()), expected) << file;
}

TEST(ContractSchema, IsTheRepositorysStoreFileAsBuilt) {
    ExpectBuiltInSchemaIs(QUORVEL_CONTRACT_SQL);
}

TEST(ContractSchema, IsTheSharedContractBesideTheRepository) {
    const std::filesystem::path shared = QUORVEL_SHARED_CONTRACT_SQL;
    if (!std::filesystem::exists(shared)) {
        GTEST_SKIP() << "no shared contract at " << shared.lexically_normal()
                     << " (CI keeps it beside the clone; a lone clone has only its own copy)";
    }
    ExpectBuiltInSchemaIs(shared);
}

}  // namespace
}  // namespace quorvel
