// Running a command until it asks or ends, and resuming it with the user's answer.
#include "workspace/conversation.h"

#include <cstdio>
#include <cstdlib>

namespace pindrel {
namespace {

// A command that breaks the protocol is a fault of the program, not of the user's files: it
// ends the program at once, loudly, rather than carry on in a state nobody checked.
[[noreturn]] void protocol_fault(const char* what) {
    std::fprintf(stderr, "Pindrel: a command %s\n", what);
    std::abort();
}

}  // namespace

Reply Conversation::run(Command command) {
    if (running_) protocol_fault("was begun inside another one");
    if (asking()) return {};
    waiting_.emplace(std::move(command));
    return resume(waiting_->frame_.handle());
}

Reply Conversation::answer(Answer answer) {
    if (!question_ || !question_->offers(answer)) return reply(false);
    question_.reset();
    answer_ = answer;
    return resume(resume_at_);
}

Reply Conversation::answer_file(std::optional<std::string> path) {
    if (!file_question_) return reply(false);
    file_question_.reset();
    chosen_ = std::move(path);
    return resume(resume_at_);
}

Reply Conversation::go_on() {
    if (!working_) return reply(false);
    working_.reset();
    return resume(resume_at_);
}

Reply Conversation::give_up() {
    if (!working_) return reply(false);
    working_.reset();
    given_up_ = true;
    return resume(resume_at_);
}

void Conversation::drop() {
    if (running_) protocol_fault("dropped its own question");
    question_.reset();
    file_question_.reset();
    working_.reset();
    given_up_ = false;
    waiting_.reset();
}

Reply Conversation::told() {
    Reply r;
    r.notices = std::move(notices_);
    notices_.clear();
    return r;
}

Reply Conversation::resume(std::coroutine_handle<> at) {
    running_ = true;
    at.resume();
    running_ = false;
    if (asking()) return reply(false);
    const auto command = waiting_->frame_.handle();
    if (!command.done()) protocol_fault("waited on something other than a question");
    Command::promise_type& promise = command.promise();
    if (std::exception_ptr failure = promise.failure) {
        waiting_.reset();
        std::rethrow_exception(failure);
    }
    if (!promise.ending) protocol_fault("ended without saying how");
    const bool done = *promise.ending == Ending::done;
    waiting_.reset();
    return reply(done);
}

Reply Conversation::reply(bool completed) {
    Reply r;
    r.notices = std::move(notices_);
    notices_.clear();
    r.question = question_;
    r.file_question = file_question_;
    r.completed = completed && !asking();
    r.working = working_;
    r.open_with_desktop = std::move(open_with_desktop_);
    open_with_desktop_.clear();
    return r;
}

}  // namespace pindrel
