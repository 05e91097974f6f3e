#include "TindrelCore/scan/CandidateInspector.h"
#include "TindrelCore/scan/tests/ScanTestEngines.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>

using namespace tindrel;

// Past its budget the inspector keeps verdicts, not chains, and decodes a chain again when it is
// asked for: the answers and chains are those of an inspector that kept everything. Chains handed
// out stay whole however many are asked for after them, and once their inspector is gone.
TEST(CandidateInspector, GivesTheSameChainsWhetherItKeptThemOrNot) {
    const ChainEngine engine{defaultDetectors(), 0.5, 12};
    std::vector<std::string> times;
    for (int i = 2; i < 30; ++i)
        times.push_back(std::to_string(1700000000 + i));
    const std::vector<std::string_view> batches[] = {
        {"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U",
         "1700000000", "plain words", "{\"a\":1}"},
        {"1700000000", "[1]", "nothing here", "1700000001",
         "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiIxMjM0NTY3ODkwIn0.dozjgNryP4J3jVmNHl0w5N_XgL0n3I9PlFUP0THsR8U"},
        {times.begin(), times.end()},
    };
    CandidateInspector keepsAll(engine);
    std::vector<std::shared_ptr<const DecodeChain>> fromNone, fromSome;
    {
        CandidateInspector keepsNone(engine, CandidateInspector::Threads::perCore, 0);
        CandidateInspector keepsSome(engine, CandidateInspector::Threads::caller, 1500);
        std::size_t chains = 0;
        for (const auto& texts : batches) {
            std::vector<std::optional<std::size_t>> expected = keepsAll.inspect(texts);
            ASSERT_EQ(keepsNone.inspect(texts), expected);
            ASSERT_EQ(keepsSome.inspect(texts), expected);
            for (const std::optional<std::size_t>& index : expected)
                chains = std::max(chains, index.value_or(0) + 1);
        }
        ASSERT_EQ(chains, 5 + times.size());
        for (std::size_t i = 0; i < chains; ++i) {
            fromNone.push_back(keepsNone.chain(i));
            fromSome.push_back(keepsSome.chain(i));
        }
    }
    for (std::size_t i = 0; i < fromNone.size(); ++i) {
        std::shared_ptr<const DecodeChain> chain = keepsAll.chain(i);
        EXPECT_TRUE(chain->isRecognized()) << i;
        EXPECT_EQ(*fromNone[i], *chain) << i;
        EXPECT_EQ(*fromSome[i], *chain) << i;
    }
    // The token and the JSON, which no detector tells at once, were decoded whole and kept.
    for (std::size_t i : {0, 2})
        EXPECT_EQ(keepsAll.chain(i), keepsAll.chain(i)) << i << ": a kept chain is shared, not copied";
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
    EXPECT_EQ(inspector.chain(0)->input, huge);
    EXPECT_EQ(*decodes, 2) << "the first chain was kept";
    EXPECT_EQ(inspector.chain(1)->input, "second");
    EXPECT_EQ(*decodes, 3) << "a chain past the budget is decoded again";
}

// Asked for verdicts only, the inspector stops at the first detector that answers a text and
// decodes no chain, yet gives the answers an inspector of chains gives, and a chain when asked.
TEST(CandidateInspector, WorksOutOnlyVerdictsWhenToldTo) {
    auto decodes = std::make_shared<std::atomic<int>>(0);
    auto scripted = [decodes](DetectionKind kind, std::string from, std::string to, bool terminal) {
        return std::make_shared<scantest::FunctionDetector>(
            kind, [=](std::string_view text) -> std::optional<DecodeResult> {
                ++*decodes;
                if (text != from) return std::nullopt;
                return DecodeResult{kind, to, 0.9, from + "->" + to, {}, terminal};
            });
    };
    const ChainEngine engine{
        {scripted(DetectionKind::hex, "a", "b", false), scripted(DetectionKind::url, "b", "c", true)},
        0.5,
        12};
    using Index = std::optional<std::size_t>;
    const std::vector<std::string_view> texts = {"a", "x", "a"};
    CandidateInspector chains(engine, CandidateInspector::Threads::caller);
    ASSERT_EQ(chains.inspect(texts), (std::vector<Index>{0, std::nullopt, 0}));
    EXPECT_EQ(*decodes, 6) << "two rounds for \"a\", one for \"x\"";

    *decodes = 0;
    CandidateInspector verdicts(engine, CandidateInspector::Threads::caller,
                                CandidateInspector::keptChainBytes, CandidateInspector::Answers::verdicts);
    ASSERT_EQ(verdicts.inspect(texts), (std::vector<Index>{0, std::nullopt, 0}));
    EXPECT_EQ(*decodes, 3) << "the first detector answers \"a\"; both refuse \"x\"";
    EXPECT_EQ(*verdicts.chain(0), *chains.chain(0));
}

// A text repeated, next to itself or further on, has one chain; texts nothing recognises, none.
TEST(CandidateInspector, GivesEqualTextsOneChain) {
    const ChainEngine engine{defaultDetectors(), 0.5, 12};
    CandidateInspector inspector(engine, CandidateInspector::Threads::caller);
    std::vector<std::optional<std::size_t>> found =
        inspector.inspect({"[2]", "[2]", "plain", "plain", "1700000000", "[2]", "1700000000"});
    using Index = std::optional<std::size_t>;
    EXPECT_EQ(found, (std::vector<Index>{0, 0, std::nullopt, std::nullopt, 1, 0, 1}));
    EXPECT_EQ(inspector.inspect({"1700000000", "[2]"}), (std::vector<Index>{1, 0}));
}

namespace {

// Answers every text as a terminal step, and tells at once that it does for texts that begin with
// "t"; counts its decodings.
class CountingDetector : public scantest::FunctionDetector {
public:
    explicit CountingDetector(std::shared_ptr<std::atomic<int>> decodes)
        : FunctionDetector(DetectionKind::unixTimestamp, [decodes](std::string_view text) {
            ++*decodes;
            return DecodeResult{DetectionKind::unixTimestamp, std::string(text), 0.9, "seen", {}, true};
        }) {}

    std::optional<bool> answersConfidently(std::string_view text, double) const override {
        if (text.starts_with("t")) return true;
        return std::nullopt;
    }
};

} // namespace

// A text told at once is decoded only when a finding asks for its chain. Told how many findings will
// ask, the inspector holds a chain decoded late for the ones after the first, within its budget,
// and lets go of every chain, kept or held, after its last finding.
TEST(CandidateInspector, DecodesTextsToldAtOnceWhenAskedAndHoldsThemForTheFindingsExpected) {
    auto decodes = std::make_shared<std::atomic<int>>(0);
    const ChainEngine engine{{std::make_shared<CountingDetector>(decodes)}, 0.5, 12};
    using Index = std::optional<std::size_t>;
    for (std::size_t budget : {std::size_t{0}, CandidateInspector::keptChainBytes}) {
        *decodes = 0;
        CandidateInspector inspector(engine, CandidateInspector::Threads::caller, budget);
        ASSERT_EQ(inspector.inspect({"kept", "told", "once", "told"}), (std::vector<Index>{0, 1, 2, 1}));
        ASSERT_EQ(*decodes, 2) << "what the detector tells at once waits";
        for (std::size_t index : {0, 1, 1, 2})
            inspector.expect(index);

        std::shared_ptr<const DecodeChain> kept = inspector.chain(0);
        std::weak_ptr<const DecodeChain> keptWatch = kept;
        kept.reset();
        EXPECT_TRUE(keptWatch.expired()) << "let go after its only finding";

        const int before = *decodes;
        std::shared_ptr<const DecodeChain> first = inspector.chain(1);
        EXPECT_EQ(*decodes, before + 1);
        std::shared_ptr<const DecodeChain> second = inspector.chain(1);
        EXPECT_EQ(first == second, budget > 0) << "held for the second finding only within the budget";
        EXPECT_EQ(*decodes, before + (budget > 0 ? 1 : 2));
        EXPECT_EQ(*second, *first);
        std::weak_ptr<const DecodeChain> heldWatch = first;
        first.reset();
        second.reset();
        EXPECT_TRUE(heldWatch.expired()) << "let go after its last finding";
        EXPECT_EQ(inspector.chain(2)->input, "once");
        EXPECT_EQ(inspector.chain(1)->input, "told") << "a chain asked for again is decoded again";
    }
}
