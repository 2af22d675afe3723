#include "app/Monkey.h"

#include <malloc.h>

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/Driver.h"
#include "platform/core/BoundaryErrors.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/AdService.h"
#include "platform/services/Random.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiSystem.h"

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
#else
    return mallinfo2().uordblks;
#endif
}

// The touch controls' keys and buttons a finger can press.
const char* const kControls[] = {"Fire1", "Space", "LeftShift", "F", "T", "O", "I"};

void tapAShownButton(Random& rng) {
    UiSystem* ui = UiSystem::currentOrNull();
    if (!ui) return;
    std::vector<glm::vec2> places;
    for (UiButton* b : Engine::current().world().findObjectsOfType<UiButton>()) {
        if (!b->canPress()) continue;
        const glm::vec2 at = UiSystem::screenCenter(b->gameObject());
        if (ui->buttonAt(at) == b) places.push_back(at);
    }
    if (!places.empty()) ui->tap(places[std::size_t(rng.range(0, int(places.size())))]);
}

CommandResult monkey(const ScriptLine& l, Driver& d) {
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
    const std::size_t errorsBefore = boundaryErrorCount();
    const std::size_t logBefore = Log::get().errors().size();
    const auto line = [&](std::vector<std::string> words) {
        ScriptLine s;
        s.number = l.number;
        s.words = std::move(words);
        (void)d.runLine(s);  // a control that went away meanwhile is part of the game
    };
    for (int left = Driver::secondsToFrames(seconds); left > 0;) {
        const int frames = std::min(left, rng.range(5, 45));
        const float pick = rng.value();
        AdService* ads = AdService::currentOrNull();
        if (ads && ads->showing()) {
            line({"ad", rng.value() < 0.5f ? "reward" : "close"});
        } else if (pick < 0.30f) {
            d.holdAxis("Horizontal", rng.range(-1.0f, 1.0f), frames);
            d.holdAxis("Vertical", rng.range(-1.0f, 1.0f), frames);
        } else if (pick < 0.45f) {
            d.holdAxis("Mouse X", rng.range(-8.0f, 8.0f), std::nullopt);
            d.holdAxis("Mouse Y", rng.range(-4.0f, 4.0f), std::nullopt);
        } else if (pick < 0.70f) {
            tapAShownButton(rng);
        } else if (pick < 0.85f) {
            d.pressKey(kControls[rng.range(0, int(std::size(kControls)))], rng.range(1, 20));
        }  // else a pause: nothing pressed for a while
        d.frames(frames);
        left -= frames;
    }
    d.holdAxis("Horizontal", 0, std::nullopt);
    d.holdAxis("Vertical", 0, std::nullopt);
    const std::size_t boundary = boundaryErrorCount() - errorsBefore;
    if (boundary == 0) return CommandResult::ok();
    const auto& errors = Log::get().errors();
    return CommandResult::failed(std::to_string(boundary) + " error lines from the exception boundary" +
                                 (errors.size() > logBefore ? ", the last: " + errors.back() : ""));
}

}  // namespace

void addMonkeyCommands(Driver& driver) {
    driver.addCommand("monkey", monkey);
    struct First {
        std::size_t objects = 0;
        std::size_t heap = 0;
    };
    auto noted = std::make_shared<std::optional<First>>();
    driver.addCommand("census", [noted](const ScriptLine& l, Driver& d) {
        if (l.words.size() != 2 || (l.words[1] != "note" && l.words[1] != "check"))
            return CommandResult::malformed("usage: census note|check");
        const First now{d.engine().world().objectCount(), heapInUse()};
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
            return CommandResult::failed("memory in use grew from " + std::to_string(was.heap >> 20) +
                                         " MiB to " + std::to_string(now.heap >> 20) + " MiB");
        return CommandResult::passed();
    });
}

}  // namespace nd
