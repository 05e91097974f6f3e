#include "ModelFakes.h"
#include "TindrelAppUI/inspector/InspectorModel.h"
#include "TindrelAppUI/settings/HistoryPrivacy.h"
#include "TindrelCore/Samples.h"
#include "TindrelCore/Tindrel.h"
#include "TindrelCore/text/Clock.h"

#include <functional>
#include <gtest/gtest.h>

namespace tindrel {
namespace {

using Kind = InspectorModel::Presentation::Kind;
using State = InspectorModel::Explanation::State;

const std::string jwt =
    "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJkZW1vLXVzZXIifQ.cLd8f6lJCRB7NVv6i_13QxdIkH6r2qcU9yZfzDeF7gk";
const std::string jsonWithTwo =
    R"({"id":"550e8400-e29b-41d4-a716-446655440000","at":1700000000,"t":")" + jwt + "\"}";
const std::string logLine = "login failed token=" + jwt + " for user";

class InspectorModelState : public ::testing::Test {
protected:
    InspectorModelState()
        : pinned_(1750000000.75) {
        services_.explanations = fake_;
        services_.pasteboard = pasteboard_;
    }

    ~InspectorModelState() override {
        fake_->releaseAll();
        testing::settle(*fake_);
    }

    InspectorModel& model(const QStringList& arguments = {}) {
        if (!model_) model_ = std::make_unique<InspectorModel>(defaults_, arguments, services_);
        return *model_;
    }

    InspectionHistory stored() const {
        std::optional<QByteArray> data = defaults_.data(InspectorModel::historyKey);
        if (!data) return InspectionHistory();
        return InspectionHistory::decoded(std::string_view(data->constData(), data->size()));
    }

    Clock::Pinned pinned_;
    MemoryDefaults defaults_;
    std::shared_ptr<testing::FakeExplanations> fake_ = std::make_shared<testing::FakeExplanations>();
    std::shared_ptr<testing::FakePasteboard> pasteboard_ = std::make_shared<testing::FakePasteboard>();
    InspectorServices services_;
    std::unique_ptr<InspectorModel> model_;
};

struct PresentationCase {
    const char* name;
    std::string input;
    Kind kind;
    int embeddedCount;
    bool hasChain;
    std::size_t findings;
    State explanation;
    std::size_t recorded;
};

class PresentationTable : public InspectorModelState,
                          public ::testing::WithParamInterface<PresentationCase> {};

TEST_P(PresentationTable, FollowsTheInput) {
    const PresentationCase& c = GetParam();
    InspectorModel& m = model();
    m.setInput(c.input);
    InspectorModel::Presentation shown = m.presentation();
    EXPECT_EQ(shown.kind, c.kind);
    EXPECT_EQ(shown.embeddedCount, c.embeddedCount);
    EXPECT_EQ(m.chain() != nullptr, c.hasChain);
    EXPECT_EQ(m.findings().size(), c.findings);
    EXPECT_EQ(m.explanation().state, c.explanation);
    EXPECT_EQ(m.history().entries().size(), c.recorded);
    EXPECT_EQ(stored().entries().size(), c.recorded);
    EXPECT_EQ(m.insightChain() != nullptr, c.kind == Kind::single || c.kind == Kind::scan);
    EXPECT_EQ(m.primaryValue().has_value(), c.kind == Kind::single || c.kind == Kind::scan);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PresentationTable,
    ::testing::Values(
        PresentationCase{"blank", "   \n", Kind::empty, 0, false, 0, State::none, 0},
        PresentationCase{"nothing", "", Kind::empty, 0, false, 0, State::none, 0},
        PresentationCase{"token", std::string(Samples::token), Kind::single, 0, true, 1, State::loading, 1},
        PresentationCase{"embedded", jsonWithTwo, Kind::single, 3, true, 3, State::loading, 1},
        PresentationCase{"scanOnly", logLine, Kind::scan, 0, true, 1, State::loading, 0},
        PresentationCase{"plain", "hello there friend", Kind::unrecognized, 0, true, 0, State::none, 0}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(InspectorModelState, SingleResultSummaryMatchesTheChain) {
    InspectorModel& m = model();
    m.setInput(std::string(Samples::token));
    ASSERT_TRUE(m.singleResultAvailable());
    EXPECT_EQ(m.insightChain(), m.chain());
    EXPECT_EQ(m.primaryValue(), m.chain()->finalValue());
    EXPECT_EQ(*m.chain(), Tindrel::inspect(Samples::token));
}

TEST_F(InspectorModelState, BlankInputClearsChainFindingsAndExplanation) {
    InspectorModel& m = model();
    m.setInput(jsonWithTwo);
    m.setInput(" \t\n");
    EXPECT_EQ(m.chain(), nullptr);
    EXPECT_TRUE(m.findings().empty());
    EXPECT_EQ(m.explanation(), InspectorModel::Explanation::none());
    EXPECT_EQ(m.history().entries().size(), 1u);
}

TEST_F(InspectorModelState, RecordsWithWholeSecondsAndMovesRepeatsToTheFront) {
    InspectorModel& m = model();
    m.setInput(std::string(Samples::token));
    m.setInput("1733556842");
    {
        Clock::Pinned later(1750000100.9);
        m.setInput(std::string(Samples::token));
    }
    const auto& entries = m.history().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].input, Samples::token);
    EXPECT_EQ(entries[0].timestamp, 1750000100);
    EXPECT_EQ(entries[1].input, "1733556842");
    EXPECT_EQ(entries[1].timestamp, 1750000000);
    EXPECT_EQ(stored(), m.history());
}

TEST_F(InspectorModelState, TypedTextEntersTheHistoryOnceSettled) {
    services_.settleMilliseconds = 50;
    const auto inputs = [](const InspectionHistory& history) {
        std::vector<std::string> out;
        for (const HistoryEntry& entry : history.entries())
            out.push_back(entry.input);
        return out;
    };
    struct Case {
        const char* name;
        std::function<void(InspectorModel&)> act;
        std::vector<std::string> atOnce;  // in the history right after
        std::vector<std::string> settled; // once the typing has settled
    } cases[] = {
        {"typed character by character",
         [](InspectorModel& m) {
             for (std::size_t length = 1; length <= jwt.size(); ++length)
                 m.typeInput(jwt.substr(0, length));
         },
         {},
         {jwt}},
        {"pasted", [](InspectorModel& m) { m.setInput(jwt); }, {jwt}, {jwt}},
        {"typed, then replaced before it settled",
         [](InspectorModel& m) {
             m.typeInput(jwt);
             m.setInput("1733556842");
         },
         {"1733556842"},
         {"1733556842"}},
        {"typed, then cleared",
         [](InspectorModel& m) {
             m.typeInput(jwt);
             m.typeInput("");
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults_.remove(InspectorModel::historyKey);
        model_.reset();
        InspectorModel& m = model();
        c.act(m);
        EXPECT_EQ(inputs(m.history()), c.atOnce);
        testing::waitUntil([] { return false; }, 150);
        EXPECT_EQ(inputs(m.history()), c.settled);
        EXPECT_EQ(inputs(stored()), c.settled);
    }
    model_.reset();
    defaults_.remove(InspectorModel::historyKey);
    model().typeInput(jwt);
    model_.reset();
    EXPECT_EQ(inputs(stored()), std::vector<std::string>{jwt}) << "closing settles the last text typed";
}

TEST_F(InspectorModelState, SameTextAgainRecomputes) {
    InspectorModel& m = model();
    m.setInput(std::string(Samples::token));
    m.showLogScan(true);
    int changes = 0;
    QObject::connect(&m, &InspectorModel::chainChanged, [&] { ++changes; });
    m.setInput(std::string(Samples::token));
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(m.forcedLogScan());
}

TEST_F(InspectorModelState, CorruptStoredHistoryIsEmptyAndOverwrittenAlone) {
    defaults_.setData(InspectorModel::historyKey, QByteArray("[{\"input\":\"abc\",\"rec"));
    defaults_.setBoolean("tindrel.onboarding.completed.v1", true);
    InspectorModel& m = model();
    EXPECT_TRUE(m.history().entries().empty());
    m.setInput("1733556842");
    EXPECT_EQ(stored().entries().size(), 1u);
    EXPECT_EQ(defaults_.boolean("tindrel.onboarding.completed.v1"), true);
}

TEST_F(InspectorModelState, ClearHistoryStoresTheEmptyList) {
    InspectorModel& m = model();
    m.setInput("1733556842");
    m.clearHistory();
    EXPECT_TRUE(m.history().entries().empty());
    EXPECT_EQ(defaults_.data(InspectorModel::historyKey), QByteArray("[]"));
}

TEST_F(InspectorModelState, HistoryWithoutSecretsHoldsNoSecretInClear) {
    const std::string keyLine = "MIIBVgIBADANBgkqhkiG9w0BAQEFAASCAUAwggE8AgEAAkEA";
    const std::string key = "-----BEGIN PRIVATE KEY-----\n" + keyLine + "\n-----END PRIVATE KEY-----";
    InspectorModel& m = model();
    m.setInput(std::string(Samples::token));
    ASSERT_EQ(m.history().entries().front().input, Samples::token);

    HistoryPrivacy::shared().store(defaults_, true);
    m.setInput(key);
    m.setInput("1733556842");
    const std::vector<std::string> expected = {
        "1733556842", "-----BEGIN PRIVATE KEY-----\n<redacted>\n-----END PRIVATE KEY-----", "<redacted JWT>"};
    for (const InspectionHistory& history : {m.history(), stored()}) {
        ASSERT_EQ(history.entries().size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(history.entries()[i].input, expected[i]);
        EXPECT_EQ(history.entries()[2].shape, (std::vector<std::string>{"jwt", "json"}));
    }
    std::optional<QByteArray> bytes = defaults_.data(InspectorModel::historyKey);
    ASSERT_TRUE(bytes);
    EXPECT_FALSE(bytes->contains(QByteArray::fromStdString(keyLine)));

    HistoryPrivacy::shared().store(defaults_, false);
    m.setInput(std::string(Samples::token));
    EXPECT_EQ(m.history().entries().front().input, Samples::token);
}

TEST_F(InspectorModelState, LoadingAHistoryEntryRecordsItAgain) {
    InspectorModel& m = model();
    m.setInput("1733556842");
    m.setInput(std::string(Samples::token));
    HistoryEntry older = m.history().entries()[1];
    m.loadHistoryEntry(older);
    EXPECT_EQ(m.input(), "1733556842");
    EXPECT_EQ(m.history().entries().front().input, "1733556842");
}

struct SelectionCase {
    int index;
    std::size_t expected; // index of the finding in focus
};

class ClampedSelection : public InspectorModelState, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ClampedSelection, PicksAFindingInRange) {
    InspectorModel& m = model();
    m.setInput(jsonWithTwo);
    m.showLogScan(true);
    ASSERT_EQ(m.presentation().kind, Kind::scan);
    m.selectFinding(GetParam().index);
    EXPECT_EQ(m.selectedFinding(), GetParam().index);
    EXPECT_EQ(*m.insightChain(), m.findings().at(GetParam().expected).chain);
    EXPECT_EQ(m.primaryValue(), m.findings().at(GetParam().expected).chain.finalValue());
}

INSTANTIATE_TEST_SUITE_P(Indexes, ClampedSelection,
                         ::testing::Values(SelectionCase{-4, 0}, SelectionCase{1, 1}, SelectionCase{2, 2},
                                           SelectionCase{3, 2}, SelectionCase{1000, 2}));

TEST_F(InspectorModelState, ShowLogScanNeedsFindings) {
    InspectorModel& m = model();
    m.setInput("eyJ1c2VyIjoiYWRhIn0=");
    ASSERT_TRUE(m.findings().empty());
    m.showLogScan(true);
    EXPECT_TRUE(m.forcedLogScan());
    EXPECT_EQ(m.presentation().kind, Kind::single);

    m.setInput(jsonWithTwo);
    m.showLogScan(true);
    EXPECT_EQ(m.presentation().kind, Kind::scan);
    m.showLogScan(false);
    EXPECT_EQ(m.presentation().kind, Kind::single);
}

TEST_F(InspectorModelState, SelectingTheSameFindingKeepsTheExplanation) {
    fake_->explanations.close();
    InspectorModel& m = model();
    m.setInput(logLine);
    ASSERT_TRUE(testing::waitUntil([&] { return fake_->explainCalls == 1; }));
    m.ask("what is it?");
    m.selectFinding(0);
    EXPECT_EQ(m.followUps().size(), 1u);
    m.selectFinding(5);
    EXPECT_TRUE(m.followUps().empty());
    EXPECT_TRUE(testing::waitUntil([&] { return fake_->explainCalls == 2; }));
}

TEST_F(InspectorModelState, ClipboardTextBecomesTheInput) {
    InspectorModel& m = model();
    pasteboard_->contents = QString::fromStdString(std::string(Samples::token));
    m.loadClipboard();
    EXPECT_EQ(m.input(), Samples::token);
    pasteboard_->contents.reset();
    m.loadClipboard();
    EXPECT_EQ(m.input(), "");
    EXPECT_EQ(m.presentation().kind, Kind::empty);
}

TEST_F(InspectorModelState, CopiesWritePlainTextOnlyWithAChainInFocus) {
    InspectorModel& m = model();
    m.copyJSON();
    m.copyMarkdown();
    EXPECT_EQ(pasteboard_->writes, 0);
    m.loadSample();
    m.copyJSON();
    EXPECT_EQ(pasteboard_->contents, QString::fromStdString(*m.jsonExport()));
    EXPECT_TRUE(pasteboard_->contents->contains("\"input\""));
    m.copyMarkdown();
    EXPECT_TRUE(pasteboard_->contents->startsWith("# JWT"));
    EXPECT_EQ(pasteboard_->writes, 2);
}

TEST_F(InspectorModelState, MarkdownCarriesTheReadyExplanation) {
    InspectorModel& m = model();
    m.loadSample();
    ASSERT_TRUE(testing::waitUntil([&] { return m.explanation().state == State::ready; }));
    EXPECT_NE(m.markdownExport()->find("about " + std::string(Samples::token)), std::string::npos);
}

} // namespace
} // namespace tindrel
