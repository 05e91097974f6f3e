#include "ModelFakes.h"
#include "TindrelAppUI/inspector/ExportDump.h"
#include "TindrelAppUI/inspector/LaunchFlags.h"
#include "TindrelAppUI/settings/HistoryPrivacy.h"
#include "TindrelAppUI/shell/PaletteCommands.h"
#include "TindrelAppUI/style/Symbols.h"
#include "TindrelCore/Samples.h"
#include "TindrelCore/Tindrel.h"
#include "TindrelCore/formats/JSONUtil.h"
#include "TindrelCore/text/Clock.h"
#include "WidgetTexts.h"

#include <QSet>
#include <QTemporaryDir>

namespace tindrel {
namespace {

using Kind = InspectorModel::Presentation::Kind;
using State = InspectorModel::Explanation::State;
using Explanation = InspectorModel::Explanation;

const std::string token(Samples::token);
const std::string jwt =
    "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJkZW1vLXVzZXIifQ.cLd8f6lJCRB7NVv6i_13QxdIkH6r2qcU9yZfzDeF7gk";
const std::string jsonWithTwo =
    R"({"id":"550e8400-e29b-41d4-a716-446655440000","at":1700000000,"t":")" + jwt + "\"}";
const std::string logLine = "login failed token=" + jwt + " for user";

// A JSON document just long enough to be decoded on a worker; `mark` tells documents apart.
std::string longJSON(char mark) {
    return R"({"note":")" + std::string(InspectorModel::backgroundDecodeBytes, mark) + R"("})";
}

std::vector<std::string> inputsOf(const InspectionHistory& history) {
    std::vector<std::string> out;
    for (const HistoryEntry& entry : history.entries())
        out.push_back(entry.input);
    return out;
}

InspectionHistory storedHistory(const Defaults& defaults) {
    std::optional<QByteArray> data = defaults.data(InspectorModel::historyKey);
    return data ? InspectionHistory::decoded(data->toStdString()) : InspectionHistory();
}

struct Model : ::testing::Test, testing::ModelRig {
    Clock::Pinned pinned{1750000000.75};
    std::vector<Explanation> published;

    ~Model() override { // `published` goes before the rig lets the last explanations arrive
        if (model) QObject::disconnect(model.get(), &InspectorModel::explanationChanged, nullptr, nullptr);
    }

    InspectorModel& m(const QStringList& arguments = {}) {
        if (!model) {
            start(arguments);
            QObject::connect(model.get(), &InspectorModel::explanationChanged,
                             [this] { published.push_back(model->explanation()); });
        }
        return *model;
    }
    InspectionHistory stored() const { return storedHistory(defaults); }
    bool saw(const std::string& text) const {
        return std::ranges::any_of(
            published, [&](const Explanation& e) { return e.state == State::ready && e.text == text; });
    }
};

TEST(InspectorModelState, PresentationFollowsTheInput) {
    struct Case {
        std::string input;
        Kind kind;
        int embedded;
        bool hasChain;
        std::size_t findings;
        State explanation;
        std::size_t recorded;
    } cases[] = {{"   \n", Kind::empty, 0, false, 0, State::none, 0},
                 {"", Kind::empty, 0, false, 0, State::none, 0},
                 {token, Kind::single, 0, true, 1, State::loading, 1},
                 {jsonWithTwo, Kind::single, 3, true, 3, State::loading, 1},
                 {logLine, Kind::scan, 0, true, 1, State::loading, 0},
                 {"hello there friend", Kind::unrecognized, 0, true, 0, State::none, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        testing::ModelRig rig;
        InspectorModel& m = rig.start();
        m.setInput(c.input);
        const bool focus = c.kind == Kind::single || c.kind == Kind::scan;
        EXPECT_EQ(std::tuple(m.presentation().kind, m.presentation().embeddedCount, m.chain() != nullptr,
                             m.findings().size(), m.explanation().state, m.history().entries().size(),
                             storedHistory(rig.defaults).entries().size(), m.insightChain() != nullptr,
                             m.primaryValue().has_value()),
                  std::tuple(c.kind, c.embedded, c.hasChain, c.findings, c.explanation, c.recorded,
                             c.recorded, focus, focus));
        if (c.kind == Kind::single) {
            EXPECT_EQ(std::tuple(m.insightChain(), m.primaryValue(), *m.chain()),
                      std::tuple(m.chain(), m.chain()->finalValue(), Tindrel::inspect(c.input)));
        }
        m.setInput(" \t\n");
        EXPECT_EQ(std::tuple(m.chain(), m.findings().size(), m.explanation(), m.history().entries().size()),
                  std::tuple(nullptr, 0u, Explanation::none(), c.recorded));
    }
}

TEST_F(Model, RecordsWholeSecondsMovesRepeatsToTheFrontAndReloadsEntries) {
    m().setInput(token);
    m().setInput("1733556842");
    {
        Clock::Pinned later(1750000100.9);
        m().setInput(token);
    }
    const auto& entries = m().history().entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(std::tuple(entries[0].input, entries[0].timestamp, entries[1].input, entries[1].timestamp),
              std::tuple(token, 1750000100, "1733556842", 1750000000));
    EXPECT_EQ(stored(), m().history());

    m().loadHistoryEntry(HistoryEntry(entries[1]));
    EXPECT_EQ(std::tuple(m().input(), m().history().entries().front().input),
              std::tuple("1733556842", "1733556842"));

    int changes = 0;
    m().showLogScan(true);
    QObject::connect(model.get(), &InspectorModel::chainChanged, [&] { ++changes; });
    m().setInput("1733556842");
    EXPECT_EQ(changes, 1) << "the same text again is decoded again";
    EXPECT_FALSE(m().forcedLogScan());

    m().clearHistory();
    EXPECT_TRUE(m().history().entries().empty() && defaults.data(InspectorModel::historyKey) == "[]");
}

TEST_F(Model, TypedTextEntersTheHistoryOnceSettled) {
    services.settleMilliseconds = 50;
    using Steps = std::vector<std::pair<bool, std::string>>; // typed or pasted, and the text
    Steps byCharacter;
    for (std::size_t length = 1; length <= jwt.size(); ++length)
        byCharacter.emplace_back(true, jwt.substr(0, length));
    const std::string time = "1733556842";
    struct Case {
        const char* name;
        Steps steps;
        std::vector<std::string> atOnce, settled; // in the history right after, and once typing settled
    } cases[] = {{"typed character by character", byCharacter, {}, {jwt}},
                 {"pasted", {{false, jwt}}, {jwt}, {jwt}},
                 {"typed, then replaced before it settled", {{true, jwt}, {false, time}}, {time}, {time}},
                 {"typed, then cleared", {{true, jwt}, {true, ""}}, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        defaults.remove(InspectorModel::historyKey);
        model.reset();
        for (const auto& [typed, text] : c.steps)
            typed ? m().typeInput(text) : m().setInput(text);
        EXPECT_EQ(inputsOf(m().history()), c.atOnce);
        testing::waitUntil([] { return false; }, 150);
        EXPECT_EQ(inputsOf(m().history()), c.settled);
        EXPECT_EQ(inputsOf(stored()), c.settled);
    }
    model.reset();
    defaults.remove(InspectorModel::historyKey);
    m().typeInput(jwt);
    model.reset();
    EXPECT_EQ(inputsOf(stored()), std::vector<std::string>{jwt}) << "closing settles the last text typed";
}

TEST_F(Model, CorruptStoredHistoryIsEmptyAndOverwrittenAlone) {
    defaults.setData(InspectorModel::historyKey, QByteArray("[{\"input\":\"abc\",\"rec"));
    defaults.setBoolean("tindrel.onboarding.completed.v1", true);
    EXPECT_TRUE(m().history().entries().empty());
    m().setInput("1733556842");
    EXPECT_EQ(std::tuple(stored().entries().size(), defaults.boolean("tindrel.onboarding.completed.v1")),
              std::tuple(std::size_t(1), std::optional(true)));
}

// What is masked is the history's own rule; here only that the choice reaches memory and the file.
TEST_F(Model, HistoryWithoutSecretsHoldsNoSecretInClear) {
    HistoryPrivacy::shared().store(defaults, true);
    m().setInput(token);
    EXPECT_EQ(
        std::tuple(inputsOf(m().history()), inputsOf(stored())),
        std::tuple(std::vector<std::string>{"<redacted JWT>"}, std::vector<std::string>{"<redacted JWT>"}));
    EXPECT_FALSE(defaults.data(InspectorModel::historyKey)->contains(QByteArray::fromStdString(token)));
    HistoryPrivacy::shared().store(defaults, false);
    m().setInput(token);
    EXPECT_EQ(m().history().entries().front().input, token);
}

TEST_F(Model, FindingSelectionIsClampedAndLogScanNeedsFindings) {
    m().setInput("eyJ1c2VyIjoiYWRhIn0=");
    ASSERT_TRUE(m().findings().empty());
    m().showLogScan(true);
    EXPECT_EQ(std::tuple(m().forcedLogScan(), m().presentation().kind), std::tuple(true, Kind::single));

    m().setInput(jsonWithTwo);
    m().showLogScan(true);
    ASSERT_EQ(m().presentation().kind, Kind::scan);
    const std::pair<int, std::size_t> selections[] = {{-4, 0}, {1, 1}, {2, 2}, {3, 2}, {1000, 2}};
    for (const auto& [index, expected] : selections) {
        m().selectFinding(index);
        const DecodeChain& chain = *m().findings().at(expected).chain;
        EXPECT_EQ(std::tuple(m().selectedFinding(), *m().insightChain(), m().primaryValue()),
                  std::tuple(index, chain, chain.finalValue()))
            << index;
    }
    m().showLogScan(false);
    EXPECT_EQ(m().presentation().kind, Kind::single);
}

TEST_F(Model, SelectingTheSameFindingKeepsTheExplanation) {
    fake->explanations.close();
    m().setInput(logLine);
    ASSERT_TRUE(testing::waitUntil([&] { return fake->explainCalls == 1; }));
    m().ask("what is it?");
    m().selectFinding(0);
    EXPECT_EQ(m().followUps().size(), 1u);
    m().selectFinding(5);
    EXPECT_TRUE(m().followUps().empty());
    EXPECT_TRUE(testing::waitUntil([&] { return fake->explainCalls == 2; }));
}

TEST_F(Model, ClipboardBecomesTheInputAndCopiesNeedAChainInFocus) {
    pasteboard->contents = QString::fromStdString(token);
    m().loadClipboard();
    EXPECT_EQ(m().input(), token);
    pasteboard->contents.reset();
    m().loadClipboard();
    EXPECT_EQ(std::tuple(m().input(), m().presentation().kind), std::tuple(std::string(), Kind::empty));
    m().copyJSON();
    m().copyMarkdown();
    EXPECT_EQ(pasteboard->writes, 0);
    m().loadSample();
    m().copyJSON();
    EXPECT_EQ(pasteboard->contents, QString::fromStdString(*m().jsonExport()));
    EXPECT_TRUE(pasteboard->contents->contains("\"input\""));
    m().copyMarkdown();
    EXPECT_TRUE(pasteboard->contents->startsWith("# JWT") && pasteboard->writes == 2);
}

TEST_F(Model, ExplanationsAndAnswersComeFromTheSourceChosenAtStart) {
    for (bool available : {false, true}) {
        fake->available = available;
        m().setInput("1733556842");
        EXPECT_EQ(m().explanation().state, State::loading);
        ASSERT_TRUE(testing::waitUntil([&] { return m().explanation().state == State::ready; }));
        EXPECT_EQ(m().explanation(),
                  Explanation::ready("about 1733556842", available ? ExplainerSource::onDeviceAI
                                                                   : ExplainerSource::deterministic));
        m().ask("what is it?");
        ASSERT_TRUE(testing::waitUntil([&] { return m().followUps().back().answer.has_value(); }));
        EXPECT_EQ(*m().followUps().back().answer, available ? "model: what is it?" : "facts: what is it?");
    }
    m().reevaluateExplanation();
    EXPECT_EQ(std::tuple(m().explanation().state, m().followUps().size()), std::tuple(State::loading, 0u));
    ASSERT_TRUE(testing::waitUntil([&] { return m().explanation().state == State::ready; }));
    EXPECT_EQ(fake->explainCalls, 3);
}

TEST_F(Model, NewInputCancelsTheLoadingExplanationAndLateResultsAreDropped) {
    fake->explanations.close();
    m().setInput("1733556842");
    ASSERT_TRUE(testing::waitUntil([&] { return fake->explainCalls == 1; }));
    m().setInput(token);
    ASSERT_TRUE(testing::waitUntil([&] { return fake->cancelledCalls == 1; }));
    fake->explanations.open();
    ASSERT_TRUE(testing::waitUntil([&] { return m().explanation().state == State::ready; }));
    testing::settle(*fake);
    EXPECT_TRUE(m().explanation().text == "about " + token && !saw("about 1733556842"));

    fake->honoursCancellation = false;
    fake->explanations.close();
    m().setInput("1733556842");
    m().setInput("  ");
    EXPECT_EQ(m().explanation(), Explanation::none());
    fake->explanations.open();
    testing::settle(*fake);
    EXPECT_TRUE(m().explanation() == Explanation::none() && !saw("about 1733556842"));
}

TEST_F(Model, FollowUpsGetConsecutiveIdsAndOnlyTheirOwnAnswers) {
    m().setInput(token);
    fake->answers.close();
    m().ask("  who signed it?\n");
    m().ask("when does it expire?");
    const auto& items = m().followUps();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(std::tuple(items[1].id, items[0].question),
              std::tuple(items[0].id + 1, std::string("who signed it?")));
    EXPECT_FALSE(items[0].answer || items[1].answer);
    fake->answers.open();
    ASSERT_TRUE(testing::waitUntil([&] { return items[0].answer && items[1].answer; }));
    EXPECT_EQ(std::tuple(*items[0].answer, *items[1].answer),
              std::tuple(std::string("facts: who signed it?"), std::string("facts: when does it expire?")));

    fake->answers.close();
    m().ask("first?");
    const int firstId = m().followUps().back().id;
    m().reevaluateExplanation();
    EXPECT_TRUE(m().followUps().empty());
    m().ask("second?");
    fake->answers.open();
    ASSERT_TRUE(testing::waitUntil([&] { return m().followUps().front().answer.has_value(); }));
    testing::settle(*fake);
    ASSERT_EQ(m().followUps().size(), 1u);
    EXPECT_EQ(std::tuple(m().followUps().front().id, *m().followUps().front().answer),
              std::tuple(firstId + 1, std::string("facts: second?")))
        << "the answer before the refresh is lost";

    const std::pair<std::string, std::string> ignored[] = {
        {"1733556842", " \n\t "}, {"", "what is it?"}, {"hello there friend", "what is it?"}};
    for (const auto& [input, question] : ignored) {
        m().setInput(input);
        m().ask(question);
        EXPECT_TRUE(m().followUps().empty()) << input << " / " << question;
    }
}

TEST_F(Model, ModelGoneBeforeItsResultsIsQuiet) {
    fake->explanations.close();
    m().setInput("1733556842");
    m().ask("still there?");
    model.reset();
    fake->releaseAll();
    testing::settle(*fake);
    EXPECT_EQ(published.size(), 1u); // only the loading state

    m().setInput(longJSON('a'));
    model.reset();
    testing::settle(*fake);
    EXPECT_EQ(fake->explainCalls, 1) << "no explanation for a decode that outlived its model";
}

TEST_F(Model, LongInputShowsNothingUntilItsDecodeArrives) {
    m().setInput(std::string(InspectorModel::backgroundDecodeBytes - 1, 'x'));
    EXPECT_TRUE(!m().decoding() && m().chain());
    m().setInput(std::string(InspectorModel::backgroundDecodeBytes, 'x'));
    EXPECT_TRUE(m().decoding());

    const std::string input = longJSON('a');
    m().setInput(input);
    EXPECT_EQ(std::tuple(m().decoding(), m().chain(), m().presentation().kind, m().insightChain()),
              std::tuple(true, nullptr, Kind::empty, nullptr));
    ASSERT_TRUE(testing::waitUntil([&] { return !m().decoding(); }));
    ASSERT_NE(m().chain(), nullptr);
    EXPECT_EQ(std::tuple(m().chain()->input, m().presentation().kind, m().history().entries().front().input),
              std::tuple(input, Kind::single, input));
    EXPECT_NE(m().explanation().state, State::none);
}

TEST_F(Model, NewerInputWinsOverAPendingDecode) {
    for (const std::string& newer : {std::string("1733556842"), longJSON('b'), std::string("  ")}) {
        SCOPED_TRACE(newer.substr(0, 20));
        model.reset();
        defaults.remove(InspectorModel::historyKey);
        m().setInput(longJSON('a'));
        m().setInput(newer);
        ASSERT_TRUE(testing::waitUntil([&] { return !m().decoding(); }));
        testing::settle(*fake); // a late result of the older decode would arrive now
        EXPECT_EQ(inputsOf(m().history()),
                  newer == "  " ? std::vector<std::string>{} : std::vector<std::string>{newer});
        if (newer == "  ") {
            EXPECT_EQ(m().chain(), nullptr);
        } else {
            ASSERT_NE(m().chain(), nullptr);
            EXPECT_EQ(m().chain()->input, newer);
        }
    }
}

TEST_F(Model, ChosenReadingRereadsTheChainInFocusButNotTheHistory) {
    const std::string hexText = "30313233343536373839616263646566"; // an MD5's length
    m().setInput(hexText);
    testing::settle(*fake);
    const std::vector<HistoryEntry> recorded = m().history().entries();
    struct Case {
        int step;
        DetectionKind kind;
        const char* shape;
        bool explainedAgain;
    } const cases[] = {
        {0, DetectionKind::uuid, "hex", false}, // no UUID reading of that text
        {2, DetectionKind::hash, "hex", false}, // no such step
        {-1, DetectionKind::hash, "hex", false}, {0, DetectionKind::hash, "hash", true},
        {0, DetectionKind::hex, "hex", true}, // the engine's own choice is now an alternative
    };
    for (const Case& c : cases) {
        const int explained = fake->explainCalls;
        m().chooseReading(c.step, c.kind);
        testing::settle(*fake);
        ASSERT_NE(m().chain(), nullptr);
        EXPECT_EQ(
            std::tuple(m().chain()->shapeText(), fake->explainCalls > explained, m().presentation().chain),
            std::tuple(c.shape, c.explainedAgain, m().chain()))
            << c.step;
    }
    EXPECT_EQ(m().history().entries(), recorded);
    m().chooseReading(0, DetectionKind::hash);
    m().setInput(hexText);
    EXPECT_EQ(m().chain()->shapeText(), "hex");

    m().setInput("id " + hexText + " seen"); // in the scan list the selected finding is read again
    ASSERT_EQ(m().presentation().kind, Kind::scan);
    m().chooseReading(0, DetectionKind::hash);
    ASSERT_EQ(m().findings().size(), 1u);
    EXPECT_EQ(std::tuple(m().findings()[0].chain->shapeText(), m().insightChain()->shapeText()),
              std::tuple("hash", "hash"));
}

TEST(LaunchFlags, ParseMatchesWholeArgumentsAndLoadTheSampleTheLogOrTheClipboard) {
    const auto given = [](const QString& cell) { return cell == "-" ? std::nullopt : std::optional(cell); };
    for (const QStringList& row : testing_support::dataRows("launch-flags.tsv"))
        EXPECT_EQ(LaunchFlags::parse(row[0].split('|')),
                  (LaunchFlags{row[1] == "1", row[2] == "1", row[3] == "1", row[4] == "1", given(row[5]),
                               given(row[6])}))
            << row[0].toStdString();

    const std::pair<QStringList, std::string_view> cases[] = {
        {{"--autoload-sample"}, Samples::token},
        {{"--autoload-sample", "--scan"}, Samples::log},
        {{"--scan"}, Samples::log},
        {{}, ""},
        {{"--autoload-sample", "--inspect-clipboard"}, "1733556842"}};
    for (const auto& [arguments, expected] : cases) {
        testing::ModelRig rig;
        rig.pasteboard->contents = "1733556842";
        EXPECT_EQ(rig.start(QStringList{"tindrel-app"} + arguments).input(), expected)
            << arguments.join(' ').toStdString();
    }
}

TEST_F(Model, SeededHistoryIsShownButNotStored) {
    const auto& entries = m({"tindrel-app", "--seed-history"}).history().entries();
    ASSERT_EQ(entries.size(), 3u);
    using Shape = std::vector<std::string>;
    EXPECT_EQ(
        std::tuple(entries[0].input, entries[0].timestamp, entries[2].timestamp, entries[1].shape,
                   entries[2].shape),
        std::tuple("1733556842", 1733000002, 1733000000, Shape{"url", "url", "json"}, Shape{"jwt", "json"}));
    EXPECT_TRUE(entries[1].input.starts_with("%257B"));
    EXPECT_FALSE(defaults.data(InspectorModel::historyKey).has_value());
    m().setInput("eyJ1c2VyIjoiYWRhIn0=");
    EXPECT_EQ(stored().entries().size(), 4u);
}

TEST_F(Model, DumpExportWritesMarkdownThenJSONOfTheChainInFocus) {
    QTemporaryDir dir;
    services.mediumDate = [](std::int64_t) { return std::optional<std::string>("Nov 14, 2023"); };
    m({"tindrel-app", "--autoload-sample", "--dump-export", dir.filePath("dump.txt")});
    const std::string text = testing_support::fileContents(dir.filePath("dump.txt")).toStdString();
    const std::size_t separator = text.find("\n=== JSON ===\n");
    ASSERT_NE(separator, std::string::npos);
    EXPECT_TRUE(text.starts_with("# JWT") && text.find("- Reject this token") < separator);
    std::optional<nlohmann::json> json = JSONUtil::parse(text.substr(separator + 14));
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["input"], Samples::token);
    EXPECT_EQ(text, ExportDump::text(*model->insightChain(), services.mediumDate));

    const QString unwritable = dir.filePath("missing-folder/dump.txt");
    EXPECT_EQ(start({"app", "--autoload-sample", "--dump-export", unwritable}).input(), token);
    EXPECT_FALSE(QFile::exists(unwritable));
    EXPECT_FALSE(ExportDump::writeAtomically(dir.path(), "replaces a folder"));
    EXPECT_TRUE(QFileInfo(dir.path()).isDir());
    start({"app", "--dump-export", dir.filePath("none.txt")});
    start({"app", "--scan", "--dump-export", dir.filePath("scan.txt")});
    EXPECT_EQ(std::tuple(QFile::exists(dir.filePath("none.txt")), QFile::exists(dir.filePath("scan.txt"))),
              std::tuple(false, true));

    // A long clipboard is decoded before the flags act on it; later inputs go to a worker again.
    pasteboard->contents = QString::fromStdString(longJSON('c'));
    start({"app", "--inspect-clipboard", "--dump-export", dir.filePath("long.md")});
    EXPECT_TRUE(!model->decoding() && model->chain() && QFile::exists(dir.filePath("long.md")));
    model->setInput(longJSON('d'));
    EXPECT_TRUE(model->decoding());
}

TEST_F(Model, AskIsPutAfterTheDelayAndOnlyWithAChain) {
    services.askDelayMilliseconds = 0;
    EXPECT_TRUE(start({"app", "--ask", "anything?"}).followUps().empty());
    testing::settle(*fake);
    EXPECT_TRUE(model->followUps().empty()) << "nothing to ask about";
    InspectorModel& asked = start({"app", "--autoload-sample", "--ask", "  who is it for? "});
    EXPECT_TRUE(asked.followUps().empty());
    ASSERT_TRUE(
        testing::waitUntil([&] { return !asked.followUps().empty() && asked.followUps()[0].answer; }));
    EXPECT_EQ(asked.followUps()[0].question, "who is it for?");
}

QStringList titlesOf(const std::vector<PaletteCommand>& commands) {
    QStringList titles;
    for (const PaletteCommand& command : commands)
        titles << command.title;
    return titles;
}

struct Palette : Model {
    testing::FakePasteboard copies;
    int settingsOpened = 0;

    Palette() { fake->explanations.close(); } // explanations stay loading unless a test lets them through
    std::vector<PaletteCommand> commands() {
        return paletteCommands(m(), copies, [this] { ++settingsOpened; });
    }
    void run(const QString& title) {
        for (const PaletteCommand& command : commands())
            if (command.title == title) return command.run();
        ADD_FAILURE() << "no command " << title.toStdString();
    }
};

TEST_F(Palette, CommandsFollowTheModelTheirActionsReachItAndCopiesPutPlainTextOnThePasteboard) {
    const QString inspect = "Inspect clipboard", sample = "Load sample artifact", settings = "Settings\u2026";
    EXPECT_EQ(titlesOf(commands()), QStringList({inspect, sample, settings}));
    m().setInput(logLine);
    const QStringList copying = {"Clear input", "Copy decoded value", "Copy result as Markdown",
                                 "Copy result as JSON"};
    EXPECT_EQ(titlesOf(commands()), (QStringList{inspect, sample} + copying + QStringList{settings}));
    m().setInput(jsonWithTwo);
    EXPECT_EQ(titlesOf(commands()), (QStringList{inspect, sample} + copying +
                                     QStringList{"View as log scan", "Clear history", settings}));
    QSet<QUuid> ids;
    for (const PaletteCommand& command : commands()) {
        std::optional<QString> expected;
        if (command.title == inspect) expected = "Ctrl+Shift+V";
        if (command.title == settings) expected = "Ctrl+,";
        EXPECT_EQ(command.shortcut, expected) << command.title.toStdString();
        EXPECT_TRUE(symbolNamed(command.icon).has_value()) << command.icon.toStdString();
        ids.insert(command.id);
    }
    EXPECT_EQ(ids.size(), 9);
    run("View as log scan");
    EXPECT_TRUE(m().forcedLogScan() && titlesOf(commands()).contains("View as single result") &&
                !titlesOf(commands()).contains("View as log scan"));
    run("View as single result");
    EXPECT_FALSE(m().forcedLogScan());

    const std::pair<const char*, std::function<bool(const InspectorModel&)>> cases[] = {
        {"Load sample artifact", [](const InspectorModel& m) { return m.input() == Samples::token; }},
        {"Clear input", [](const InspectorModel& m) { return m.input().empty(); }},
        {"Clear history", [](const InspectorModel& m) { return m.history().entries().empty(); }},
        {"Inspect clipboard", [](const InspectorModel& m) { return m.input() == "aGVsbG8gd29ybGQ="; }}};
    pasteboard->contents = "aGVsbG8gd29ybGQ=";
    for (const auto& [title, done] : cases) {
        m().setInput(jsonWithTwo);
        ASSERT_FALSE(done(m())) << title;
        run(title);
        EXPECT_TRUE(done(m())) << title;
    }
    run("Settings\u2026");
    EXPECT_EQ(std::tuple(settingsOpened, copies.writes), std::tuple(1, 0));

    fake->explanations.open();
    m().setInput(token);
    ASSERT_TRUE(testing::waitUntil([&] { return m().explanation().state == State::ready; }));
    EXPECT_NE(m().markdownExport()->find("about " + token), std::string::npos);
    const std::pair<const char*, std::string> copied[] = {{"Copy decoded value", *m().primaryValue()},
                                                          {"Copy explanation", "about " + token},
                                                          {"Copy result as Markdown", *m().markdownExport()},
                                                          {"Copy result as JSON", *m().jsonExport()}};
    for (const auto& [title, expected] : copied) {
        copies.contents.reset();
        run(title);
        EXPECT_EQ(copies.contents, QString::fromStdString(expected)) << title;
    }
    EXPECT_EQ(copies.writes, 4);
    EXPECT_EQ(pasteboard->writes, 0) << "copies go to the pasteboard the palette was given";
}

TEST(PaletteCommands, FilterIgnoresCaseButNotSpacesAndArrowsStayInside) {
    std::vector<PaletteCommand> all;
    for (const char* title : {"Inspect clipboard", "Copy decoded value", "Copy explanation",
                              "Copy result as JSON", "View as log scan", "Settings\u2026"})
        all.push_back({QUuid::createUuid(), title, "gearshape", std::nullopt, [] {}});
    const std::pair<QString, std::vector<int>> queries[] = {
        {"", {0, 1, 2, 3, 4, 5}}, {"copy", {1, 2, 3}}, {"COPY", {1, 2, 3}}, {"cOpY r", {3}},
        {"copy ", {1, 2, 3}},     {" copy", {}},       {"clip", {0}},       {"\u2026", {5}},
        {"as", {3, 4}},           {"paste", {}}};
    for (const auto& [query, expected] : queries)
        EXPECT_EQ(matchingCommands(all, query), expected) << '"' << query.toStdString() << '"';
    const int moves[][4] = {{0, 1, 3, 1},  {1, 1, 3, 2},  {2, 1, 3, 2}, {0, -1, 3, 0}, {2, -1, 3, 1},
                            {7, -1, 3, 2}, {-3, 1, 3, 0}, {0, 1, 1, 0}, {0, 1, 0, 0},  {0, -1, 0, 0}};
    for (const auto& [selected, step, count, expected] : moves)
        EXPECT_EQ(movedSelection(selected, step, count), expected) << selected << " " << step << " " << count;
}

} // namespace
} // namespace tindrel
