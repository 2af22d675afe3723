#include "app/Monkey.h"

#include <malloc.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/Driver.h"
#include "platform/automation/MovementCommands.h"
#include "platform/core/BoundaryErrors.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/services/AdService.h"
#include "platform/services/Random.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"
#include "player/PlayerInteractions.h"

#if defined(__SANITIZE_ADDRESS__)
#define ND_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ND_SANITIZED_HEAP 1
#endif
#endif
#ifdef ND_SANITIZED_HEAP
// The sanitizer runtime's own count (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace nd {
namespace {

// Bytes the program holds from the heap now (the sanitizer's allocator keeps its own count).
std::size_t heapInUse() {
#ifdef ND_SANITIZED_HEAP
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__EMSCRIPTEN__)
    return std::size_t(mallinfo().uordblks);  // the browser's allocator has only the old call
#else
    return mallinfo2().uordblks;
#endif
}

// The touch controls' keys and buttons a finger can press.
const char* const kControls[] = {"Fire1", "Space", "LeftShift", "F", "T", "O", "I"};

// The centre of a shown button that nothing covers, if it is one.
std::optional<glm::vec2> pressablePlace(const UiSystem& ui, UiButton* b) {
    if (!b || !b->canPress()) return std::nullopt;
    const glm::vec2 at = UiSystem::screenCenter(b->gameObject());
    if (ui.buttonAt(at) != b) return std::nullopt;
    return at;
}

void tapAShownButton(Random& rng) {
    UiSystem* ui = UiSystem::currentOrNull();
    if (!ui) return;
    std::vector<glm::vec2> places;
    for (UiButton* b : Engine::current().world().findObjectsOfType<UiButton>())
        if (const auto at = pressablePlace(*ui, b)) places.push_back(*at);
    if (!places.empty()) ui->tap(places[std::size_t(rng.range(0, int(places.size())))]);
}

// Taps the control when it is shown and on top; false when it is not.
bool tapControl(const Ref<GameObject>& control) {
    UiSystem* ui = UiSystem::currentOrNull();
    GameObject* o = control.tryGet();
    if (!ui || !o || !o->activeInHierarchy()) return false;
    const auto at = pressablePlace(*ui, o->getComponent<UiButton>());
    return at && ui->tap(*at);
}

bool partOf(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// How far a walk toward something to use may go, along the mesh, and how near the player stops:
// the interaction ray is 6 m long and the range test 2.5 m, and an item on the floor comes into
// view with the 45 degree pitch limit from about 1.6 m away.
constexpr float kFarthestSeek = 25;
constexpr float kNearEnough = 2.0f;
constexpr float kSeekSeconds = 8;

// What a monkey did, for its closing log line.
struct Tally {
    int seeks = 0;   // walks toward something to use
    int worked = 0;  // taps on the pick-up or the drawer control once there
    int throws = 0;
};

// Heads for an item or fixture the interaction ray reacts to and is reachable on the mesh, one
// picked at random: walks there, looks at it and works it with the control a player would (the
// pick-up control takes an item or works a door, the switch or the fire alarm; the drawer control
// a drawer), then now and then throws what was taken. Returns the frames it played, at most
// `budget`; 0 when there is nothing to head for.
int seek(Driver& d, Random& rng, int budget, const MovementHooks& hooks, Tally& tally) {
    GameObject* player = findPlayer(d);
    NavigationSystem* nav = NavigationSystem::current();
    if (!player || !nav || !nav->mesh() || budget <= 0) return 0;
    std::vector<GameObject*> reachable;
    d.engine().world().visit([&](GameObject& o) {
        if (!o.activeInHierarchy() || !PlayerInteractions::reactsTo(o.tag()) || partOf(&o, *player))
            return;
        WalkToward probe(d, *player, o, *nav, hooks);
        if (probe.plan() && probe.pathLength() <= kFarthestSeek) reachable.push_back(&o);
    });
    if (reachable.empty()) return 0;
    Ref<GameObject> target = reachable[std::size_t(rng.range(0, int(reachable.size())))];
    ++tally.seeks;
    int used = 0;
    const auto play = [&](int frames) {
        frames = std::min(frames, budget - used);
        d.frames(frames);
        used += frames;
    };
    {
        WalkToward walk(d, *player, *target, *nav, hooks);
        const int walking = std::min(budget, Driver::secondsToFrames(kSeekSeconds));
        while (used < walking && walk.plan() && walk.distance() > kNearEnough &&
               walk.remaining() > kArrivalDistance) {
            walk.steer();
            play(1);
        }
        walk.stop();
    }
    GameObject* p = findPlayer(d);
    if (!target || !p || used >= budget) return used;
    aimAt(*p, *target, hooks);
    play(2);
    // Read afresh after every frame: a tap may have left the screen.
    const auto hands = [] { return PlayerInteractions::instance.tryGet(); };
    if (!hands()) return used;
    if (tapControl(hands()->DrawlBtn) || tapControl(hands()->PickUpButton)) ++tally.worked;
    // A hand model shows a second after it was taken.
    play(rng.range(40, 90));
    if (rng.value() < 0.5f && hands() && tapControl(hands()->ThrowButton)) {
        ++tally.throws;
        play(30);
    }
    return used;
}

CommandResult monkey(const ScriptLine& l, Driver& d, const MovementHooks& hooks) {
    float seconds = 0;
    std::uint64_t seed = 1;
    const auto number = [](const std::string& s, auto& out) {
        auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && p == s.data() + s.size();
    };
    if (l.words.size() < 2 || l.words.size() > 3 || !number(l.words[1], seconds) || seconds < 0 ||
        seconds > 86400 || (l.words.size() == 3 && !number(l.words[2], seed)))
        return CommandResult::malformed("usage: monkey SECONDS [SEED]");
    // Its own generator: the game's draws stay as they would be without the monkey's.
    Random rng(seed);
    Tally tally;
    const std::size_t errorsBefore = boundaryErrorCount();
    const std::size_t logBefore = Log::get().errors().size();
    const auto line = [&](std::vector<std::string> words) {
        ScriptLine s;
        s.number = l.number;
        s.words = std::move(words);
        (void)d.runLine(s);  // a control that went away meanwhile is part of the game
    };
    for (int left = Driver::secondsToFrames(seconds); left > 0;) {
        int frames = std::min(left, rng.range(5, 45));
        const float pick = rng.value();
        AdService* ads = AdService::currentOrNull();
        if (ads && ads->showing()) {
            line({"ad", rng.value() < 0.5f ? "reward" : "close"});
        } else if (pick < 0.25f) {
            // When there is nothing to head for, a random stroll instead.
            if (const int played = seek(d, rng, left, hooks, tally); played > 0) {
                left -= played;
                continue;
            }
            d.holdAxis("Horizontal", rng.range(-1.0f, 1.0f), frames);
            d.holdAxis("Vertical", rng.range(-1.0f, 1.0f), frames);
        } else if (pick < 0.45f) {
            d.holdAxis("Horizontal", rng.range(-1.0f, 1.0f), frames);
            d.holdAxis("Vertical", rng.range(-1.0f, 1.0f), frames);
        } else if (pick < 0.55f) {
            d.holdAxis("Mouse X", rng.range(-8.0f, 8.0f), std::nullopt);
            d.holdAxis("Mouse Y", rng.range(-4.0f, 4.0f), std::nullopt);
        } else if (pick < 0.75f) {
            tapAShownButton(rng);
        } else if (pick < 0.87f) {
            // Drawn one at a time, so a seed plays the same whichever compiler built the game.
            const int hold = rng.range(1, 20);
            d.pressKey(kControls[rng.range(0, int(std::size(kControls)))], hold);
        }  // else a pause: nothing pressed for a while
        d.frames(frames);
        left -= frames;
    }
    d.holdAxis("Horizontal", 0, std::nullopt);
    d.holdAxis("Vertical", 0, std::nullopt);
    Log::get().info("monkey: " + std::to_string(tally.seeks) + " walks to something to use, " +
                    std::to_string(tally.worked) + " used, " + std::to_string(tally.throws) +
                    " throws");
    const std::size_t boundary = boundaryErrorCount() - errorsBefore;
    if (boundary == 0) return CommandResult::ok();
    const auto& errors = Log::get().errors();
    return CommandResult::failed(std::to_string(boundary) + " error lines from the exception boundary" +
                                 (errors.size() > logBefore ? ", the last: " + errors.back() : ""));
}

}  // namespace

void addMonkeyCommands(Driver& driver, MovementHooks hooks) {
    auto shared = std::make_shared<const MovementHooks>(std::move(hooks));
    driver.addCommand("monkey", [shared](const ScriptLine& l, Driver& d) {
        return monkey(l, d, *shared);
    });
    struct First {
        std::size_t objects = 0;
        std::size_t heap = 0;
    };
    auto noted = std::make_shared<std::optional<First>>();
    driver.addCommand("census", [noted](const ScriptLine& l, Driver& d) {
        if (l.words.size() != 2 || (l.words[1] != "note" && l.words[1] != "check"))
            return CommandResult::malformed("usage: census note|check");
        const First now{d.engine().world().objectCount(), heapInUse()};
        // The figures of every census, for the soak's log.
        Log::get().info("census " + l.words[1] + ": " + std::to_string(now.objects) + " objects, " +
                        std::to_string(now.heap) + " bytes in use");
        if (l.words[1] == "note") {
            if (!*noted) *noted = now;
            (*noted)->objects = std::max((*noted)->objects, now.objects);
            (*noted)->heap = std::max((*noted)->heap, now.heap);
            return CommandResult::ok();
        }
        if (!*noted) return CommandResult::failed("census check before any census note");
        const First& was = **noted;
        if (now.objects > was.objects)
            return CommandResult::failed("objects grew from " + std::to_string(was.objects) +
                                         " to " + std::to_string(now.objects));
        if (now.heap > was.heap + kMemorySlack)
            return CommandResult::failed("memory in use grew from " + std::to_string(was.heap >> 10) +
                                         " KiB to " + std::to_string(now.heap >> 10) + " KiB");
        return CommandResult::passed();
    });
}

}  // namespace nd
