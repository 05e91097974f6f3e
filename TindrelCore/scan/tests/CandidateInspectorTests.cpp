#include "TindrelCore/scan/CandidateInspector.h"
#include "TindrelCore/scan/tests/ScanTestEngines.h"

#include <atomic>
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

// A piece that is one huge candidate must not be decoded twice for want of budget: the first chain
// is kept whatever its size, the ones after it only within the budget.
TEST(CandidateInspector, KeepsTheFirstChainHoweverLargeAndDecodesLaterOnesAgain) {
    auto decodes = std::make_shared<std::atomic<int>>(0);
    DetectorList detectors{std::make_shared<scantest::FunctionDetector>(
        DetectionKind::hex, [decodes](std::string_view text) -> std::optional<DecodeResult> {
            ++*decodes;
            return DecodeResult{DetectionKind::hex, std::string(text), 0.9, "seen", {}, true};
        })};
    const ChainEngine engine{detectors, 0.5, 12};
    CandidateInspector inspector(engine, CandidateInspector::Threads::caller, 0);
    const std::string huge(1 << 16, 'a');
    ASSERT_EQ(inspector.inspect({huge, "second"}), (std::vector<std::optional<std::size_t>>{0, 1}));
    ASSERT_EQ(*decodes, 2);
    EXPECT_EQ(inspector.release(0).input, huge);
    EXPECT_EQ(*decodes, 2) << "the first chain was kept";
    EXPECT_EQ(inspector.release(1).input, "second");
    EXPECT_EQ(*decodes, 3) << "a chain past the budget is decoded again";
}
