// The busy level-1 frame of the benchmark table (bench/level), in the browser: the same world
// and steering, the same frame, timed by the page's clock. The browser build has no benchmark
// library, so this program repeats the measure itself and prints its results as the benchmark
// library's JSON (one median row per measure), which bench/web/page_bench.js takes out of the
// page for the table (scripts/bench.sh). Its address names the repetitions:
// web_bench.html?repetitions=N (default 5), each of at least two seconds of frames.
#include <emscripten.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "app/GameRuntime.h"
#include "bench/levelbench/BusyLevel1.h"
#include "game_flow/GameManager.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"

namespace {

using Clock = std::chrono::steady_clock;
using ndbench::BusyLevel1;

double micros(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// One repetition: frames for at least two seconds of wall time; the mean frame in microseconds.
// The page's clock is coarse (a tenth of a millisecond in most browsers), so the whole spell is
// timed, not each frame; the steering between frames is a few writes.
double busyFrame(BusyLevel1& l) {
    long frames = 0;
    const auto t0 = Clock::now();
    const auto end = t0 + std::chrono::seconds(2);
    while (Clock::now() < end) {
        for (int i = 0; i < 60; ++i, ++frames) {
            l.steer();
            l.engine.frame(ndbench::kLevelFrame);
            if (l.enemyNear()) l.sendEnemyBack();
        }
        if (nd::GameManager::instance->isOver) return -1;
    }
    return micros(t0, Clock::now()) / double(frames);
}

// What the libraries alone do in one frame of this world: five frames in six a fixed step, a
// path from the neighbour to the player every frame.
double bareFrame(BusyLevel1& l) {
    btDiscreteDynamicsWorld& bullet = l.rt->systems().physics.bullet();
    const nd::NavMesh& mesh = *l.rt->systems().navigation.mesh();
    const nd::Vec3 from = l.enemy->transform().position(), to = l.player->transform().position();
    nd::NavPath path;
    long frames = 0;
    volatile bool found = false;
    const auto t0 = Clock::now();
    const auto end = t0 + std::chrono::seconds(1);
    while (Clock::now() < end) {
        for (int i = 0; i < 60; ++i) {
            if (++frames % 6 != 0) bullet.stepSimulation(1.0f / 50, 0);
            found = mesh.findPath(from, to, path);
        }
    }
    (void)found;
    return micros(t0, Clock::now()) / double(frames);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

int repetitionsAsked() {
    return EM_ASM_INT({
        var n = parseInt(new URLSearchParams(location.search).get("repetitions"), 10);
        return n > 0 && n <= 50 ? n : 5;
    });
}

void printRow(const char* name, const std::vector<double>& runs, bool last) {
    const double us = median(runs);
    std::printf("    {\"name\": \"%s_median\", \"run_name\": \"%s\", \"run_type\": \"aggregate\", "
                "\"aggregate_name\": \"median\", \"repetitions\": %zu, \"real_time\": %.3f, "
                "\"cpu_time\": %.3f, \"time_unit\": \"us\"}%s\n",
                name, name, runs.size(), us, us, last ? "" : ",");
}

}  // namespace

int main() {
    const int repetitions = repetitionsAsked();
    BusyLevel1 level;
    level.run(1);  // the chase under way
    std::vector<double> busy, bare;
    for (int i = 0; i < repetitions; ++i) {
        const double frame = busyFrame(level);
        if (frame < 0) {
            std::printf("web bench: the level ended, the frames measured would be a stopped game\n");
            return 1;
        }
        busy.push_back(frame);
        bare.push_back(bareFrame(level));
    }
    // One block the page takes whole: between its two marker lines.
    std::printf("web bench results:\n{\n  \"context\": {\"executable\": \"web_bench\"},\n"
                "  \"benchmarks\": [\n");
    printRow("Web/BM_Level1BusyFrame", busy, false);
    printRow("Web/BM_Level1BareFrame", bare, true);
    std::printf("  ]\n}\nweb bench done\n");
    std::fflush(stdout);
    return 0;
}
