/*
 * Drives an engine world through short scripted scenarios and checks when component hooks, scene
 * loads and frame times take effect. Recorder components append an entry to one shared list as
 * their hooks run, and tests compare that list, or count entries in it, after stepping the world.
 * The list outlives a single test, so a test that reads it clears it first, and often again after
 * setup to drop the creation hooks. Physics advances in steps of 0.02 seconds, so a few frames of
 * 0.001 bring updates without a physics step.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace {

using engine::Component;
using engine::GameObject;
using engine::World;

// Shared by the Recorders of every world in this file, so entries from several objects land in one
// sequence and their relative order can be checked.
std::vector<std::string> calls;

// Logs "tag.hook" for the hooks it overrides. Tags must differ within a scenario, or the entries
// of two objects could not be told apart.
class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    std::string tag;

protected:
    void OnCreate() override { calls.push_back(tag + ".create"); }
    void OnEnable() override { calls.push_back(tag + ".enable"); }
    void OnStart() override { calls.push_back(tag + ".start"); }
    void PhysicsStep(float) override { calls.push_back(tag + ".physics"); }
    void Update(float) override { calls.push_back(tag + ".update"); }
    void OnDisable() override { calls.push_back(tag + ".disable"); }
    void OnDestroy() override { calls.push_back(tag + ".destroy"); }
};

// Finds its partner on create: only works if the whole tree exists before any OnCreate runs.
class Finder : public Component {
public:
    Recorder* found = nullptr;

protected:
    void OnCreate() override { found = GetWorld().FindObjectOfType<Recorder>(); }
};

// One scenario: act drives a fresh world, and expected is the whole content of the list
// afterwards, not a subset. An extra or repeated hook therefore fails the case just as a missing
// one does.
struct LifecycleCase {
    const char* name;
    std::function<void(World&)> act;
    std::vector<std::string> expected;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, HooksRunInTheDocumentedOrder) {
    calls.clear();
    World world;
    GetParam().act(world);
    // Compared while the world is still alive, so hooks that its teardown might run cannot slip
    // into the list.
    EXPECT_EQ(calls, GetParam().expected);
}

// Builds parent "a" with child "b" inside one batch, which holds the hooks back until the batch
// object goes out of scope on return. The caller thus gets a tree whose OnCreate and OnEnable have
// already run, but whose OnStart still waits for a step. Without the batch, "a" would be created
// and enabled before "b" existed.
GameObject& MakeTree(World& world) {
    World::Batch batch(world);
    GameObject& parent = world.CreateObject("parent");
    parent.AddComponent<Recorder>("a");
    GameObject& child = world.CreateObject("child", &parent.GetTransform());
    child.AddComponent<Recorder>("b");
    return parent;
}

// The name of a case becomes part of the test's name, so names must be unique and may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"batch_creates_all_then_enables_all",
                      [](World& world) { MakeTree(world); },
                      {"a.create", "b.create", "a.enable", "b.enable"}},
        LifecycleCase{"start_runs_once_before_first_physics_step_and_frame",
                      [](World& world) {
                          MakeTree(world);
                          calls.clear();
                          // Exactly one physics step fits into 0.02, so start, physics and update
                          // all show up in this frame. The following 0.001 is too short for
                          // another physics step and adds only updates, with no second start.
                          world.Step(0.02f);
                          world.Step(0.001f);
                      },
                      {"a.start", "b.start", "a.physics", "b.physics", "a.update", "b.update", "a.update",
                       "b.update"}},
        LifecycleCase{"deactivating_parent_disables_children_and_activating_enables_them",
                      [](World& world) {
                          GameObject& parent = MakeTree(world);
                          calls.clear();
                          parent.SetActive(false);
                          // Long enough for a physics step, yet nothing is recorded: an inactive
                          // tree gets neither its pending start nor physics nor updates.
                          world.Step(0.02f);
                          parent.SetActive(true);
                      },
                      {"a.disable", "b.disable", "a.enable", "b.enable"}},
        LifecycleCase{"inactive_object_is_created_on_first_activation_and_started_after",
                      [](World& world) {
                          GameObject& object = world.CreateObject("late");
                          // Must come before AddComponent. On an active object outside a batch,
                          // the component's create and enable hooks would run at once instead of
                          // waiting for the first activation.
                          object.SetActive(false);
                          object.AddComponent<Recorder>("c");
                          world.Step(0.001f);
                          object.SetActive(true);
                          world.Step(0.001f);
                      },
                      {"c.create", "c.enable", "c.start", "c.update"}},
        LifecycleCase{"disabled_component_gets_no_frames_and_resumes_without_a_second_start",
                      [](World& world) {
                          GameObject& object = world.CreateObject("toggle");
                          auto& recorder = object.AddComponent<Recorder>("d");
                          world.Step(0.001f);
                          recorder.SetEnabled(false);
                          // Leaves no entry, because the component is disabled. Enabling it again
                          // gives d.enable and then only d.update, since the start of the first
                          // frame is not repeated.
                          world.Step(0.001f);
                          recorder.SetEnabled(true);
                          world.Step(0.001f);
                      },
                      {"d.create", "d.enable", "d.start", "d.update", "d.disable", "d.enable", "d.update"}},
        LifecycleCase{"component_deactivated_before_its_start_starts_when_an_ancestor_is_activated",
                      [](World& world) {
                          GameObject& parent = MakeTree(world);
                          parent.SetActive(false);
                          // Two whole frames pass while the tree is inactive, so the pending
                          // starts have to survive more than one skipped frame. Both physics steps
                          // use up their time, which is why the final 0.001 frame expects no
                          // physics entry.
                          world.Step(0.02f);
                          world.Step(0.02f);
                          calls.clear();
                          parent.SetActive(true);
                          world.Step(0.001f);
                      },
                      {"a.enable", "b.enable", "a.start", "b.start", "a.update", "b.update"}},
        LifecycleCase{"component_disabled_before_its_start_starts_when_enabled_again",
                      [](World& world) {
                          GameObject& object = world.CreateObject("waiting");
                          auto& recorder = object.AddComponent<Recorder>("e");
                          recorder.SetEnabled(false);
                          world.Step(0.001f);
                          // Switching the object off and on records nothing, because the
                          // component's own enabled flag is still false. Both flags must be true
                          // for it to count as enabled, so e.enable comes only from the later
                          // SetEnabled(true), and the start follows in the next step.
                          object.SetActive(false);
                          object.SetActive(true);
                          world.Step(0.001f);
                          recorder.SetEnabled(true);
                          world.Step(0.001f);
                      },
                      {"e.create", "e.enable", "e.disable", "e.enable", "e.start", "e.update"}},
        LifecycleCase{"moving_under_an_inactive_parent_deactivates_and_moving_out_starts",
                      [](World& world) {
                          GameObject& hidden = world.CreateObject("hidden");
                          hidden.SetActive(false);
                          GameObject& object = world.CreateObject("moved");
                          object.AddComponent<Recorder>("f");
                          // Reparenting alone changes whether the object is active in the
                          // hierarchy: f.disable is recorded here although nobody called SetActive
                          // on the object. Moving it back to the root enables it, and the start
                          // that was still owed runs in the next step.
                          object.GetTransform().SetParent(&hidden.GetTransform());
                          world.Step(0.001f);
                          object.GetTransform().SetParent(nullptr);
                          world.Step(0.001f);
                      },
                      {"f.create", "f.enable", "f.disable", "f.enable", "f.start", "f.update"}},
        LifecycleCase{"destroy_waits_for_the_end_of_the_frame",
                      [](World& world) {
                          GameObject& parent = MakeTree(world);
                          world.Step(0.001f);
                          calls.clear();
                          world.Destroy(parent);
                          // A marker in the list that separates what Destroy does at once from
                          // what waits for the frame. The hooks come after it, with both disables
                          // ahead of both destroys, and no update is recorded: a destroyed object
                          // is skipped even in the frame that still holds it.
                          calls.push_back("after-destroy-call");
                          world.Step(0.001f);
                          // A second frame shows that the disable and destroy hooks are not run
                          // again.
                          world.Step(0.001f);
                      },
                      {"after-destroy-call", "a.disable", "b.disable", "a.destroy", "b.destroy"}}),
    [](const ::testing::TestParamInfo<LifecycleCase>& info) { return std::string(info.param.name); });

// The Finder is added before its partner exists, so a non-null result proves that Instantiate
// holds OnCreate back until the template function has returned.
TEST(LifecycleTest, ComponentFindsAnotherBuiltLaterInTheSameTemplateOnCreate) {
    World world;
    engine::Template tree = [](World& w, engine::Transform* parent) -> GameObject& {
        GameObject& root = w.CreateObject("root", parent);
        root.AddComponent<Finder>();
        w.CreateObject("partner", &root.GetTransform()).AddComponent<Recorder>("p");
        return root;
    };
    GameObject& root = world.Instantiate(tree);
    EXPECT_NE(root.GetComponent<Finder>()->found, nullptr);
}

TEST(LifecycleTest, LongFrameIsCappedAtAThirdOfASecondOfPhysics) {
    calls.clear();
    World world;
    world.CreateObject("o").AddComponent<Recorder>("r");
    // Drops the create and enable entries of the setup.
    calls.clear();
    // Fifteen times the cap. Uncapped, this frame would owe 250 physics steps; capped at 1/3 of a
    // second it runs 16 and leaves about 0.013 seconds over.
    world.Step(5.0f);
    const auto steps = std::count(calls.begin(), calls.end(), "r.physics");
    EXPECT_EQ(steps, 16);  // floor((1/3) / 0.02)
    EXPECT_FLOAT_EQ(world.DeltaTime(), 1.0f / 3.0f);
}

// std::clamp hands NaN through; one NaN frame in the accumulator once stopped every later physics step.
TEST(LifecycleTest, NonFiniteFrameTimeCountsAsZeroAndPhysicsGoesOn) {
    for (const float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity()}) {
        calls.clear();
        // A new world for each value, so that time left over from one bad frame cannot hide or
        // cause a failure with the next.
        World world;
        world.CreateObject("o").AddComponent<Recorder>("r");
        world.Step(bad);
        // Also tells the two treatments of positive infinity apart: merely clamped, it would show
        // up here as the 1/3 second cap instead of zero.
        EXPECT_EQ(world.DeltaTime(), 0.0f) << bad;
        calls.clear();
        // 0.1 / 0.02 gives 5 steps. A NaN kept in the accumulated time would give none, as
        // comparisons with NaN are false.
        world.Step(0.1f);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "r.physics"), 5) << "after a frame of " << bad;
    }
}

TEST(LifecycleTest, ObjectRefNoticesDestruction) {
    World world;
    GameObject& object = world.CreateObject("doomed");
    engine::ObjectRef ref(object);
    EXPECT_EQ(ref.Get(), &object);
    world.Destroy(object);
    EXPECT_EQ(ref.Get(), nullptr);  // already dead to references while its hooks still wait for the frame end
    // Passes the end of the frame, where the object is really removed. The reference must go on
    // answering null rather than hand out a stale pointer.
    world.Step(0.001f);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(SceneManagerTest, LoadReplacesSceneKeepsPersistentAndNotifiesWithName) {
    calls.clear();
    World world;
    world.Scenes().Register(0, "First", [](World& w) { w.CreateObject("first").AddComponent<Recorder>("f"); });
    world.Scenes().Register(1, "Second", [](World& w) { w.CreateObject("second").AddComponent<Recorder>("s"); });
    std::vector<std::string> loaded;
    // Registered before the first load, so both loads are reported, including the second one,
    // which is requested by index but announced by name.
    world.Scenes().AddSceneLoadedListener([&](const std::string& name) { loaded.push_back(name); });

    world.Scenes().LoadScene("First");
    // LoadScene only queues the request. Applying it by hand makes the first scene exist before
    // the keeper is created, without spending a frame.
    world.ApplyPendingSceneLoad();
    GameObject& keeper = world.CreateObject("keeper");
    keeper.AddComponent<Recorder>("k");
    world.DontDestroyOnLoad(keeper);
    world.Step(0.001f);
    calls.clear();

    world.Scenes().LoadScene(1);
    calls.push_back("queued");
    // The old scene still gets its update in this frame, so f.update follows "queued". Only then
    // is "f" disabled and destroyed and "s" created. The keeper shows neither disable nor destroy
    // and no second start.
    world.Step(0.001f);
    world.Step(0.001f);

    EXPECT_EQ(loaded, (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(world.Scenes().ActiveSceneIndex(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"queued", "f.update", "k.update", "f.disable", "f.destroy",
                                               "s.create", "s.enable", "s.start", "k.update", "s.update"}));
    EXPECT_EQ(world.FindObjectByName("first"), nullptr);
    EXPECT_NE(world.FindObjectByName("keeper"), nullptr);
}

TEST(SceneManagerTest, UnknownSceneIsAnErrorAndNothingLoads) {
    // TestWorld is used instead of a bare World because it captures the log that is checked below.
    testing_support::TestWorld test;
    EXPECT_FALSE(test.world.Scenes().LoadScene("Nowhere"));
    EXPECT_TRUE(test.log.Contains(engine::LogLevel::Error, "no scene named Nowhere to load"));
}

}  // namespace
