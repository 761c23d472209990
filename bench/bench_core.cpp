// Engine core costs that every frame pays: an event raise and the tween update.
// Targets: a raise with 10 subscribers at most 100 ns; 1,000 running tweens updated in at most 50 us.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>
#include <vector>

#include "engine/events/EventChannel.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace {

class BenchChannel {
public:
    static inline engine::Event<BenchChannel, int> OnItemCollect{"BenchChannel", "ItemCollect"};
    static void ItemCollectEvent(int itemPoint) { OnItemCollect.Raise(itemPoint); }
};

struct Counter {
    void Add(int amount) { total += amount; }
    long long total = 0;
};

void RaiseWithTenSubscribers(benchmark::State& state) {
    std::vector<Counter> counters(10);
    for (Counter& counter : counters) BenchChannel::OnItemCollect.Subscribe(&counter, &Counter::Add);
    for (auto _ : state) {
        BenchChannel::ItemCollectEvent(1);
        benchmark::DoNotOptimize(counters.data());
    }
    for (Counter& counter : counters) BenchChannel::OnItemCollect.Unsubscribe(&counter, &Counter::Add);
}
BENCHMARK(RaiseWithTenSubscribers);

// A scene's worth of pulsing UI and moving props: every kind and several easings, all endless so that the
// count stays at 1,000 for the whole measurement.
void UpdateThousandTweens(benchmark::State& state) {
    engine::World world;
    auto& tweens = world.AddSystem<engine::TweenSystem>();
    engine::GameObject& parent = world.CreateObject("parent");
    parent.GetTransform().SetLocalPosition({5, 0, 0});
    float sink = 0;
    constexpr engine::Ease Eases[] = {engine::Ease::Linear, engine::Ease::InOutSine, engine::Ease::OutCubic,
                                      engine::Ease::OutBack};
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject& object = world.CreateObject("tweened", &parent.GetTransform());
        const float seconds = 0.5f + static_cast<float>(i % 7) * 0.1f;
        engine::TweenHandle handle;
        switch (i % 4) {
            case 0:
                handle = engine::Tween::Move(object, {static_cast<float>(i), 2, 3}, seconds);
                break;
            case 1:
                handle = engine::Tween::MoveLocalX(object, 4, seconds);
                break;
            case 2:
                handle = engine::Tween::Scale(object, glm::vec3(1.5f), seconds);
                break;
            default:
                handle = engine::Tween::Value(object, 0, 1, seconds, [&sink](float v) { sink += v; });
                break;
        }
        handle.SetEase(Eases[(i / 4) % 4]).SetLoopPingPong();
    }
    for (auto _ : state) {
        tweens.LateUpdate(world, 1.0f / 60.0f);
        benchmark::DoNotOptimize(sink);
    }
    state.counters["running"] = static_cast<double>(tweens.RunningCount());
}
BENCHMARK(UpdateThousandTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
