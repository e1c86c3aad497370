// A command must say how it ended on every path (clang sees a path without a co_return).
#include "workspace/conversation.h"

namespace pindrel {

Command command(Conversation& talk) {
    Question q;
    const Answer answer = co_await talk.ask(std::move(q));
    if (answer == Answer::yes) co_return Ending::done;
}

}  // namespace pindrel
