/*
 * Exercises subjects and observers together: call order, counted registrations, failures during a
 * notification, destruction and copying on either side, and use from several threads. Recorder
 * counts its updates and can add its name to a journal shared with other recorders, so a test sees
 * both how often and in which order Update ran. TypedSubject sets two fields around the base
 * notification, and StateReader pulls them back from inside Update. Where both sides live on the
 * stack, declaration order decides which is destroyed first.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Public/CError.h"
#include "Public/CObservable.h"
#include "Public/CObserver.h"
#include "Public/CPublishedValue.h"

namespace kelo_observer_test {

// Writes its name into a shared journal on every update; may throw.
class Recorder : public Kelo7310::CObserver {
public:
    // The journal is borrowed and has to outlive the updates; null leaves just the count.
    Recorder(std::string name, std::vector<std::string>* journal) : m_name(std::move(name)), m_journal(journal) {}
    ~Recorder() override = default;
    // A copy starts with its own count, as a new window would.
    Recorder(const Recorder& other) : Kelo7310::CObserver(other), m_name(other.m_name), m_journal(other.m_journal) {}
    // Assigns the base part alone, which carries the registrations. The count, throw flags, name
    // and journal stay those of the target, so a test can assign and still read the target's own
    // count.
    Recorder& operator=(const Recorder& other) {
        Kelo7310::CObserver::operator=(other);
        return *this;
    }

    // Counts and journals before it throws, so a failing observer still shows up in both.
    void Update() override {
        ++updates;
        if (m_journal != nullptr) {
            m_journal->push_back(m_name);
        }
        // An int does not derive from std::exception, so a handler for that type alone would miss
        // it.
        if (throwInt) {
            throw 42;
        }
        if (throwStd) {
            throw std::runtime_error("observer failed");
        }
    }

    // Atomic because the concurrency test reads it on the main thread while notifier threads raise
    // it.
    std::atomic<int> updates{0};
    bool throwInt = false;
    bool throwStd = false;

private:
    std::string m_name;
    std::vector<std::string>* m_journal;
};

// A typed subject written the way the core's subjects are: the state and an
// unsigned extra are published for the duration of the notification only.
class TypedSubject : public Kelo7310::CObservable {
public:
    enum StateType { STATE_NONE = 0, STATE_ADDED = 1, STATE_DELETED = 2 };

    // The scopes must open before the base call, because observers read the fields inside Update.
    // They end on a normal return and on an exception alike, which puts the resting values back.
    // With (STATE_ADDED, 5), observers see those two, and after the call the getters give
    // STATE_NONE and 0xFFFFFFFF again. This overload hides the base one without arguments, hence
    // the qualified call.
    void NotifyObservers(StateType state, unsigned int value) {
        Kelo7310::CPublishedValue<StateType>::Scope publishedState(m_state, state);
        Kelo7310::CPublishedValue<unsigned int>::Scope publishedValue(m_value, value);
        Kelo7310::CObservable::NotifyObservers();
    }
    StateType GetNotifyState() const { return m_state; }
    unsigned int GetNotifyValue() const { return m_value; }

private:
    Kelo7310::CPublishedValue<StateType> m_state{STATE_NONE};
    Kelo7310::CPublishedValue<unsigned int> m_value{0xFFFFFFFFu};
};

// Reads the typed subject's published values inside Update.
class StateReader : public Kelo7310::CObserver {
public:
    explicit StateReader(TypedSubject* subject) : m_subject(subject) { RegisterWith(subject); }
    // Leaves in the destructor body, while the vectors that Update writes to still exist; by the
    // time the base destructor runs they are gone.
    ~StateReader() override { UnregisterWith(m_subject); }
    void Update() override {
        states.push_back(m_subject->GetNotifyState());
        values.push_back(m_subject->GetNotifyValue());
        // Recorded first, thrown second, so a test can check what a failing observer was shown.
        if (throws) {
            throw std::runtime_error("x");
        }
    }
    std::vector<int> states;
    std::vector<unsigned int> values;
    bool throws = false;

private:
    TypedSubject* m_subject;
};

// Written as hex escapes, so the comparison is byte for byte and does not depend on the encoding
// of the source file.
const char kNotifyFailedGb2312[] =
    "\xBF\xC9\xB9\xDB\xB2\xEC\xD5\xDF\xCD\xA8\xD6\xAA\xB5\xC4\xCA\xB1\xBA\xF2"
    "\xB7\xA2\xC9\xFA\xB5\xC4\xCE\xB4\xD6\xAA\xB4\xED\xCE\xF3";

}  // namespace kelo_observer_test

TEST(Observer, SubjectWithoutObserversNotifiesQuietly) {
    Kelo7310::CObservable subject;
    EXPECT_NO_THROW(subject.NotifyObservers());
}

TEST(Observer, MostRecentRegistrationIsUpdatedFirst) {
    std::vector<std::string> journal;
    kelo_observer_test::Recorder a("A", &journal);
    kelo_observer_test::Recorder b("B", &journal);
    kelo_observer_test::Recorder c("C", &journal);
    Kelo7310::CObservable subject;
    a.RegisterWith(&subject);
    b.RegisterWith(&subject);
    c.RegisterWith(&subject);
    subject.NotifyObservers();
    EXPECT_EQ(journal, (std::vector<std::string>{"C", "B", "A"}));
}

// Registrations are counted, not merged: with two in place one notification runs Update twice, and
// each UnregisterWith takes one away. The count therefore goes to 2, then 3 with one registration
// left, and stays at 3 afterwards.
TEST(Observer, DoubleRegistrationNeedsTwoUnregistrations) {
    kelo_observer_test::Recorder a("A", nullptr);
    Kelo7310::CObservable subject;
    a.RegisterWith(&subject);
    a.RegisterWith(&subject);
    subject.NotifyObservers();
    EXPECT_EQ(a.updates.load(), 2);

    a.UnregisterWith(&subject);
    EXPECT_TRUE(subject.IsRegisterObserver(&a));
    subject.NotifyObservers();
    EXPECT_EQ(a.updates.load(), 3);

    a.UnregisterWith(&subject);
    EXPECT_FALSE(subject.IsRegisterObserver(&a));
    subject.NotifyObservers();
    EXPECT_EQ(a.updates.load(), 3);

    // Null and unknown subjects are ignored.
    a.RegisterWith(nullptr);
    a.UnregisterWith(nullptr);
    // By now both registrations are gone, so this is the unknown subject case.
    a.UnregisterWith(&subject);
    subject.RegisterObserver(nullptr);
    subject.NotifyObservers();
    EXPECT_EQ(a.updates.load(), 3);
}

// One pass throws a std::exception and one an int, and both must arrive as the same CError. The
// failing observer sits in the middle of the call order, so the journal shows that the one after
// it still ran before the error left NotifyObservers.
TEST(Observer, ThrowingObserverLetsTheOthersRunThenOneErrorIsThrown) {
    for (bool throwInt : {false, true}) {
        SCOPED_TRACE(throwInt ? "int thrown" : "std::exception thrown");
        std::vector<std::string> journal;
        kelo_observer_test::Recorder a("A", &journal);
        kelo_observer_test::Recorder b("B", &journal);
        kelo_observer_test::Recorder c("C", &journal);
        (throwInt ? b.throwInt : b.throwStd) = true;
        Kelo7310::CObservable subject;
        // Registered in reverse, since the latest registration is called first; the calls then
        // come as A, B, C.
        c.RegisterWith(&subject);
        b.RegisterWith(&subject);
        a.RegisterWith(&subject);
        try {
            subject.NotifyObservers();
            // Unlike FAIL, this records the failure without returning, so the journal below is
            // still checked.
            ADD_FAILURE() << "no CError thrown";
        } catch (const Kelo7310::CError& error) {
            EXPECT_EQ(error.GetFirstLevelCode(), 1);
            EXPECT_EQ(error.GetSecondLevelCode(), 0);
            EXPECT_EQ(error.GetMessage(), std::string(kelo_observer_test::kNotifyFailedGb2312));
        }
        EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "C"}));

        // The subject is usable afterwards (its lock was released).
        b.UnregisterWith(&subject);
        EXPECT_NO_THROW(subject.NotifyObservers());
    }
}

// The observer a has two entries with the subject that goes away and one with other, so the
// cleanup has to drop both of the former and keep the latter.
TEST(Observer, DestroyingTheSubjectFirstUnregistersEveryObserver) {
    kelo_observer_test::Recorder a("A", nullptr);
    kelo_observer_test::Recorder b("B", nullptr);
    Kelo7310::CObservable other;
    {
        auto subject = std::make_unique<Kelo7310::CObservable>();
        a.RegisterWith(subject.get());
        a.RegisterWith(subject.get());
        a.RegisterWith(&other);
        b.RegisterWith(subject.get());
    }
    // The observers no longer know the destroyed subject (their destructors
    // would otherwise reach freed memory), and keep their other subjects.
    other.NotifyObservers();
    // The single update comes from other; b knew just the destroyed subject and stays at 0.
    EXPECT_EQ(a.updates.load(), 1);
    EXPECT_EQ(b.updates.load(), 0);
    EXPECT_TRUE(other.IsRegisterObserver(&a));
}

// When its block ends, leaving holds one registration with s1 and two with s2. If one of the three
// stayed behind, the notifications below would call a destroyed observer.
TEST(Observer, DestroyingTheObserverFirstLeavesEverySubject) {
    Kelo7310::CObservable s1;
    Kelo7310::CObservable s2;
    kelo_observer_test::Recorder stays("S", nullptr);
    stays.RegisterWith(&s1);
    {
        kelo_observer_test::Recorder leaving("L", nullptr);
        leaving.RegisterWith(&s1);
        leaving.RegisterWith(&s2);
        leaving.RegisterWith(&s2);
        EXPECT_TRUE(s2.IsRegisterObserver(&leaving));
    }
    s1.NotifyObservers();
    s2.NotifyObservers();
    EXPECT_EQ(stays.updates.load(), 1);
}

// Counts add up through the whole test, so inserting a notification shifts the later numbers. The
// original reaches 2 from s1 and s2, 3 from the second run of s1, and 4 from the assignment to s2.
TEST(Observer, CopiesOfObserversAndSubjects) {
    Kelo7310::CObservable s1;
    Kelo7310::CObservable s2;
    kelo_observer_test::Recorder original("O", nullptr);
    original.RegisterWith(&s1);
    original.RegisterWith(&s2);

    // The copy is entered with the source's subjects, so one notification from each brings its own
    // count from 0 to 2.
    kelo_observer_test::Recorder copy(original);
    s1.NotifyObservers();
    s2.NotifyObservers();
    EXPECT_EQ(copy.updates.load(), 2);

    // A copied subject starts without observers.
    Kelo7310::CObservable subjectCopy(s1);
    subjectCopy.NotifyObservers();
    EXPECT_EQ(original.updates.load(), 2);

    // Assigning an observer leaves its own subjects for the source's ones.
    Kelo7310::CObservable s3;
    kelo_observer_test::Recorder assigned("A", nullptr);
    assigned.RegisterWith(&s3);
    assigned = original;
    // Self-assignment has to keep the registrations. Were they cleared before being copied, the s1
    // notification below would leave this count at 0.
    assigned = assigned;
    s3.NotifyObservers();
    EXPECT_EQ(assigned.updates.load(), 0);
    s1.NotifyObservers();
    EXPECT_EQ(assigned.updates.load(), 1);
    EXPECT_FALSE(s3.IsRegisterObserver(&assigned));

    // Assigning a subject tells its own observers; self-assignment does not.
    s2 = s2;
    EXPECT_EQ(original.updates.load(), 3);
    // Here s3 has no observers left, yet s2 keeps its own list, as the last check shows.
    s2 = s3;
    EXPECT_EQ(original.updates.load(), 4);
    EXPECT_TRUE(s2.IsRegisterObserver(&original));
}

TEST(Observer, TypedSubjectPublishesOnlyDuringTheNotification) {
    using Subject = kelo_observer_test::TypedSubject;
    Subject subject;
    EXPECT_EQ(subject.GetNotifyState(), Subject::STATE_NONE);
    EXPECT_EQ(subject.GetNotifyValue(), 0xFFFFFFFFu);

    kelo_observer_test::StateReader reader(&subject);
    subject.NotifyObservers(Subject::STATE_ADDED, 5);
    EXPECT_EQ(reader.states, (std::vector<int>{Subject::STATE_ADDED}));
    EXPECT_EQ(reader.values, (std::vector<unsigned int>{5u}));
    EXPECT_EQ(subject.GetNotifyState(), Subject::STATE_NONE);
    EXPECT_EQ(subject.GetNotifyValue(), 0xFFFFFFFFu);

    // Also reset when an observer's failure reaches the notifier.
    reader.throws = true;
    // The reader throws a runtime_error and the base notification turns it into a CError, which
    // then passes through both scopes in TypedSubject::NotifyObservers.
    EXPECT_THROW(subject.NotifyObservers(Subject::STATE_DELETED, 9), Kelo7310::CError);
    EXPECT_EQ(reader.states.back(), Subject::STATE_DELETED);
    EXPECT_EQ(subject.GetNotifyState(), Subject::STATE_NONE);
    EXPECT_EQ(subject.GetNotifyValue(), 0xFFFFFFFFu);
}

// Three threads notify while this one registers and destroys observers. The interleaving varies,
// so no exact count is expected; the test is that nothing crashes, hangs or throws.
TEST(Observer, ConcurrentNotificationsAndRegistrations) {
    Kelo7310::CObservable subject;
    kelo_observer_test::Recorder steady("S", nullptr);
    steady.RegisterWith(&subject);
    std::atomic<bool> stop{false};
    std::vector<std::thread> notifiers;
    for (int i = 0; i < 3; ++i) {
        notifiers.emplace_back([&] {
            while (!stop.load()) {
                subject.NotifyObservers();
                // The pause leaves gaps between notifications for the registering thread.
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
    }
    // Runs at least 300 rounds and until steady has 100 updates, so notifier threads that start
    // late cannot miss the registrations altogether.
    for (int round = 0; round < 300 || steady.updates.load() < 100; ++round) {
        // An observer whose Update uses its own members leaves explicitly
        // before it is destroyed.
        kelo_observer_test::Recorder passing("P", nullptr);
        passing.RegisterWith(&subject);
        // Even rounds also remove one of two entries while notifications are running.
        if (round % 2 == 0) {
            passing.RegisterWith(&subject);
            passing.UnregisterWith(&subject);
        }
        // The members of Recorder are destroyed before the base destructor runs, so leaving it to
        // the base to unregister would be too late.
        passing.UnregisterWith(&subject);
    }
    // The threads use subject and stop by reference, so they have to be joined before either goes
    // out of scope.
    stop = true;
    for (auto& t : notifiers) {
        t.join();
    }
    EXPECT_GT(steady.updates.load(), 0);
    subject.NotifyObservers();
}
