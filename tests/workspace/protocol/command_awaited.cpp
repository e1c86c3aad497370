// A command does not run inside another: it is not awaitable.
#include "workspace/conversation.h"

namespace pindrel {

Command inner() {
    co_return Ending::done;
}

Command outer() {
    const Ending ended = co_await inner();
    co_return ended;
}

}  // namespace pindrel
