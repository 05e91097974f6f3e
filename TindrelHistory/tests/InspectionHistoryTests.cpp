#include "TindrelHistory/InspectionHistory.h"

#include <gtest/gtest.h>

using namespace tindrel;

namespace {

HistoryEntry entry(std::string input, std::int64_t timestamp = 0) {
    return HistoryEntry(std::move(input), {"json"}, true, timestamp);
}

std::vector<HistoryEntry> numbered(int count) {
    std::vector<HistoryEntry> out;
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

} // namespace

TEST(HistoryEntry, FromAChainAndItsShapeLabel) {
    DecodeResult base64{DetectionKind::base64, "{}", 0.9, "", {}, false};
    DecodeResult json{DetectionKind::json, "{}", 0.95, "", {}, true};
    HistoryEntry recognized(" typed ", DecodeChain{"other", {base64, json}}, 1733000000);
    EXPECT_EQ(recognized, HistoryEntry(" typed ", {"base64", "json"}, true, 1733000000));
    EXPECT_EQ(recognized.shapeLabel(), "base64 \u2192 json");
    HistoryEntry plain("hello", DecodeChain{"hello", {}}, 5);
    EXPECT_EQ(plain, HistoryEntry("hello", {}, false, 5));
    EXPECT_EQ(plain.shapeLabel(), "unrecognized");
    EXPECT_EQ(HistoryEntry("x", {"jwt"}, false, 0).shapeLabel(), "unrecognized");
}

TEST(InspectionHistory, ConstructionCutsToTheCapWhichIsAtLeastOne) {
    struct Case {
        int given, entries, cap, kept;
    } cases[] = {{50, 60, 50, 50}, {50, 3, 50, 3}, {0, 0, 1, 0}, {-7, 4, 1, 1}};
    for (const Case& c : cases) {
        InspectionHistory history(numbered(c.entries), c.given);
        EXPECT_EQ(history.maxCount(), c.cap) << c.given;
        std::vector<HistoryEntry> expected = numbered(c.kept);
        EXPECT_EQ(history.entries(), expected) << c.given;
    }
    EXPECT_EQ(InspectionHistory({entry("a", 1), entry("a", 2)}, 5).entries().size(), 2u);
}

TEST(InspectionHistory, RecordPutsTheNewestFirstWithoutDuplicates) {
    InspectionHistory history;
    history.record(entry("abc", 1));
    history.record(entry("def", 2));
    history.record(HistoryEntry("abc", {"base64", "json"}, true, 3));
    history.record(entry(" abc", 4)); // compared untrimmed
    EXPECT_EQ(inputs(history), (std::vector<std::string>{" abc", "abc", "def"}));
    EXPECT_EQ(history.entries()[1], HistoryEntry("abc", {"base64", "json"}, true, 3));
}

TEST(InspectionHistory, BlankInputsAreNeverRecorded) {
    for (std::string blank : {"", "  \n", "\u00A0\u3000"}) {
        InspectionHistory history({entry("kept")}, 5);
        history.record(entry(blank));
        EXPECT_EQ(inputs(history), (std::vector<std::string>{"kept"})) << blank;
    }
}

TEST(InspectionHistory, OldestFallsOffPastTheCap) {
    InspectionHistory history({}, 50);
    for (const HistoryEntry& e : numbered(51))
        history.record(e);
    ASSERT_EQ(history.entries().size(), 50u);
    EXPECT_EQ(history.entries().front().input, "input 50");
    EXPECT_EQ(history.entries().back().input, "input 1");

    InspectionHistory single({}, 0);
    single.record(entry("first"));
    single.record(entry("second"));
    EXPECT_EQ(inputs(single), (std::vector<std::string>{"second"}));
    single.clear();
    EXPECT_EQ(single, InspectionHistory({}, 1));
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

TEST(InspectionHistory, OversizedInputsKeepTheirStartWithTheirFullSize) {
    const std::size_t bound = InspectionHistory::maxEntryBytes;
    struct Case {
        const char* name;
        std::string input;
        std::size_t keptBytes; // what stays of the input
    } cases[] = {
        {"at the bound", std::string(bound, 't'), bound},
        {"one byte over", std::string(bound + 1, 't'), bound},
        // "é" is two bytes; the one straddling the bound is left out whole.
        {"cut inside a character",
         [] {
             std::string text = "a";
             while (text.size() <= InspectionHistory::maxEntryBytes)
                 text += "\u00E9";
             return text;
         }(),
         bound - 1},
    };
    for (const Case& c : cases) {
        InspectionHistory history;
        history.record(entry(c.input));
        const HistoryEntry& kept = history.entries().front();
        EXPECT_EQ(kept.input, c.input.substr(0, c.keptBytes)) << c.name;
        EXPECT_EQ(kept.fullSize,
                  c.keptBytes < c.input.size() ? std::optional<std::uint64_t>(c.input.size()) : std::nullopt)
            << c.name;
        history.record(entry(c.input, 9)); // the same text again replaces its entry
        ASSERT_EQ(history.entries().size(), 1u) << c.name;
        EXPECT_EQ(history.entries().front().timestamp, 9) << c.name;
    }
}

TEST(InspectionHistory, AllInputsTogetherStayWithinTheTotalNewestKept) {
    const std::size_t bound = InspectionHistory::maxEntryBytes;
    const std::size_t fit = InspectionHistory::maxTotalBytes / bound;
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
