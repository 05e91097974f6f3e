#include "TindrelCore/scan/CandidateInspector.h"

#include <gtest/gtest.h>

using namespace tindrel;

// Past its budget the inspector keeps verdicts, not chains, and decodes a chain again when it is
// asked for: the answers and chains are those of an inspector that kept everything.
TEST(CandidateInspector, GivesTheSameChainsWhetherItKeptThemOrNot) {
    const ChainEngine engine{defaultDetectors(), 0.5, 12};
    const std::vector<std::string_view> batches[] = {
        {"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U",
         "1700000000", "plain words", "{\"a\":1}"},
        {"1700000000", "[1]", "nothing here", "1700000001",
         "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U"},
    };
    CandidateInspector keepsAll(engine);
    CandidateInspector keepsNone(engine, CandidateInspector::Threads::perCore, 0);
    CandidateInspector keepsSome(engine, CandidateInspector::Threads::caller, 1500);
    for (const auto& texts : batches) {
        std::vector<std::optional<std::size_t>> expected = keepsAll.inspect(texts);
        ASSERT_EQ(keepsNone.inspect(texts), expected);
        ASSERT_EQ(keepsSome.inspect(texts), expected);
    }
    ASSERT_GE(keepsAll.chainCount(), 4u);
    for (std::size_t i = 0; i < keepsAll.chainCount(); ++i) {
        DecodeChain chain = keepsAll.chain(i);
        EXPECT_TRUE(chain.isRecognized()) << i;
        EXPECT_EQ(keepsNone.chain(i), chain) << i;
        EXPECT_EQ(keepsSome.release(i), chain) << i;
        EXPECT_EQ(keepsNone.release(i), chain) << i;
    }
}
