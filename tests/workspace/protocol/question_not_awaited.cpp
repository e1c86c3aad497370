// A question made but not awaited is never asked: refused.
#include "workspace/conversation.h"

namespace pindrel {

Command command(Conversation& talk) {
    Question q;
    talk.ask(std::move(q));
    co_return Ending::done;
}

}  // namespace pindrel
