// A command that keeps the protocol compiles: the faults beside it fail for their fault alone.
#include "workspace/conversation.h"

namespace pindrel {

Step<bool> confirm(Conversation& talk) {
    Question q;
    const Answer answer = co_await talk.ask(std::move(q));
    co_return answer == Answer::yes;
}

Command command(Conversation& talk) {
    const bool confirmed = co_await confirm(talk);
    co_return confirmed ? Ending::done : Ending::stopped;
}

}  // namespace pindrel
