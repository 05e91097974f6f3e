#include "TindrelHistory/InspectionHistory.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tindrel;

namespace {

const std::string stored =
    R"([{"input":"eyJ1c2VyIjoiYWRhIn0=","recognized":true,"shape":["base64","json"],"timestamp":1733000000}])";

HistoryEntry entry(std::string input, std::int64_t timestamp = 0) {
    return HistoryEntry(std::move(input), {"json"}, true, timestamp);
}

std::vector<HistoryEntry> numbered(int count) {
    std::vector<HistoryEntry> out;
    out.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        out.push_back(entry("input " + std::to_string(i), i));
    return out;
}

std::vector<std::string> inputs(const InspectionHistory& history) {
    std::vector<std::string> out;
    for (const HistoryEntry& e : history.entries())
        out.push_back(e.input);
    return out;
}

// `count` stored entries with distinct inputs, then `tail` as one more element.
std::string storedList(std::size_t count, const std::string& tail = "") {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i)
        out += (i > 0 ? "," : "") + std::string(R"({"input":"text )") + std::to_string(i) +
               R"(","recognized":false,"shape":[],"timestamp":)" + std::to_string(i) + "}";
    return out + (tail.empty() ? "" : "," + tail) + "]";
}

} // namespace

TEST(HistoryEntry, FromAChainAndItsShapeLabel) {
    DecodeChain chain{
        "other",
        {{DetectionKind::base64, "{}", 0.9, "", {}, false}, {DetectionKind::json, "", 1, "", {}, true}}};
    HistoryEntry recognized(" typed ", chain, 1733000000);
    EXPECT_EQ(recognized, HistoryEntry(" typed ", {"base64", "json"}, true, 1733000000));
    EXPECT_EQ(recognized.shapeLabel(), "base64 \u2192 json");
    HistoryEntry plain("hello", DecodeChain{"hello", {}}, 5);
    EXPECT_EQ(plain, HistoryEntry("hello", {}, false, 5));
    EXPECT_EQ(plain.shapeLabel(), "unrecognized");
    EXPECT_EQ(HistoryEntry("x", {"jwt"}, false, 0).shapeLabel(), "unrecognized");
}

TEST(InspectionHistory, TheCapIsAtLeastOneAndCutsTheOldest) {
    struct Case {
        int given, entries, cap, kept;
    } cases[] = {{50, 60, 50, 50}, {50, 3, 50, 3}, {0, 0, 1, 0}, {-7, 4, 1, 1}};
    for (const Case& c : cases) {
        InspectionHistory history(numbered(c.entries), c.given);
        EXPECT_EQ(history.maxCount(), c.cap) << c.given;
        EXPECT_EQ(history.entries(), numbered(c.kept)) << c.given;
    }
    EXPECT_EQ(InspectionHistory({entry("a", 1), entry("a", 2)}, 5).entries().size(), 2u); // left as given

    InspectionHistory recorded; // of the default cap
    for (const HistoryEntry& e : numbered(51))
        recorded.record(e);
    ASSERT_EQ(recorded.entries().size(), 50u);
    EXPECT_EQ(recorded.entries().front().input, "input 50");
    EXPECT_EQ(recorded.entries().back().input, "input 1");
    recorded.clear();
    EXPECT_EQ(recorded, InspectionHistory({}, 50));
}

TEST(InspectionHistory, RecordPutsTheNewestFirstWithoutDuplicatesOrBlanks) {
    InspectionHistory history;
    history.record(entry("abc", 1));
    history.record(entry("def", 2));
    history.record(HistoryEntry("abc", {"base64", "json"}, true, 3));
    history.record(entry(" abc", 4)); // compared untrimmed
    for (std::string blank : {"", "  \n", "\u00A0\u3000"})
        history.record(entry(blank));
    EXPECT_EQ(inputs(history), (std::vector<std::string>{" abc", "abc", "def"}));
    EXPECT_EQ(history.entries()[1], HistoryEntry("abc", {"base64", "json"}, true, 3));
}

TEST(InspectionHistory, WithoutSecretsMasksInputsAndKeepsTheNewestOfEqualOnes) {
    const std::string tokenA = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJhIn0.c2lnbmF0dXJlQQ";
    const std::string tokenB = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJiIn0.c2lnbmF0dXJlQg";
    InspectionHistory history({HistoryEntry("Bearer " + tokenA, {"jwt", "json"}, true, 4), entry("plain", 3),
                               HistoryEntry(tokenB, {"jwt", "json"}, true, 2), entry("$2b$12$" + tokenB, 1)},
                              7);
    InspectionHistory masked = history.withoutSecrets();
    EXPECT_EQ(inputs(masked), (std::vector<std::string>{"Bearer <redacted JWT>", "plain", "<redacted JWT>",
                                                        "$2b$12$<redacted>"}));
    EXPECT_EQ(masked.entries()[0], HistoryEntry("Bearer <redacted JWT>", {"jwt", "json"}, true, 4));
    EXPECT_EQ(masked.maxCount(), 7);
    InspectionHistory twice({HistoryEntry(tokenA, {"jwt"}, true, 2), HistoryEntry(tokenB, {"jwt"}, true, 1)});
    EXPECT_EQ(twice.withoutSecrets(), InspectionHistory({HistoryEntry("<redacted JWT>", {"jwt"}, true, 2)}));
}

TEST(InspectionHistory, OversizedInputsKeepTheirStartAndAllTogetherStayWithinTheTotal) {
    const std::size_t bound = InspectionHistory::maxEntryBytes;
    std::string accented = "a"; // "é" is two bytes; the one straddling the bound is left out whole
    while (accented.size() <= bound)
        accented += "\u00E9";
    std::pair<std::string, std::size_t> cases[] = {
        {std::string(bound, 't'), bound}, {std::string(bound + 1, 't'), bound}, {accented, bound - 1}};
    for (const auto& [input, keptBytes] : cases) {
        InspectionHistory history;
        history.record(entry(input));
        const HistoryEntry& kept = history.entries().front();
        EXPECT_EQ(kept.input, input.substr(0, keptBytes)) << keptBytes;
        EXPECT_EQ(kept.fullSize,
                  keptBytes < input.size() ? std::optional<std::uint64_t>(input.size()) : std::nullopt);
        history.record(entry(input, 9)); // the same text again replaces its entry
        ASSERT_EQ(history.entries().size(), 1u);
        EXPECT_EQ(history.entries().front().timestamp, 9);
    }

    const std::size_t fit = 16; // inputs of 16 KiB within 256 KiB
    std::vector<HistoryEntry> large;
    for (std::size_t i = 0; i < fit + 3; ++i)
        large.push_back(entry(std::to_string(i) + std::string(bound * 2, '.'), std::int64_t(i)));
    InspectionHistory recorded;
    for (const HistoryEntry& e : large)
        recorded.record(e);
    ASSERT_EQ(recorded.entries().size(), fit);
    EXPECT_EQ(recorded.entries().front().timestamp, std::int64_t(fit + 2));
    InspectionHistory built(large);
    ASSERT_EQ(built.entries().size(), fit);
    EXPECT_EQ(built.entries().front().timestamp, 0);
    recorded.record(entry("small"));
    EXPECT_EQ(recorded.entries().size(), fit) << "room is made for the newest";
}

TEST(HistoryStorage, CompactSortedKeysThatRoundTrip) {
    InspectionHistory one({HistoryEntry("eyJ1c2VyIjoiYWRhIn0=", {"base64", "json"}, true, 1733000000)});
    EXPECT_EQ(one.encoded(), stored);
    EXPECT_EQ(InspectionHistory::decoded(stored), one);

    InspectionHistory history({}, 3);
    history.record(
        HistoryEntry("a/b \u65E5 \"q\"\n\U0001F600", {}, false, std::numeric_limits<std::int64_t>::min()));
    history.record(HistoryEntry("%257B%2522user%2522%253A1%257D", {"url", "url", "json"}, true, 1733000001));
    history.record(HistoryEntry(std::string(InspectionHistory::maxEntryBytes + 7, 'z'), {}, false, 2));
    EXPECT_NE(history.encoded().find(R"("fullSize":16391,)"), std::string::npos);
    EXPECT_EQ(InspectionHistory::decoded(history.encoded(), 3), history);

    const char* variants[] = {
        R"( [ {"timestamp" : 1, "shape" : ["json"], "recognized" : true, "input" : "a"} ] )",
        R"([{"input":"a","recognized":true,"shape":["json"],"timestamp":1,"x":{"deep":[[1,{"y":null}]]}}])",
    };
    for (const char* text : variants)
        EXPECT_EQ(InspectionHistory::decoded(text, 5), InspectionHistory({entry("a", 1)}, 5));
    std::string element = stored.substr(1, stored.size() - 2);
    EXPECT_EQ(InspectionHistory::decoded("[" + element + "," + element + "]").entries().size(), 2u);
    // Data saved before entries were bounded comes back bounded.
    InspectionHistory old =
        InspectionHistory::decoded(R"([{"input":")" + std::string(300 * 1024, 'h') +
                                   R"(","recognized":true,"shape":["hex"],"timestamp":1}])");
    EXPECT_EQ(old.entries().at(0).input.size(), InspectionHistory::maxEntryBytes);
    EXPECT_EQ(old.entries().at(0).fullSize, 300u * 1024);
}

TEST(HistoryStorage, AnythingMalformedOrHostileGivesAnEmptyHistory) {
    const std::size_t depth = 100000;
    std::string deep = std::string(depth, '[') + std::string(depth, ']');
    std::string numbers(50u * 1000 * 1000, ',');
    numbers.front() = '[';
    numbers.back() = ']';
    for (std::size_t i = 1; i + 1 < numbers.size(); i += 2)
        numbers[i] = '0';
    std::string rejected[] = {
        "",
        "{}",
        "[1]",
        "[[]]",
        stored.substr(0, stored.size() - 1),
        stored + "[]",
        R"([{"input":"a","recognized":true,"shape":["json"]}])",
        R"([{"input":null,"recognized":true,"shape":["json"],"timestamp":1}])",
        R"([{"input":"a","recognized":"true","shape":["json"],"timestamp":1}])",
        R"([{"input":"a","recognized":true,"shape":["json",2],"timestamp":1}])",
        R"([{"input":"a","recognized":true,"shape":[],"timestamp":1.5}])",
        R"([{"input":"a","recognized":true,"shape":[],"timestamp":9223372036854775808}])",
        R"([{"input":"a","recognized":true,"shape":[],"timestamp":1,"fullSize":-1}])",
        R"([{"input":"a","recognized":true,"shape":[],"timestamp":1,"fullSize":"9"}])",
        "[{\"input\":\"\xFF\",\"recognized\":true,\"shape\":[],\"timestamp\":1}]",
        storedList(3, R"({"input":"late","recognized":true,"shape":[]})"),
        // Neither stack nor memory grows with these: every element is checked, only the cap is kept.
        // bench/HistoryBench.cpp reads 50 MB of entries this way.
        deep,
        R"([{"input":"a","recognized":true,"shape":[],"timestamp":1,"x":)" + deep + "}]",
        numbers,
        storedList(20000, R"({"input":"x"})"),
    };
    for (const std::string& text : rejected)
        EXPECT_EQ(InspectionHistory::decoded(text, 7), InspectionHistory({}, 7)) << text.substr(0, 200);
    EXPECT_EQ(InspectionHistory::decoded(storedList(20000), 50),
              InspectionHistory::decoded(storedList(50), 50));
    EXPECT_EQ(InspectionHistory({HistoryEntry("bad \xFF", {}, false, 0)}).encoded(), "");
}
