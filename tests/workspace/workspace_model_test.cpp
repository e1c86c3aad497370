// The workspace against a model of what the notes file must hold, over thousands of random
// sequences of user commands, answers and another program's changes of the file.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "workspace/workspace_driver.h"

namespace pindrel {
namespace {

using test::SeededChoices;
using test::WorkspaceDriver;

std::uint64_t from_environment(const char* name, std::uint64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// PINDREL_MODEL_SEQUENCES runs more (or fewer) sequences; PINDREL_MODEL_SEED replays one.
TEST(WorkspaceModel, RandomSequencesKeepEveryChangeAndAskBeforeLosingOne) {
    const std::uint64_t only = from_environment("PINDREL_MODEL_SEED", 0);
    const std::uint64_t first = only ? only : 1;
    const std::uint64_t last = only ? only : from_environment("PINDREL_MODEL_SEQUENCES", 2000);
    constexpr std::size_t kSteps = 30;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        SeededChoices choices(seed);
        WorkspaceDriver driver(choices);
        if (!driver.run(kSteps)) {
            // One failing sequence says enough; its log replays it step by step.
            FAIL() << "seed " << seed << " (PINDREL_MODEL_SEED=" << seed
                   << "): " << driver.failure() << "\n"
                   << driver.log();
        }
    }
}

}  // namespace
}  // namespace pindrel
