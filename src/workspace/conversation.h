// The workspace's commands and their talk with the user. A command is a coroutine that reads from
// its first step to its last in one function: where it needs the user's decision it awaits a
// question (`const Answer a = co_await talk.ask(std::move(q));`), and the window's answer
// resumes it there. Steps that may ask are coroutines of their own, awaited by
// the command. The Conversation runs one command at a time and holds what the command leaves for
// the window: the notices to tell, the open question, and whether the command ran to its end. A
// long command pauses between pieces of its work in the same way (`co_await talk.pause(p)`),
// and the window resumes it once it has shown how far it got and taken its events.
//
// The protocol is kept by the types: a command is a Command and ends with an Ending; a Step or a
// question not awaited is a compile error (-Werror=unused-result); a command cannot run inside
// another (it is not awaitable, and Conversation::run() refuses to nest); one begun while a
// question is open does not start. Coroutine parameters are taken by value: a command outlives
// the call that began it while it waits on a question. A co_await begins its statement and
// awaits named values (tests/coroutine_style_test.sh says why).
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "workspace/question.h"

namespace pindrel {

// How a command ended: it ran to its end, or it stopped (cancelled by an answer, or refused).
enum class Ending { done, stopped };

// How far a long command got: parts of its work done, of all it has.
struct Progress {
    std::size_t done = 0;
    std::size_t total = 0;
    bool operator==(const Progress&) const = default;
};

// What one call gave: what to tell the user, in order, and then the question the command waits
// on, if any. completed says the command ran to its end (it was not cancelled or refused).
struct Reply {
    std::vector<Notice> notices;
    std::optional<Question> question;
    std::optional<FileQuestion> file_question;
    bool completed = false;
    // Export: the file to hand to the desktop.
    std::string open_with_desktop;
    // A long command paused between two pieces of its work, so that the window can show how
    // far it got and take its events: it goes on with go_on(), or is given up.
    std::optional<Progress> working;
};

namespace detail {

// What every coroutine of a command shares: it starts when it is first awaited (or run), and at
// its end hands control back to the one that awaited it.
struct StepPromiseBase {
    std::coroutine_handle<> awaiting = std::noop_coroutine();
    std::exception_ptr failure;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Ended {
        bool await_ready() noexcept { return false; }
        template <typename Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
            return self.promise().awaiting;
        }
        void await_resume() noexcept {}
    };
    Ended final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

// Owns a coroutine frame.
template <typename Promise>
class Frame {
  public:
    explicit Frame(std::coroutine_handle<Promise> handle) : handle_(handle) {}
    Frame(Frame&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Frame& operator=(Frame&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Frame() {
        if (handle_) handle_.destroy();
    }
    std::coroutine_handle<Promise> handle() const { return handle_; }

  private:
    std::coroutine_handle<Promise> handle_;
};

}  // namespace detail

// A part of a command that may ask: a coroutine awaited by a command or by another step, giving
// a T (a Step<void> gives nothing).
template <typename T>
class [[nodiscard]] Step {
  public:
    struct promise_type : detail::StepPromiseBase {
        std::optional<T> value;
        Step get_return_object() {
            return Step(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_value(T v) { value = std::move(v); }
    };

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        frame_.handle().promise().awaiting = awaiting;
        return frame_.handle();
    }
    T await_resume() {
        promise_type& p = frame_.handle().promise();
        if (p.failure) std::rethrow_exception(p.failure);
        return std::move(*p.value);
    }

  private:
    explicit Step(std::coroutine_handle<promise_type> handle) : frame_(handle) {}
    detail::Frame<promise_type> frame_;
};

template <>
class [[nodiscard]] Step<void> {
  public:
    struct promise_type : detail::StepPromiseBase {
        Step get_return_object() {
            return Step(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_void() {}
    };

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        frame_.handle().promise().awaiting = awaiting;
        return frame_.handle();
    }
    void await_resume() {
        if (auto failure = frame_.handle().promise().failure) std::rethrow_exception(failure);
    }

  private:
    explicit Step(std::coroutine_handle<promise_type> handle) : frame_(handle) {}
    detail::Frame<promise_type> frame_;
};

// A whole command, run by a Conversation. It is not awaitable: commands are made of steps.
class [[nodiscard]] Command {
  public:
    struct promise_type : detail::StepPromiseBase {
        std::optional<Ending> ending;
        Command get_return_object() {
            return Command(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_value(Ending e) { ending = e; }
    };

  private:
    friend class Conversation;
    explicit Command(std::coroutine_handle<promise_type> handle) : frame_(handle) {}
    detail::Frame<promise_type> frame_;
};

class Conversation {
  public:
    Conversation() = default;
    Conversation(const Conversation&) = delete;
    Conversation& operator=(const Conversation&) = delete;

    // A question is open, or a long command paused between two pieces of its work: the command
    // waits, and no other begins.
    bool asking() const {
        return question_.has_value() || file_question_.has_value() || working_.has_value();
    }

    // Runs a command until it asks or ends. One begun while a question is open does not start:
    // the reply is empty, and what is to be told waits for the answer's reply.
    Reply run(Command command);
    // The user's answer to the open question, or the file chosen (nothing: cancelled); the
    // command goes on from where it asked. Only the open question's own buttons answer it.
    Reply answer(Answer answer);
    Reply answer_file(std::optional<std::string> path);
    // The paused command goes on with its next piece of work, or (give_up) stops where it is.
    Reply go_on();
    Reply give_up();
    // Nobody can answer any more (the session ends): the open question and its command are
    // dropped, which is what every question's Escape answer does to the files.
    void drop();

    // For commands and the rooms below them: what the user is to be told, in order.
    void tell(Notice notice) { notices_.push_back(std::move(notice)); }
    void open_with_desktop(std::string path) { open_with_desktop_ = std::move(path); }
    // What is to be told now, outside any command (a background write ended); an open question
    // stays open and is not in the reply.
    Reply told();

    // What a command awaits: the user's answer, or the file chosen.
    struct [[nodiscard]] Asking {
        Conversation& talk;
        Question question;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> at) {
            talk.question_ = std::move(question);
            talk.resume_at_ = at;
        }
        Answer await_resume() { return *std::exchange(talk.answer_, std::nullopt); }
    };
    struct [[nodiscard]] Choosing {
        Conversation& talk;
        FileQuestion question;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> at) {
            talk.file_question_ = std::move(question);
            talk.resume_at_ = at;
        }
        std::optional<std::string> await_resume() {
            return std::exchange(talk.chosen_, std::nullopt);
        }
    };
    // What a long command awaits between two pieces of its work: true when it is to go on,
    // false when the user gave it up.
    struct [[nodiscard]] Pausing {
        Conversation& talk;
        Progress progress;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> at) {
            talk.working_ = progress;
            talk.resume_at_ = at;
        }
        bool await_resume() { return !std::exchange(talk.given_up_, false); }
    };
    Asking ask(Question question) { return {*this, std::move(question)}; }
    Pausing pause(Progress progress) { return {*this, progress}; }
    Choosing choose_file(FileQuestion question) { return {*this, std::move(question)}; }

  private:
    // Resumes the waiting command at `at` until it asks again or ends.
    Reply resume(std::coroutine_handle<> at);
    Reply reply(bool completed);

    std::optional<Command> waiting_;  // the command that runs or waits on its question
    bool running_ = false;
    std::coroutine_handle<> resume_at_;
    std::optional<Question> question_;
    std::optional<Answer> answer_;
    std::optional<FileQuestion> file_question_;
    std::optional<std::string> chosen_;
    std::optional<Progress> working_;
    bool given_up_ = false;
    std::vector<Notice> notices_;
    std::string open_with_desktop_;
};

}  // namespace pindrel
