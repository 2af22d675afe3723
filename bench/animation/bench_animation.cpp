// The animation system's late update for a busy level: 100 animators (five states, a door pose,
// parameters set by the game every frame) and 20 keyframed tracks of 10 keys.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimationTrack.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"

namespace {

// Times the animation system's late update on its own, without whole engine frames. The world is
// built once, before the measured loop; each pass then writes the animators' parameters and
// advances the system by kDt, so the cost of those writes is part of the result. The parameters
// are shifted by each animator's index, which spreads the state changes over the frames.
constexpr float kDt = 1.0f / 60;

nd::AnimatorState state(const char* name, const char* condition, const char* trigger = "",
                        float duration = 0) {
    nd::AnimatorState s;
    s.name = name;
    s.conditionBool = condition;
    s.trigger = trigger;
    s.duration = duration;
    return s;
}

void BM_AnimationLateUpdate(benchmark::State& bench) {
    nd::Engine engine;
    nd::AnimationSystem animation;
    engine.addSystem(&animation);
    std::vector<nd::Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        nd::GameObject* o = engine.world().createObject("Actor");
        // The pose part below names this child by its path, so the two strings have to match.
        engine.world().createObject("Hinge", o);
        auto* a = o->addComponent<nd::Animator>();
        a->states = {state("idle", ""), state("walk", "walk"), state("run", "run"),
                     state("Open", "OpenDoor"), state("Attack", "", "Attack", 0.5f)};
        nd::PosePart hinge;
        hinge.path = "Hinge";
        hinge.rotation = {0, 90, 0};
        nd::AnimatorPose open;
        open.name = "Open";
        open.parts = {hinge};
        a->poses = {open};
        animators.push_back(a);
    }
    for (int i = 0; i < 20; ++i) {
        auto* t = engine.world().createObject("Camera")->addComponent<nd::AnimationTrack>();
        t->loop = true;
        // Keys are added in rising time order, 0 to 9, with x going from 0 to 9 and the y rotation
        // from 0 to 90.
        for (int k = 0; k < 10; ++k) {
            nd::AnimationKey key;
            key.time = float(k);
            key.position = {float(k), 0, 0};
            key.rotation = {0, float(k * 10), 0};
            t->keys.push_back(key);
        }
        t->play();
    }
    int frame = 0;
    for (auto _ : bench) {
        ++frame;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            // Animator 0 has walk on in frames 1 to 19 and 40 to 59; animator 5 runs five frames
            // ahead of it. With 100 animators and a cycle of 120, at most one gets the Attack
            // trigger in a frame.
            animators[i]->setBool("walk", (frame + int(i)) % 40 < 20);
            animators[i]->setBool("OpenDoor", (frame + int(i)) % 90 < 45);
            if ((frame + int(i)) % 120 == 0) animators[i]->setTrigger("Attack");
        }
        animation.lateUpdate(kDt);
    }
    // The system is declared after the engine and so is destroyed first; the engine must drop its
    // pointer before that.
    engine.removeSystem(&animation);
}

}  // namespace

BENCHMARK(BM_AnimationLateUpdate);
