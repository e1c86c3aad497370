// A step called but not awaited never runs: refused.
#include "workspace/conversation.h"

namespace pindrel {

Step<bool> confirm(Conversation& talk) {
    Question q;
    const Answer answer = co_await talk.ask(std::move(q));
    co_return answer == Answer::yes;
}

Command command(Conversation& talk) {
    confirm(talk);
    co_return Ending::done;
}

}  // namespace pindrel
