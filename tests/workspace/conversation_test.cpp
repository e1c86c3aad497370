// The conversation on its own, with small commands of the test's: questions answered and their
// values flowing back, one command at a time, the notices told once and in order, a dropped
// command's frames destroyed, and failures that leave the conversation free.
#include "workspace/conversation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pindrel {
namespace {

using Texts = std::vector<std::string>;

// The tests tell questions apart by keys alone, so the kind is fixed. Leaving with_cancel out
// gives a question that must not accept Answer::cancel, which the test of ignored answers relies
// on.
Question question(std::string keys, bool with_cancel = false) {
    Question q;
    q.kind = Question::Kind::delete_record;
    q.keys = std::move(keys);
    q.with_cancel = with_cancel;
    return q;
}

Notice notice(std::string keys) {
    Notice n;
    n.kind = Notice::Kind::duplicate_keys;
    n.keys = std::move(keys);
    return n;
}

// Keeps order and duplicates, so one comparison with a Texts checks which notices came, in what
// order, and that none came twice.
Texts keys_of(const std::vector<Notice>& notices) {
    Texts keys;
    for (const Notice& n : notices)
        keys.push_back(n.keys);
    return keys;
}

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when Answer grows. The question mark is for a value outside the cases.
const char* name_of(Answer a) {
    switch (a) {
        case Answer::yes:
            return "yes";
        case Answer::no:
            return "no";
        case Answer::cancel:
            return "cancel";
    }
    return "?";
}

// Counts its destruction, to tell when a coroutine frame that holds it goes.
struct Counted {
    // Keeps the pointer only, so the counter must outlive the frame that holds this object.
    explicit Counted(int* count) : count_(count) {}
    // A copy would add its own destruction to the count and break the tests' exact numbers;
    // deleting the copy also leaves the type without a move.
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    ~Counted() { ++*count_; }

  private:
    int* count_;
};

// The test's commands and steps, over the room's own conversation; what they did goes to log.
struct Room {
    // The coroutines below are member functions and reach talk, log and destroyed through this, so
    // a Room must stay in place while one of its commands waits.
    Conversation talk;
    Texts log;
    int destroyed = 0;

    // Places one notice before, between and after its two questions, so each of the three replies
    // should carry exactly one: "before first", "between", "after second". The log gets "began"
    // and then the name of each answer, which shows how far the body has run.
    Command ask_twice() {
        log.push_back("began");
        talk.tell(notice("before first"));
        Question first = question("first");
        const Answer a = co_await talk.ask(std::move(first));
        log.push_back(name_of(a));
        talk.tell(notice("between"));
        // Unlike the first question this one offers Cancel, so the same command serves to test
        // Cancel both ignored and accepted.
        Question second = question("second", true);
        const Answer b = co_await talk.ask(std::move(second));
        log.push_back(name_of(b));
        talk.tell(notice("after second"));
        co_return Ending::done;
    }

    // Calling it only builds the frame; the body waits until Conversation::run starts it. The name
    // is taken by value so that the frame owns its text by then.
    Command quiet(std::string name) {
        log.push_back(name);
        talk.tell(notice(name));
        co_return Ending::done;
    }

    // Ends without asking anything, which separates a command that has ended from one that has
    // completed.
    Command stopping() {
        log.push_back("stopping");
        co_return Ending::stopped;
    }

    // Yes goes on to the end, anything else stops.
    Command ask_then_maybe_stop() {
        Question q = question("go on?", true);
        const Answer a = co_await talk.ask(std::move(q));
        if (a != Answer::yes) co_return Ending::stopped;
        log.push_back("went on");
        co_return Ending::done;
    }

    // The Counted lives across the co_await, so it is counted either when the step returns or when
    // its suspended frame is destroyed. Yes gives 10, any other answer 20.
    Step<int> innermost() {
        const Counted held(&destroyed);
        Question q = question("deep");
        const Answer a = co_await talk.ask(std::move(q));
        co_return a == Answer::yes ? 10 : 20;
    }
    // Holds no Counted, so a nested() command counts two destructions although three frames are
    // alive at its question. It logs the value before adding: on yes it logs 10 and returns 10 + 5
    // = 15.
    Step<int> middle(int add) {
        const int v = co_await innermost();
        log.push_back("middle got " + std::to_string(v));
        co_return v + add;
    }
    // Finishes without asking, so its notice belongs to the same reply as the end of the command
    // that awaits it.
    Step<void> note_step(std::string text) {
        talk.tell(notice(text));
        co_return;
    }
    // The question is asked two steps down, in innermost(), while this frame and middle() wait on
    // it. An answer has to travel back through both: yes arrives here as 15, no as 25.
    Command nested() {
        const Counted held(&destroyed);
        const int add = 5;
        const int v = co_await middle(add);
        log.push_back("command got " + std::to_string(v));
        std::string text = "from a step";
        co_await note_step(std::move(text));
        co_return Ending::done;
    }

    Step<std::string> choose(FileQuestion::Kind kind) {
        FileQuestion q;
        q.kind = kind;
        q.folder = "/some/folder";
        const std::optional<std::string> path = co_await talk.choose_file(std::move(q));
        // Turns a cancelled chooser, an empty optional, into a text the log can show beside a real
        // path.
        co_return path.value_or("<cancelled>");
    }
    Command open_file() {
        const FileQuestion::Kind kind = FileQuestion::Kind::open_store;
        const std::string path = co_await choose(kind);
        log.push_back(path);
        // Also reached after a cancelled chooser, with the text "<cancelled>" as the path.
        talk.open_with_desktop(path);
        co_return Ending::done;
    }

    // Without a question it throws before the first suspension, so the failure comes up during
    // run; with one it throws after being resumed, during answer. The co_await makes it a
    // coroutine in both cases, so a plain call does not throw "step failed".
    Step<int> throwing_step(bool after_question) {
        const Counted held(&destroyed);
        if (after_question) {
            Question q = question("then fail");
            const Answer a = co_await talk.ask(std::move(q));
            log.push_back(name_of(a));
        }
        throw std::runtime_error("step failed");
    }
    // The token is held by the frame only, to tell when it goes.
    Command failing(bool after_question, [[maybe_unused]] std::shared_ptr<int> token) {
        const Counted held(&destroyed);
        talk.tell(notice("told before failing"));
        // The step's exception comes out of this co_await, so the rest is skipped and unwinding
        // destroys held.
        const int v = co_await throwing_step(after_question);
        log.push_back("not reached " + std::to_string(v));
        co_return Ending::done;
    }

    // The token's use count tells whether the frame that holds a copy is still there.
    Command holding(std::shared_ptr<int> token) {
        log.push_back("holding " + std::to_string(*token));
        co_return Ending::done;
    }

    Command runs_another() {
        log.push_back("outer");
        // Called while this command is itself running, which the death test expects to end the
        // program, so the lines after it should not be reached.
        const Reply inner = talk.run(quiet("inner"));
        log.push_back(inner.completed ? "inner completed" : "inner not completed");
        co_return Ending::done;
    }
};

TEST(Conversation, AnswersResumeTheCommandAndEachReplyCarriesItsNoticesThenTheQuestion) {
    Room room;
    const Reply first = room.talk.run(room.ask_twice());
    EXPECT_EQ(room.log, Texts{"began"});
    EXPECT_EQ(keys_of(first.notices), Texts{"before first"});
    // An ASSERT, since the next line dereferences the optional.
    ASSERT_TRUE(first.question);
    EXPECT_EQ(first.question->keys, "first");
    EXPECT_FALSE(first.file_question);
    EXPECT_FALSE(first.completed);
    EXPECT_TRUE(room.talk.asking());

    // Resumes ask_twice within the call and returns at its next question, so the reply holds what
    // was told in between.
    const Reply second = room.talk.answer(Answer::no);
    EXPECT_EQ(room.log, (Texts{"began", "no"}));
    EXPECT_EQ(keys_of(second.notices), Texts{"between"});
    ASSERT_TRUE(second.question);
    EXPECT_EQ(second.question->keys, "second");
    EXPECT_TRUE(second.question->with_cancel);
    EXPECT_FALSE(second.completed);

    const Reply last = room.talk.answer(Answer::cancel);
    EXPECT_EQ(room.log, (Texts{"began", "no", "cancel"}));
    EXPECT_EQ(keys_of(last.notices), Texts{"after second"});
    EXPECT_FALSE(last.question);
    EXPECT_FALSE(last.file_question);
    EXPECT_TRUE(last.completed);
    EXPECT_FALSE(room.talk.asking());

    // Free again, and nothing told twice.
    const Reply next = room.talk.run(room.quiet("next"));
    EXPECT_EQ(keys_of(next.notices), Texts{"next"});
    EXPECT_TRUE(next.completed);

    // A command that ended is gone with its frame.
    const auto token = std::make_shared<int>(7);
    EXPECT_TRUE(room.talk.run(room.holding(token)).completed);
    // One owner is the test's own token; a frame still alive would make it two.
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(room.log.back(), "holding 7");
}

TEST(Conversation, ACommandBegunWhileAQuestionIsOpenDoesNotStart) {
    Room room;
    (void)room.talk.run(room.ask_twice());
    // Told from outside while ask_twice waits, to see which reply picks it up.
    room.talk.tell(notice("told meanwhile"));

    const Reply refused = room.talk.run(room.quiet("refused"));
    EXPECT_EQ(room.log, Texts{"began"});
    // The refused run must not take the waiting notice with it, nor repeat the open question.
    EXPECT_TRUE(refused.notices.empty());
    EXPECT_FALSE(refused.question);
    EXPECT_FALSE(refused.file_question);
    EXPECT_FALSE(refused.completed);
    EXPECT_TRUE(room.talk.asking());

    // The refused command's frame goes at once, with its parameters.
    const auto token = std::make_shared<int>(1);
    (void)room.talk.run(room.holding(token));
    EXPECT_EQ(token.use_count(), 1);
    EXPECT_EQ(room.log, Texts{"began"});

    // The open question is still the first command's, and what was told waits for its reply.
    const Reply answered = room.talk.answer(Answer::yes);
    EXPECT_EQ(room.log, (Texts{"began", "yes"}));
    // Order of telling: the notice from outside came before the command was resumed and told its
    // own.
    EXPECT_EQ(keys_of(answered.notices), (Texts{"told meanwhile", "between"}));
    ASSERT_TRUE(answered.question);
    EXPECT_EQ(answered.question->keys, "second");
}

TEST(Conversation, AnAnswerTheQuestionDoesNotOfferIsIgnored) {
    Room room;
    (void)room.talk.run(room.ask_twice());
    // The first question offers Yes and No only.
    const Reply ignored = room.talk.answer(Answer::cancel);
    EXPECT_FALSE(ignored.completed);
    EXPECT_TRUE(room.talk.asking());
    EXPECT_EQ(room.log, Texts{"began"});
    // A file chosen is no answer to a yes/no question either.
    (void)room.talk.answer_file(std::string("/a/file"));
    EXPECT_TRUE(room.talk.asking());
    EXPECT_EQ(room.log, Texts{"began"});

    // The question must still take a proper answer, so the ignored ones have not used it up.
    const Reply answered = room.talk.answer(Answer::yes);
    EXPECT_EQ(room.log, (Texts{"began", "yes"}));
    ASSERT_TRUE(answered.question);
    EXPECT_EQ(answered.question->keys, "second");
    // The second one offers Cancel.
    const Reply last = room.talk.answer(Answer::cancel);
    EXPECT_EQ(room.log, (Texts{"began", "yes", "cancel"}));
    EXPECT_TRUE(last.completed);
}

TEST(Conversation, AnAnswerWithNoQuestionOpenResumesNothing) {
    Room room;
    const Reply done = room.talk.run(room.quiet("one"));
    EXPECT_TRUE(done.completed);
    const Reply yes = room.talk.answer(Answer::yes);
    const Reply file = room.talk.answer_file(std::string("/a/file"));
    EXPECT_FALSE(yes.completed);
    EXPECT_FALSE(file.completed);
    EXPECT_FALSE(room.talk.asking());
    // The finished command is not resumed and neither answer leaves a trace; the run below shows
    // that none is kept for later either.
    EXPECT_EQ(room.log, Texts{"one"});
    EXPECT_TRUE(room.talk.run(room.quiet("two")).completed);
}

TEST(Conversation, AFileChosenOrCancelledFlowsBackAndOnlyTheChooserTakesIt) {
    Room room;
    const Reply asking = room.talk.run(room.open_file());
    ASSERT_TRUE(asking.file_question);
    EXPECT_EQ(asking.file_question->kind, FileQuestion::Kind::open_store);
    EXPECT_EQ(asking.file_question->folder, "/some/folder");
    EXPECT_FALSE(asking.question);
    EXPECT_TRUE(room.talk.asking());

    // Yes is no file.
    (void)room.talk.answer(Answer::yes);
    EXPECT_TRUE(room.talk.asking());
    // open_file logs as soon as choose returns, so an empty log means that the chooser is still
    // waiting.
    EXPECT_TRUE(room.log.empty());

    const Reply chosen = room.talk.answer_file(std::string("/chosen.pdln"));
    EXPECT_EQ(room.log, Texts{"/chosen.pdln"});
    EXPECT_EQ(chosen.open_with_desktop, "/chosen.pdln");
    EXPECT_TRUE(chosen.completed);
    EXPECT_FALSE(room.talk.asking());

    (void)room.talk.run(room.open_file());
    const Reply cancelled = room.talk.answer_file(std::nullopt);
    EXPECT_EQ(room.log, (Texts{"/chosen.pdln", "<cancelled>"}));
    EXPECT_TRUE(cancelled.completed);

    // What to hand to the desktop goes out once.
    EXPECT_EQ(room.talk.run(room.quiet("after")).open_with_desktop, "");
}

TEST(Conversation, DropDestroysTheWaitingCommandWithItsSteps) {
    Room room;
    const Reply asking = room.talk.run(room.nested());
    ASSERT_TRUE(asking.question);
    EXPECT_EQ(asking.question->keys, "deep");
    // Both Counted objects sit in suspended frames, so nothing is counted before the drop.
    EXPECT_EQ(room.destroyed, 0);

    room.talk.drop();
    EXPECT_EQ(room.destroyed, 2);  // the command's and the innermost step's
    EXPECT_FALSE(room.talk.asking());
    // The frames are destroyed, not resumed: middle would have logged the moment innermost gave it
    // a value.
    EXPECT_TRUE(room.log.empty());

    // Nothing resumes the dropped command, and the next one runs.
    (void)room.talk.answer(Answer::yes);
    EXPECT_TRUE(room.log.empty());
    EXPECT_TRUE(room.talk.run(room.quiet("next")).completed);
    EXPECT_EQ(room.log, Texts{"next"});
}

TEST(Conversation, DropDestroysACommandWaitingOnAFileChooser) {
    Room room;
    (void)room.talk.run(room.open_file());
    room.talk.drop();
    EXPECT_FALSE(room.talk.asking());
    (void)room.talk.answer_file(std::string("/late.pdln"));
    EXPECT_TRUE(room.log.empty());
}

TEST(Conversation, NestedStepsGiveTheirValuesUpTheChain) {
    struct Case {
        Answer answer;
        Texts log;
    };
    for (const Case& c : {Case{Answer::yes, {"middle got 10", "command got 15"}},
                          Case{Answer::no, {"middle got 20", "command got 25"}}}) {
        // A new room for each case, so that the log and the destruction count start from nothing.
        Room room;
        (void)room.talk.run(room.nested());
        const Reply done = room.talk.answer(c.answer);
        EXPECT_EQ(room.log, c.log);
        EXPECT_EQ(keys_of(done.notices), Texts{"from a step"});
        EXPECT_TRUE(done.completed);
        EXPECT_FALSE(done.question);
        // Both frames that held a Counted are gone once the command ended.
        EXPECT_EQ(room.destroyed, 2);
    }
}

TEST(Conversation, AStoppedCommandIsNotCompleted) {
    Room room;
    const Reply stopped = room.talk.run(room.stopping());
    EXPECT_EQ(room.log, Texts{"stopping"});
    EXPECT_FALSE(stopped.completed);
    EXPECT_FALSE(stopped.question);
    // A waiting command also replies with completed false; asking() is what tells that this one
    // has ended.
    EXPECT_FALSE(room.talk.asking());

    (void)room.talk.run(room.ask_then_maybe_stop());
    const Reply cancelled = room.talk.answer(Answer::cancel);
    EXPECT_FALSE(cancelled.completed);
    EXPECT_FALSE(room.talk.asking());

    (void)room.talk.run(room.ask_then_maybe_stop());
    EXPECT_TRUE(room.talk.answer(Answer::yes).completed);
    EXPECT_EQ(room.log, (Texts{"stopping", "went on"}));
}

TEST(Conversation, ToldGivesTheNoticesInOrderOnceAndLeavesTheQuestionOpen) {
    Room room;
    room.talk.tell(notice("a"));
    room.talk.tell(notice("b"));
    const Reply outside = room.talk.told();
    EXPECT_EQ(keys_of(outside.notices), (Texts{"a", "b"}));
    EXPECT_TRUE(room.talk.told().notices.empty());

    const Reply asking = room.talk.run(room.ask_twice());
    EXPECT_EQ(keys_of(asking.notices), Texts{"before first"});  // not a or b again
    room.talk.tell(notice("c"));
    const Reply meanwhile = room.talk.told();
    EXPECT_EQ(keys_of(meanwhile.notices), Texts{"c"});
    // Unlike the reply that brought the question, told() does not repeat it, though it stays open.
    EXPECT_FALSE(meanwhile.question);
    EXPECT_FALSE(meanwhile.file_question);
    EXPECT_TRUE(room.talk.asking());

    const Reply answered = room.talk.answer(Answer::yes);
    // "c" is missing because told() already handed it out.
    EXPECT_EQ(keys_of(answered.notices), Texts{"between"});
    ASSERT_TRUE(answered.question);
    EXPECT_EQ(answered.question->keys, "second");
}

TEST(Conversation, AFailureInAStepReachesTheCallerAndFreesTheConversation) {
    for (const bool after_question : {false, true}) {
        SCOPED_TRACE(after_question ? "thrown after an answer" : "thrown at once");
        Room room;
        const auto token = std::make_shared<int>(0);
        if (after_question) {
            const Reply asking = room.talk.run(room.failing(after_question, token));
            ASSERT_TRUE(asking.question);
            EXPECT_THROW((void)room.talk.answer(Answer::yes), std::runtime_error);
            // Logged by the step between the answer and the throw, so the command was resumed
            // before it failed.
            EXPECT_EQ(room.log, Texts{"yes"});
        } else {
            EXPECT_THROW((void)room.talk.run(room.failing(after_question, token)),
                         std::runtime_error);
            EXPECT_TRUE(room.log.empty());
        }
        EXPECT_FALSE(room.talk.asking());
        EXPECT_EQ(room.destroyed, 2);     // the step's local and the command's
        EXPECT_EQ(token.use_count(), 1);  // the command's frame is gone too

        // Goes through both questions to the end, so run and answer are each shown to work after
        // the failure. The first no brings the second question, the second no completes the
        // command.
        const Reply next = room.talk.run(room.ask_twice());
        ASSERT_TRUE(next.question);
        EXPECT_EQ(next.question->keys, "first");
        EXPECT_TRUE(room.talk.answer(Answer::no).question);
        EXPECT_TRUE(room.talk.answer(Answer::no).completed);
    }
}

// GoogleTest runs suites whose names end in DeathTest ahead of the others.
TEST(ConversationDeathTest, RunningACommandInsideARunningOneEndsTheProgram) {
    // The threadsafe style starts the test program anew for the child instead of only forking,
    // which avoids trouble with threads that already exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in a child process; the test passes if that process dies and its error output
    // matches the text below.
    EXPECT_DEATH(
        {
            Room room;
            (void)room.talk.run(room.runs_another());
        },
        "begun inside another");
}

}  // namespace
}  // namespace pindrel
