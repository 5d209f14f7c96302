// The device identifier: a random UUID made once, kept in the data folder across restarts, and
// made again (not trusted) when the file holds something else.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/Files.h"
#include "services/cloud/DeviceIdentifier.h"
#include "tests/support/EngineTest.h"

namespace {

using game::DeviceIdentifier;

// Checks the identifier through both its places, the copy held in memory and the file in the data
// folder. A restart or a reset drops the first, so the next call has to go by the file, or write a
// new one when its content is no UUID.
class DeviceIdentifierTest : public testing_support::EngineTest {};

TEST_F(DeviceIdentifierTest, ARandomUuidIsMadeOnFirstUseAndKeptAcrossRestarts) {
    const std::string first = DeviceIdentifier::Get();
    ASSERT_TRUE(DeviceIdentifier::LooksLikeUuid(first)) << first;
    // Eight digits, a dash, four digits and another dash fill positions 0 to 13, so position 14
    // holds the version digit.
    EXPECT_EQ(first[14], '4') << "a version-4 (random) identifier";
    EXPECT_NE(first, DeviceIdentifier::NewUuid());
    Restart();
    EXPECT_EQ(DeviceIdentifier::Get(), first);
    auto kept = engine::Files::ReadAll(dataDir / DeviceIdentifier::kFileName);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(*kept, first + "\n");
    EXPECT_FALSE(logs->Contains(first)) << "never logged";
}

TEST_F(DeviceIdentifierTest, AFileThatIsNoIdentifierGetsANewOne) {
    // The last one has the right length, 36 characters, but no dashes, so length alone is not
    // enough.
    for (const char* broken : {"", "not-an-id", "0123456789abcdef0123456789abcdef0123"}) {
        SCOPED_TRACE(broken);
        std::ofstream(dataDir / DeviceIdentifier::kFileName) << broken;
        DeviceIdentifier::Reset();
        const std::string made = DeviceIdentifier::Get();
        EXPECT_TRUE(DeviceIdentifier::LooksLikeUuid(made));
        // Without this second reset the value could come from memory and would not prove that the
        // file was rewritten.
        DeviceIdentifier::Reset();
        EXPECT_EQ(DeviceIdentifier::Get(), made) << "and keeps it";
    }
}

}  // namespace
