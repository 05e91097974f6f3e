#include "TindrelAppUI/inspector/DemoHistory.h"

#include "TindrelCore/Tindrel.h"

#include <cstdint>
#include <string_view>

namespace tindrel::DemoHistory {
namespace {

struct Demo {
    std::string_view input;
    std::int64_t timestamp;
};

constexpr Demo demos[] = {
    {"eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJkZW1vLXVzZXIifQ.cLd8f6lJCRB7NVv6i_13QxdIkH6r2qcU9yZfzDeF7gk",
     1733000000},
    {"%257B%2522user%2522%253A%2522ada%2522%257D", 1733000001},
    {"1733556842", 1733000002},
};

} // namespace

std::vector<HistoryEntry> entries() {
    std::vector<HistoryEntry> result;
    for (const Demo& demo : demos) {
        result.emplace_back(std::string(demo.input), Tindrel::inspect(demo.input), demo.timestamp);
    }
    return result;
}

} // namespace tindrel::DemoHistory
