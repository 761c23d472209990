/*
 * Tests that a component's subscriptions last just as long as it is enabled and alive. The
 * listener subscribes when enabled and has no matching unsubscribe of its own; the tests disable
 * or destroy it and then read the channel's subscriber count.
 */
#include <gtest/gtest.h>

#include "engine/events/EventChannel.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "support/TestWorld.h"

namespace {

class PingChannel {
public:
    static inline engine::Event<PingChannel> OnPing{"PingChannel", "Ping"};
    static void PingEvent() { OnPing.Raise(); }
};

// Listens while enabled, and can switch itself off from inside the handler, as a HUD that hides on an event does.
class PingListener : public engine::Component {
public:
    // Adding through subscriptions ties the handler to the component, so disabling or destroying
    // it ends the subscription.
    void OnEnable() override { subscriptions.Add(PingChannel::OnPing, this, &PingListener::Hear); }
    void Hear() {
        // Counted before switching off, so the raise that disables the listener is itself
        // included.
        ++heard;
        if (disableOnHear) SetEnabled(false);
    }

    int heard = 0;
    bool disableOnHear = false;
};

class SubscriptionsTest : public ::testing::Test {
protected:
    // Runs while the world still exists, so a test must have disabled or destroyed its listener by
    // now; the world's own destruction comes too late to help.
    void TearDown() override {
        EXPECT_EQ(PingChannel::OnPing.SubscriberCount(), 0u) << "a subscription outlived its component";
    }
    testing_support::TestWorld test;
};

TEST_F(SubscriptionsTest, ComponentDisabledInsideItsOwnRaiseHearsNoLaterRaiseAndResubscribesOnceWhenEnabled) {
    auto& listener = test.world.CreateObject("listener").AddComponent<PingListener>();
    listener.disableOnHear = true;
    test.StepFrames(1);

    PingChannel::PingEvent();
    PingChannel::PingEvent();
    // Two raises but one heard: the first disabled the listener, so the second found no
    // subscriber.
    EXPECT_EQ(listener.heard, 1);
    EXPECT_EQ(PingChannel::OnPing.SubscriberCount(), 0u);

    listener.disableOnHear = false;
    listener.SetEnabled(true);
    listener.SetEnabled(true);  // already enabled: must not subscribe twice
    PingChannel::PingEvent();
    EXPECT_EQ(listener.heard, 2);
    EXPECT_EQ(PingChannel::OnPing.SubscriberCount(), 1u);

    listener.SetEnabled(false);
}

TEST_F(SubscriptionsTest, DestroyedObjectLeavesNoSubscription) {
    auto& object = test.world.CreateObject("listener");
    object.AddComponent<PingListener>();
    test.StepFrames(1);
    EXPECT_EQ(PingChannel::OnPing.SubscriberCount(), 1u);
    test.world.Destroy(object);
    // The frame lets the destruction take effect; the check itself is the zero count in TearDown.
    test.StepFrames(1);
}

}  // namespace
