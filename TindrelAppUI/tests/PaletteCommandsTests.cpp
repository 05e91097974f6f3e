#include "ModelFakes.h"
#include "TindrelAppUI/inspector/InspectorModel.h"
#include "TindrelAppUI/shell/PaletteCommands.h"
#include "TindrelAppUI/style/Symbols.h"
#include "TindrelCore/Samples.h"

#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace tindrel {
namespace {

const std::string jwt =
    "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJkZW1vLXVzZXIifQ.cLd8f6lJCRB7NVv6i_13QxdIkH6r2qcU9yZfzDeF7gk";
const std::string jsonWithTwo =
    R"({"id":"550e8400-e29b-41d4-a716-446655440000","at":1700000000,"t":")" + jwt + "\"}";
const std::string logLine = "login failed token=" + jwt + " for user";

QStringList titlesOf(const std::vector<PaletteCommand>& commands) {
    QStringList titles;
    for (const PaletteCommand& command : commands)
        titles << command.title;
    return titles;
}

class PaletteCommandList : public ::testing::Test {
protected:
    // Explanations stay loading unless a test lets them through.
    PaletteCommandList() { explanations_->explanations.close(); }

    ~PaletteCommandList() override {
        explanations_->releaseAll();
        testing::settle(*explanations_);
    }

    std::vector<PaletteCommand> commands() {
        return paletteCommands(model_, copies_, [this] { ++settingsOpened_; });
    }

    QStringList titles() { return titlesOf(commands()); }

    void run(const QString& title) {
        for (const PaletteCommand& command : commands())
            if (command.title == title) return command.run();
        ADD_FAILURE() << "no command " << title.toStdString();
    }

    MemoryDefaults defaults_;
    std::shared_ptr<testing::FakeExplanations> explanations_ = std::make_shared<testing::FakeExplanations>();
    std::shared_ptr<testing::FakePasteboard> clipboard_ = std::make_shared<testing::FakePasteboard>();
    testing::FakePasteboard copies_;
    InspectorModel model_{defaults_, {}, InspectorServices{explanations_, clipboard_}};
    int settingsOpened_ = 0;
};

TEST_F(PaletteCommandList, EmptyInputAndHistoryOfferOnlyTheAlwaysCommands) {
    EXPECT_EQ(titles(), QStringList({"Inspect clipboard", "Load sample artifact", "Settings\u2026"}));
}

TEST_F(PaletteCommandList, RowsCarryTheirShortcutTextAndADrawableIcon) {
    model_.setInput(jsonWithTwo);
    QSet<QUuid> ids;
    for (const PaletteCommand& command : commands()) {
        std::optional<QString> expected;
        if (command.title == "Inspect clipboard") expected = "Ctrl+Shift+V";
        if (command.title == "Settings\u2026") expected = "Ctrl+,";
        EXPECT_EQ(command.shortcut, expected) << command.title.toStdString();
        EXPECT_TRUE(symbolNamed(command.icon).has_value()) << command.icon.toStdString();
        ids.insert(command.id);
    }
    EXPECT_EQ(ids.size(), 9);
}

TEST_F(PaletteCommandList, ScanWithoutSingleResultOffersNoViewSwitch) {
    model_.setInput(logLine);
    ASSERT_EQ(model_.presentation().kind, InspectorModel::Presentation::Kind::scan);
    EXPECT_EQ(titles(),
              QStringList({"Inspect clipboard", "Load sample artifact", "Clear input", "Copy decoded value",
                           "Copy result as Markdown", "Copy result as JSON", "Settings\u2026"}));
}

TEST_F(PaletteCommandList, ViewSwitchesFollowTheForcedLogScan) {
    model_.setInput(jsonWithTwo);
    EXPECT_EQ(titles(), QStringList({"Inspect clipboard", "Load sample artifact", "Clear input",
                                     "Copy decoded value", "Copy result as Markdown", "Copy result as JSON",
                                     "View as log scan", "Clear history", "Settings\u2026"}));
    run("View as log scan");
    EXPECT_TRUE(model_.forcedLogScan());
    const QStringList scanned = titles();
    EXPECT_TRUE(scanned.contains("View as single result"));
    EXPECT_FALSE(scanned.contains("View as log scan"));
    run("View as single result");
    EXPECT_FALSE(model_.forcedLogScan());
}

TEST_F(PaletteCommandList, ActionsReachTheModel) {
    struct Case {
        const char* title;
        std::function<bool(const InspectorModel&)> done;
    };
    const std::vector<Case> cases = {
        {"Load sample artifact", [](const InspectorModel& m) { return m.input() == Samples::token; }},
        {"Clear input", [](const InspectorModel& m) { return m.input().empty(); }},
        {"Clear history", [](const InspectorModel& m) { return m.history().entries().empty(); }},
        {"Inspect clipboard", [](const InspectorModel& m) { return m.input() == "aGVsbG8gd29ybGQ="; }},
    };
    clipboard_->contents = "aGVsbG8gd29ybGQ=";
    for (const Case& c : cases) {
        model_.setInput(jsonWithTwo);
        ASSERT_FALSE(c.done(model_)) << c.title;
        run(c.title);
        EXPECT_TRUE(c.done(model_)) << c.title;
    }
    EXPECT_EQ(copies_.writes, 0);
    run("Settings\u2026");
    EXPECT_EQ(settingsOpened_, 1);
}

TEST_F(PaletteCommandList, CopiesPutPlainTextOnThePasteboard) {
    explanations_->explanations.open();
    model_.setInput(std::string(Samples::token));
    ASSERT_TRUE(testing::waitUntil(
        [&] { return model_.explanation().state == InspectorModel::Explanation::State::ready; }));
    struct Case {
        const char* title;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"Copy decoded value", *model_.primaryValue()},
        {"Copy explanation", "about " + std::string(Samples::token)},
        {"Copy result as Markdown", *model_.markdownExport()},
        {"Copy result as JSON", *model_.jsonExport()},
    };
    for (const Case& c : cases) {
        copies_.contents.reset();
        run(c.title);
        EXPECT_EQ(copies_.contents, QString::fromStdString(c.expected)) << c.title;
    }
    EXPECT_EQ(copies_.writes, 4);
    EXPECT_EQ(clipboard_->writes, 0) << "copies go to the pasteboard the palette was given";
}

std::vector<PaletteCommand> titled(const QStringList& titles) {
    std::vector<PaletteCommand> commands;
    for (const QString& title : titles)
        commands.push_back({QUuid::createUuid(), title, "gearshape", std::nullopt, [] {}});
    return commands;
}

TEST(PaletteFilter, MatchesTitlesIgnoringCaseButNotSpaces) {
    const std::vector<PaletteCommand> all =
        titled({"Inspect clipboard", "Copy decoded value", "Copy explanation", "Copy result as JSON",
                "View as log scan", "Settings\u2026"});
    struct Case {
        QString query;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {"", {0, 1, 2, 3, 4, 5}}, {"copy", {1, 2, 3}}, {"COPY", {1, 2, 3}}, {"cOpY r", {3}},
        {"copy ", {1, 2, 3}},     {" copy", {}},       {"clip", {0}},       {"\u2026", {5}},
        {"as", {3, 4}},           {"paste", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchingCommands(all, c.query), c.expected) << '"' << c.query.toStdString() << '"';
}

TEST(PaletteSelection, ArrowsStayInsideTheList) {
    struct Case {
        int selected;
        int step;
        int count;
        int expected;
    };
    const std::vector<Case> cases = {
        {0, 1, 3, 1},  {1, 1, 3, 2},  {2, 1, 3, 2}, {0, -1, 3, 0}, {2, -1, 3, 1},
        {7, -1, 3, 2}, {-3, 1, 3, 0}, {0, 1, 1, 0}, {0, 1, 0, 0},  {0, -1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedSelection(c.selected, c.step, c.count), c.expected)
            << c.selected << " " << c.step << " " << c.count;
}

} // namespace
} // namespace tindrel
