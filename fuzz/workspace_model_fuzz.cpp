// The workspace model of tests/workspace driven by the fuzz input: its bytes choose the
// commands, the answers and another program's changes of the notes file, and any rule the
// model finds broken ends the run as a crash with the input kept.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "workspace/workspace_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pindrel::test::ByteChoices choices(data, size);
    pindrel::test::WorkspaceDriver driver(choices);
    // Each action takes a few bytes: a long input is a long sequence, cut at 200 actions.
    if (!driver.run(200)) {
        std::fprintf(stderr, "%s\n%s\n", driver.log().c_str(), driver.failure().c_str());
        std::abort();
    }
    return 0;
}
