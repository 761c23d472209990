/*
 * Pins down the rules of the event lists: call order, which subscription an unsubscribe removes,
 * what happens when a handler changes the list or raises another event, and that changes from
 * several threads are all kept. Listeners write their names to one shared list, so a test can
 * compare the exact order of calls across listeners and channels. The channels are static and hold
 * pointers to listeners on a test's stack, so each test must unsubscribe all it added before it
 * returns; TearDown checks that the lists are empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/events/EventChannel.h"
#include "engine/base/Log.h"

namespace {

// A channel of our own, so that these tests never meet the game's subscribers.
class TestChannel {
public:
    static inline engine::Event<TestChannel> OnOuter{"TestChannel", "Outer"};
    static void OuterEvent() { OnOuter.Raise(); }
    static inline engine::Event<TestChannel> OnInner{"TestChannel", "Inner"};
    static void InnerEvent() { InnerEventRaise(); }
    static inline engine::Event<TestChannel, int> OnCount{"TestChannel", "Count"};
    static void CountEvent(int amount) { OnCount.Raise(amount); }

private:
    static void InnerEventRaise() { OnInner.Raise(); }
};

// Shared by all listeners and not locked, so Hear belongs in single-threaded tests; the threaded
// test uses Add, which touches just its own listener.
std::vector<std::string> heard;

// A listener that records what it heard, and can do something more while it is being called.
struct Listener {
    explicit Listener(std::string name) : name(std::move(name)) {}
    // The name is recorded before the extra action runs, so whatever a nested raise records comes
    // after it.
    void Hear() {
        heard.push_back(name);
        if (during) during();
    }
    // Has the same signature as Hear, so one target can be subscribed with two different methods.
    void HearAgain() { heard.push_back(name + "-again"); }
    void Add(int amount) { total += amount; }

    std::string name;
    std::function<void()> during;
    int total = 0;
};

class EventChannelTest : public ::testing::Test {
protected:
    void SetUp() override { heard.clear(); }
    void TearDown() override {
        // Leftovers would leak into later tests through the process-wide lists.
        EXPECT_EQ(TestChannel::OnOuter.SubscriberCount(), 0u);
        EXPECT_EQ(TestChannel::OnInner.SubscriberCount(), 0u);
        EXPECT_EQ(TestChannel::OnCount.SubscriberCount(), 0u);
    }

    // Clearing first means the result holds the calls of this one raise and nothing from earlier
    // ones.
    std::vector<std::string> RaiseOuter() {
        heard.clear();
        TestChannel::OuterEvent();
        return heard;
    }
    using Names = std::vector<std::string>;
};

TEST_F(EventChannelTest, RaisingWithoutSubscribersDoesNothingAndReportsNothing) {
    engine::LogCapture log;
    EXPECT_EQ(RaiseOuter(), Names{});
    TestChannel::CountEvent(3);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventChannelTest, EachOccurrenceRunsAndUnsubscribeRemovesOnlyTheLastEqualOne) {
    Listener a("a"), b("b");
    auto& event = TestChannel::OnOuter;
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::Hear);
    EXPECT_EQ(RaiseOuter(), (Names{"a", "b", "a"}));

    event.Unsubscribe(&a, &Listener::Hear);
    EXPECT_EQ(RaiseOuter(), (Names{"a", "b"}));  // the later "a" went, not the first

    // Removing a handler that is not in the list must leave the list as it was, and a match on
    // target or method alone is not enough.
    event.Unsubscribe(&a, &Listener::HearAgain);  // never subscribed: same target, other method
    Listener stranger("stranger");
    event.Unsubscribe(&stranger, &Listener::Hear);  // never subscribed: same method, other target
    EXPECT_EQ(RaiseOuter(), (Names{"a", "b"}));

    event.Unsubscribe(&a, &Listener::Hear);
    event.Unsubscribe(&b, &Listener::Hear);
    EXPECT_EQ(RaiseOuter(), Names{});
}

TEST_F(EventChannelTest, HandlersAreEqualByTargetAndMethodTogether) {
    Listener a("a"), b("b");
    auto& event = TestChannel::OnOuter;
    event.Subscribe(&a, &Listener::Hear);
    event.Subscribe(&b, &Listener::Hear);
    event.Subscribe(&a, &Listener::HearAgain);

    event.Unsubscribe(&b, &Listener::Hear);
    EXPECT_EQ(RaiseOuter(), (Names{"a", "a-again"}));
    // The same target stays subscribed through its other method, so a-again is still heard.
    event.Unsubscribe(&a, &Listener::Hear);
    EXPECT_EQ(RaiseOuter(), (Names{"a-again"}));
    event.Unsubscribe(&a, &Listener::HearAgain);
}

TEST_F(EventChannelTest, ChangesMadeDuringARaiseTakeEffectFromTheNextRaise) {
    Listener first("first"), second("second"), third("third"), late("late");
    auto& event = TestChannel::OnOuter;
    // The action changes the very list that is being walked, while its own listener is being
    // called.
    first.during = [&] {
        event.Unsubscribe(&first, &Listener::Hear);   // itself
        event.Unsubscribe(&second, &Listener::Hear);  // one still to come in this raise
        event.Subscribe(&late, &Listener::Hear);
    };
    event.Subscribe(&first, &Listener::Hear);
    event.Subscribe(&second, &Listener::Hear);
    event.Subscribe(&third, &Listener::Hear);

    // The first raise goes by the list as it stood when it began: second is still called although
    // already removed, and late is not called yet. The next raise sees the changes, with late
    // after third because it was added last.
    EXPECT_EQ(RaiseOuter(), (Names{"first", "second", "third"}));
    EXPECT_EQ(RaiseOuter(), (Names{"third", "late"}));

    // The handler has already removed first and second, so just these two are left to clean up.
    event.Unsubscribe(&third, &Listener::Hear);
    event.Unsubscribe(&late, &Listener::Hear);
}

TEST_F(EventChannelTest, ARaiseInsideAHandlerCompletesBeforeTheOuterRaiseGoesOn) {
    Listener outerA("outer-a"), outerB("outer-b"), innerA("inner-a"), innerB("inner-b");
    outerA.during = [] { TestChannel::InnerEvent(); };
    TestChannel::OnOuter.Subscribe(&outerA, &Listener::Hear);
    TestChannel::OnOuter.Subscribe(&outerB, &Listener::Hear);
    TestChannel::OnInner.Subscribe(&innerA, &Listener::Hear);
    TestChannel::OnInner.Subscribe(&innerB, &Listener::Hear);

    // The inner raise runs to its end within outer-a's call. Were it queued instead, outer-b would
    // come before inner-a.
    EXPECT_EQ(RaiseOuter(), (Names{"outer-a", "inner-a", "inner-b", "outer-b"}));

    TestChannel::OnOuter.Unsubscribe(&outerA, &Listener::Hear);
    TestChannel::OnOuter.Unsubscribe(&outerB, &Listener::Hear);
    TestChannel::OnInner.Unsubscribe(&innerA, &Listener::Hear);
    TestChannel::OnInner.Unsubscribe(&innerB, &Listener::Hear);
}

TEST_F(EventChannelTest, ConcurrentSubscribeAndUnsubscribeLoseNoChange) {
    constexpr int Threads = 8;
    constexpr int Iterations = 2000;
    constexpr int KeptPerThread = 3;  // each thread ends with this many subscriptions of its own listener
    // Filled completely before any thread starts: growing the vector later could move the
    // listeners and leave the subscribed pointers dangling.
    std::vector<Listener> listeners;
    for (int i = 0; i < Threads; ++i) listeners.emplace_back(std::to_string(i));

    std::vector<std::thread> workers;
    for (int t = 0; t < Threads; ++t) {
        // The capture binds a reference to this thread's listener; capturing t by reference would
        // read a loop variable that goes on changing.
        workers.emplace_back([&listener = listeners[static_cast<size_t>(t)]] {
            auto& event = TestChannel::OnCount;
            for (int i = 0; i < Iterations; ++i) {
                // Each round adds two and removes two, so it nets to zero. Handlers differ by
                // target, so a thread removes its own subscriptions and never another's.
                event.Subscribe(&listener, &Listener::Add);
                event.Subscribe(&listener, &Listener::Add);
                event.Unsubscribe(&listener, &Listener::Add);
                event.Unsubscribe(&listener, &Listener::Add);
            }
            for (int i = 0; i < KeptPerThread; ++i) event.Subscribe(&listener, &Listener::Add);
        });
    }
    for (auto& worker : workers) worker.join();

    // 8 threads keeping 3 each make 24. A lost subscribe would leave fewer, a lost unsubscribe
    // more.
    EXPECT_EQ(TestChannel::OnCount.SubscriberCount(), static_cast<size_t>(Threads * KeptPerThread));
    TestChannel::CountEvent(1);
    for (Listener& listener : listeners) {
        // One raise of 1 calls Add three times on each listener, giving 3. Checking them one by
        // one catches errors that cancel out in the sum, such as one listener with 4 and another
        // with 2.
        EXPECT_EQ(listener.total, KeptPerThread) << listener.name;
        for (int i = 0; i < KeptPerThread; ++i) TestChannel::OnCount.Unsubscribe(&listener, &Listener::Add);
    }
}

}  // namespace
