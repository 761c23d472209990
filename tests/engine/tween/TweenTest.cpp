/*
 * Steps a small test world by whole frames and compares transforms, callback counts and the number
 * of running tweens with values worked out by hand. A test starts tweens through the Tween calls,
 * chains options on the returned handle and then advances time, since progress comes from the
 * frames stepped. The fixture supplies a world that already has a TweenSystem. The two plain tests
 * build their own worlds, one to isolate its cases from each other and one to leave the system
 * out.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"
#include "support/TestWorld.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::TweenSystem;
using engine::World;

// An exact binary fraction: 8 frames make exactly one second, 4 exactly half of one.
constexpr float Frame = 0.125f;

// Checks each component on its own, so a failure shows which axis is off. The 1e-5 slack absorbs
// float rounding in the interpolation.
void ExpectVec(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}

// Member order matters: members are initialised in declaration order, so test has to come first
// for world and tweens to refer into a world that already exists.
class TweenTest : public ::testing::Test {
protected:
    TweenTest() : tweens(test.world.AddSystem<TweenSystem>()) {}

    testing_support::TestWorld test;
    World& world = test.world;
    TweenSystem& tweens;
};

// With no ease set, halfway is the plain mean of start and end: MoveX from world x 11 to 21 must
// read 16 after half a second.
TEST(TweenKindsTest, EveryKindPassesHalfwayAndEndsExactlyOnItsTargetWithOneCompletion) {
    struct Case {
        const char* name;
        // The Value tween's setter writes into value; the transform kinds ignore it and change the
        // object instead.
        std::function<engine::TweenHandle(GameObject&, float& value)> start;
        // Reads back whatever the kind drives as a vec3, so one loop can check positions, scales
        // and plain numbers; a number is repeated in all three components.
        std::function<glm::vec3(GameObject&, float value)> read;
        glm::vec3 half;
        glm::vec3 end;
    };
    // World and local readings differ by the parent's x of 10, so mixing up the two spaces shows:
    // MoveLocal ends at local x 3, which is world x 13.
    const auto world = [](GameObject& o, float) { return o.GetTransform().Position(); };
    const auto local = [](GameObject& o, float) { return o.GetTransform().LocalPosition(); };
    // The object sits at local (1, 2, 3) under a parent at (10, 0, 0): world (11, 2, 3), scale 1.
    const Case cases[] = {
        {"Move",
         [](GameObject& o, float&) {
             return Tween::Move(o, {21, 4, 5}, 1);
         },
         world,
         {16, 3, 4},
         {21, 4, 5}},
        {"MoveX",
         [](GameObject& o, float&) { return Tween::MoveX(o, 21, 1); },
         world,
         {16, 2, 3},
         {21, 2, 3}},
        {"MoveY", [](GameObject& o, float&) { return Tween::MoveY(o, 6, 1); }, world, {11, 4, 3}, {11, 6, 3}},
        {"MoveZ", [](GameObject& o, float&) { return Tween::MoveZ(o, 7, 1); }, world, {11, 2, 5}, {11, 2, 7}},
        {"MoveLocal",
         [](GameObject& o, float&) {
             return Tween::MoveLocal(o, {3, 4, 5}, 1);
         },
         local,
         {2, 3, 4},
         {3, 4, 5}},
        {"MoveLocalY",
         [](GameObject& o, float&) { return Tween::MoveLocalY(o, 6, 1); },
         local,
         {1, 4, 3},
         {1, 6, 3}},
        {"MoveLocalX",
         [](GameObject& o, float&) { return Tween::MoveLocalX(o, 5, 1); },
         local,
         {3, 2, 3},
         {5, 2, 3}},
        {"MoveLocalZ",
         [](GameObject& o, float&) { return Tween::MoveLocalZ(o, 7, 1); },
         local,
         {1, 2, 5},
         {1, 2, 7}},
        {"Scale", [](GameObject& o, float&) { return Tween::Scale(o, glm::vec3(3), 1); },
         [](GameObject& o, float) { return o.GetTransform().LocalScale(); }, glm::vec3(2), glm::vec3(3)},
        {"Value", [](GameObject& o, float& v) { return Tween::Value(o, 0, 10, 1, [&v](float x) { v = x; }); },
         [](GameObject&, float v) { return glm::vec3(v); }, glm::vec3(5), glm::vec3(10)},
    };
    for (const Case& c : cases) {
        testing_support::TestWorld test;
        test.world.AddSystem<TweenSystem>();
        GameObject& parent = test.world.CreateObject("parent");
        parent.GetTransform().SetLocalPosition({10, 0, 0});
        GameObject& object = test.world.CreateObject("object", &parent.GetTransform());
        object.GetTransform().SetLocalPosition({1, 2, 3});
        // -1 lies outside the tween's range of 0 to 10, so a setter that is not called shows up in
        // the reading.
        float value = -1;
        int completions = 0;
        c.start(object, value).OnComplete([&] { ++completions; });

        test.StepFrames(4, Frame);
        ExpectVec(c.read(object, value), c.half, std::string(c.name) + " halfway");
        EXPECT_EQ(completions, 0) << c.name;
        test.StepFrames(4, Frame);
        ExpectVec(c.read(object, value), c.end, std::string(c.name) + " at the end");
        EXPECT_EQ(completions, 1) << c.name;
        // Half a second past the end, the value must not have moved on and the completion must not
        // fire again.
        test.StepFrames(4, Frame);
        ExpectVec(c.read(object, value), c.end, std::string(c.name) + " after the end");
        EXPECT_EQ(completions, 1) << c.name;
    }
}

// Each tween may write only its own axis. If MoveX wrote a whole position remembered from its
// start, it would undo the y that MoveY reached at frame 4, while x still runs until frame 8.
TEST_F(TweenTest, MovesOnDifferentAxesOfOneObjectRunTogether) {
    GameObject& object = world.CreateObject("object");
    object.GetTransform().SetPosition({0, 0, 9});
    Tween::MoveX(object, 4, 1).SetEase(Ease::OutCubic);
    Tween::MoveY(object, -2, 0.5f);
    test.StepFrames(8, Frame);
    ExpectVec(object.GetTransform().Position(), {4, -2, 9}, "both axes reached, z untouched");
}

TEST_F(TweenTest, PingPongGoesThereAndBackEndlesslyWithoutCompleting) {
    GameObject& object = world.CreateObject("pulse");
    float value = -1;
    int updates = 0;
    int completions = 0;
    Tween::Value(object, 0, 1, 1, [&](float v) { value = v; })
        .SetLoopPingPong()
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completions; });

    // The frame counts add up rather than restart. After 8 frames the value is at the top, 8 more
    // bring it back to 0, and 2 more give 0.25. The last 80 frames are 10 seconds, five full round
    // trips of 2 seconds, so the value is 0.25 again.
    const struct {
        int frames;
        float value;
    } checkpoints[] = {{8, 1.0f}, {4, 0.5f}, {4, 0.0f}, {2, 0.25f}, {80, 0.25f}};
    for (const auto& checkpoint : checkpoints) {
        test.StepFrames(checkpoint.frames, Frame);
        EXPECT_NEAR(value, checkpoint.value, 1e-5f);
    }
    // One update for each frame stepped: 8 + 4 + 4 + 2 + 80.
    EXPECT_EQ(updates, 98);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.RunningCount(), 1u);
}

TEST_F(TweenTest, CancelStopsOnlyThatObjectsTweensAndDelayedCallsWithoutCompletion) {
    GameObject& cancelled = world.CreateObject("cancelled");
    GameObject& other = world.CreateObject("other");
    int cancelledCalls = 0;
    int otherCompletions = 0;
    Tween::Scale(cancelled, glm::vec3(2), 1).OnComplete([&] { ++cancelledCalls; });
    // Due at frame 6, after the cancel at frame 4 and before the stepping ends at frame 12, so a
    // call that survived the cancel would be counted.
    Tween::DelayedCall(cancelled, 0.75f, [&] { ++cancelledCalls; });
    Tween::Scale(other, glm::vec3(2), 1).OnComplete([&] { ++otherCompletions; });

    test.StepFrames(4, Frame);
    Tween::Cancel(cancelled);
    test.StepFrames(8, Frame);

    // Half of the way from scale 1 to 2: cancelling neither jumps to the target nor restores the
    // start.
    ExpectVec(cancelled.GetTransform().LocalScale(), glm::vec3(1.5f), "stays where it was cancelled");
    EXPECT_EQ(cancelledCalls, 0);
    EXPECT_EQ(otherCompletions, 1);
}

TEST_F(TweenTest, TweenOnADestroyedObjectStopsSilently) {
    GameObject& doomed = world.CreateObject("doomed");
    int calls = 0;
    Tween::Move(doomed, {5, 0, 0}, 1).OnUpdate([&] { ++calls; }).OnComplete([&] { ++calls; });
    Tween::DelayedCall(doomed, 0.75f, [&] { ++calls; });
    test.StepFrames(2, Frame);
    // Updates made while the object lived are legitimate, so the later check compares with this
    // count and not with zero.
    const int callsBeforeDestroy = calls;

    world.Destroy(doomed);
    test.StepFrames(12, Frame);  // the object is freed at the end of the first of these frames

    EXPECT_EQ(calls, callsBeforeDestroy);
    EXPECT_EQ(tweens.RunningCount(), 0u);
    // Losing the object is a normal end for a tween, not something to log.
    EXPECT_TRUE(test.log.Lines().empty());
}

TEST_F(TweenTest, SceneLoadCancelsEverythingSoNothingStartedBeforeItFiresAfterIt) {
    world.Scenes().Register(0, "First", [](World& w) { w.CreateObject("first"); });
    world.Scenes().Register(1, "Second", [](World& w) { w.CreateObject("second"); });
    world.Scenes().LoadScene("First");
    // Applies the load at once, without a frame, so that the object named first exists when it is
    // looked up below.
    world.ApplyPendingSceneLoad();
    GameObject& keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);

    int staleCalls = 0;
    // The three calls cover the different owners: the world itself, an object that goes away with
    // its scene, and one that outlives the load. Even the survivor's tween has to be cancelled.
    Tween::DelayedCall(world, 1, [&] { ++staleCalls; });
    Tween::DelayedCall(*world.FindObjectByName("first"), 1, [&] { ++staleCalls; });
    Tween::MoveX(keeper, 8, 1).OnComplete([&] { ++staleCalls; });
    test.StepFrames(4, Frame);
    world.Scenes().LoadScene("Second");
    // The old tweens were halfway through their second when the load was requested; 16 frames are
    // 2 seconds, long enough for any that were left to fire.
    test.StepFrames(16, Frame);
    EXPECT_EQ(staleCalls, 0);

    // The load must clear the running tweens without disabling the system: a call started
    // afterwards still arrives on time.
    int freshCalls = 0;
    Tween::DelayedCall(world, 0.5f, [&] { ++freshCalls; });
    test.StepFrames(4, Frame);
    EXPECT_EQ(freshCalls, 1);
}

TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameObject) {
    GameObject& button = world.CreateObject("button");
    std::vector<std::string> steps;
    Tween::Scale(button, glm::vec3(2), 0.5f).SetEase(Ease::OutBack).OnComplete([&] {
        steps.push_back("grown");
        Tween::Scale(button, glm::vec3(1), 0.5f).OnComplete([&] { steps.push_back("shrunk"); });
    });
    test.StepFrames(4, Frame);
    // The second tween already exists here but must not have moved yet: one step of its own would
    // show 2 - 0.25 = 1.75. It then needs all of the next four frames to reach 1.
    ExpectVec(button.GetTransform().LocalScale(), glm::vec3(2), "first tween done");
    test.StepFrames(4, Frame);
    ExpectVec(button.GetTransform().LocalScale(), glm::vec3(1), "second tween done");
    EXPECT_EQ(steps, (std::vector<std::string>{"grown", "shrunk"}));
}

TEST_F(TweenTest, CancellingFromInsideCallbacksStopsTheRestOfTheFrameSafely) {
    GameObject& object = world.CreateObject("object");
    int laterCalls = 0;
    // Its own update cancels its object: no completion, and its sibling later in the list never steps.
    Tween::MoveX(object, 1, 1).OnUpdate([&] { Tween::Cancel(object); }).OnComplete([&] { ++laterCalls; });
    Tween::Value(object, 0, 1, 1, [&](float) { ++laterCalls; });
    // A delayed call cancelling everything, itself included, before the other pending calls are due.
    Tween::DelayedCall(world, 0.25f, [&] {
        Tween::CancelAll(world);
        Tween::DelayedCall(world, 0.25f, [&] { ++laterCalls; });  // started after the cancel: it runs
    });
    // Adds 100 so that the total tells which call ran: 1 is the replacement alone, while 101 would
    // mean this one escaped the cancel. Both are due at half a second.
    Tween::DelayedCall(world, 0.5f, [&] { laterCalls += 100; });

    test.StepFrames(8, Frame);
    EXPECT_EQ(laterCalls, 1);
    EXPECT_EQ(tweens.RunningCount(), 0u);
}

TEST_F(TweenTest, DelayedCallRunsOnceAfterItsScaledSeconds) {
    int calls = 0;
    Tween::DelayedCall(world, 0.5f, [&] { ++calls; });
    world.SetTimeScale(0);
    // These 20 frames are 2.5 unscaled seconds, five times the delay, yet none of it counts while
    // the time scale is 0.
    test.StepFrames(20, Frame);
    EXPECT_EQ(calls, 0);
    world.SetTimeScale(1);
    // 3 frames make 0.375 seconds, still short of 0.5; the single frame after them reaches it
    // exactly.
    test.StepFrames(3, Frame);
    EXPECT_EQ(calls, 0);
    test.StepFrames(1, Frame);
    EXPECT_EQ(calls, 1);
    test.StepFrames(8, Frame);
    EXPECT_EQ(calls, 1);
}

TEST(TweenWithoutSystemTest, LogsAnErrorAtMostOnceAndDoesNothing) {
    testing_support::TestWorld test;
    GameObject& object = test.world.CreateObject("object");
    int calls = 0;
    auto handle = Tween::DelayedCall(test.world, 0.1f, [&] { ++calls; });
    // Chaining on the returned handle has to work even though no tween was started, so callers
    // need not check for the system first.
    Tween::Scale(object, glm::vec3(2), 0.1f).SetEase(Ease::InBack).OnComplete([&] { ++calls; });
    Tween::Cancel(object);
    // Half a second, well past the 0.1 second durations, so anything that had been queued would
    // have shown.
    test.StepFrames(4, Frame);

    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(calls, 0);
    ExpectVec(object.GetTransform().LocalScale(), glm::vec3(1), "untouched");
    // Once per process: an earlier test in this binary may already have reported it.
    EXPECT_LE(test.log.Count(engine::LogLevel::Error,
                             "No TweenSystem in the world: tweens and delayed calls are skipped"),
              1);
}

}  // namespace
