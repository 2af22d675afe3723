/*
 * Records a windowed play as a text script and supplies the commands that feed such a script back
 * into the game without a window. While recording, open comes first and start next, then events
 * and frames add lines, and finish reports whether the writing succeeded. On replay, an "input"
 * line goes through parseInputEvent, the inverse of describeInputEvent, and the rebuilt SDL event
 * is handed to an InputMapper. The two functions share one word format, so a change to either has
 * to be made in both.
 */
#include "app/PlayRecorder.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include <SDL2/SDL.h>

#include "app/GameRuntime.h"
#include "platform/automation/Driver.h"
#include "platform/core/Engine.h"
#include "platform/services/PointerLock.h"
#include "platform/services/Random.h"
#include "platform/ui/UiSystem.h"
#include "render/AdOverlayView.h"
#include "render/InputMapper.h"
#include "render/TouchOverlay.h"

namespace nd {
namespace {

// Nine significant digits bring every float back bit for bit.
std::string exact(float v) {
    // Ample room: the longest finite values, such as -1.17549435e-38, take 15 characters. A step
    // of 1/60 s is written as 0.0166666675.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", double(v));
    return buf;
}

// The destination's type sets the range, so an 8-bit button field refuses "256". A false result
// can still have changed `out`, as "12x" stores 12 first.
template <class T>
bool number(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Writes typed text as one word of hex digits, so spaces and quotes in it cannot break up the
// script line: "a b" becomes 612062.
std::string hexOf(const char* text) {
    static const char* const digits = "0123456789abcdef";
    std::string out;
    for (const char* c = text; *c; ++c) {
        // Without the cast, a byte above 127 could be negative where char is signed and index
        // before the digits. Byte 0xc3 gives 12 and 3, so "c3".
        out += digits[static_cast<unsigned char>(*c) >> 4];
        out += digits[static_cast<unsigned char>(*c) & 15];
    }
    return out;
}

}  // namespace

// Replaces a file that already exists. Returns null with `error` set when it cannot be opened; the
// seed is kept for the line that start writes.
std::unique_ptr<PlayRecorder> PlayRecorder::open(const std::string& file, const Options& options,
                                                 std::uint64_t seed, std::string& error) {
    std::unique_ptr<PlayRecorder> r(new PlayRecorder());
    r->out_.open(file, std::ios::binary | std::ios::trunc);
    if (!r->out_) {
        error = "cannot write the recording " + file;
        return nullptr;
    }
    // Only settings that differ from the defaults are listed, because the start line carries
    // neither of them. With adverts off this reads "# options: --ads none".
    std::string first = "# options:";
    if (!options.adsFill) first += " --ads none";
    if (!options.internet) first += " --internet off";
    r->line(first);
    r->line("# A play recorded in the window; replay: nextdoor --headless --script FILE --state-hash");
    r->seed_ = seed;
    return r;
}

// Writes the line the "start" command below accepts, such as "start seed 7 level 3", or just
// "start seed 7" when no first scene was chosen. The scene name is quoted so that one with spaces
// stays together.
void PlayRecorder::start(const Options& options) {
    std::string text = "start seed " + std::to_string(seed_);
    if (options.scene)
        text += " scene \"" + *options.scene + "\"";
    else if (options.level)
        text += " level " + std::to_string(*options.level);
    line(text);
}

void PlayRecorder::line(const std::string& text) { out_ << text << '\n'; }

// Writes a line only when the lock has changed since the last one noted.
void PlayRecorder::noteLock() {
    const bool now = pointerLocked();
    if (locked_ == now) return;
    locked_ = now;
    line(now ? "lock on" : "lock off");
}

void PlayRecorder::event(const SDL_Event& e) {
    const std::string words = describeInputEvent(e);
    if (words.empty()) return;
    // The lock line has to come before the input line, so that on replay the event meets the same
    // lock state. An event that is not recorded returns above, leaving a change to be noted by the
    // next recorded event or frame.
    noteLock();
    line("input " + words);
}

void PlayRecorder::noteScreen(glm::ivec2 screen) {
    if (screen == screen_) return;
    screen_ = screen;
    line("screen " + std::to_string(screen.x) + " " + std::to_string(screen.y));
}

// The size and the lock state go before the step, so that they are in force when the replay plays
// this frame.
void PlayRecorder::frame(float seconds, glm::ivec2 screen) {
    noteScreen(screen);
    noteLock();
    line("step " + exact(seconds));
}

// A stream stays failed once a write has failed, so this one test after the flush also catches a
// disk that filled up earlier in the play.
bool PlayRecorder::finish() {
    out_.flush();
    return bool(out_);
}

// Gives the words after "input", or an empty string for an event that is not recorded. Fields left
// out here come back as zero on replay.
std::string describeInputEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        const char* kind = e.type == SDL_FINGERDOWN ? "down" : e.type == SDL_FINGERUP ? "up" : "move";
        const SDL_TouchFingerEvent& f = e.tfinger;
        return std::string("finger ") + kind + " " + std::to_string(f.touchId) + " " +
               std::to_string(f.fingerId) + " " + exact(f.x) + " " + exact(f.y) + " " +
               exact(f.dx) + " " + exact(f.dy);
    }
    case SDL_MOUSEMOTION:
        // Only the relative movement is kept, not the pointer's position.
        return "motion " + std::to_string(e.motion.which) + " " + std::to_string(e.motion.xrel) +
               " " + std::to_string(e.motion.yrel);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return std::string("button ") + (e.type == SDL_MOUSEBUTTONDOWN ? "down " : "up ") +
               std::to_string(e.button.which) + " " + std::to_string(int(e.button.button));
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Records the physical key's scancode and not the key symbol, so a replayed event has zero
        // in keysym.sym.
        return std::string("key ") + (e.type == SDL_KEYDOWN ? "down " : "up ") +
               std::to_string(int(e.key.keysym.scancode)) + " " + std::to_string(int(e.key.repeat));
    case SDL_TEXTINPUT:
        // Empty text is not recorded: parseInputEvent refuses a "text" with no digits after it.
        return e.text.text[0] ? "text " + hexOf(e.text.text) : std::string();
    default: return {};
    }
}

// Rebuilds an event from its words. The kind and the word count are tested together, and a number
// that does not parse falls through to the nullopt at the end.
std::optional<SDL_Event> parseInputEvent(const std::vector<std::string>& w) {
    SDL_Event e;
    // Clears the whole union, so fields the recording lacks, such as timestamps and window ids,
    // read as zero instead of leftover memory.
    std::memset(&e, 0, sizeof e);
    const std::size_t n = w.size();
    if (n == 0) return std::nullopt;
    const bool down = n > 1 && w[1] == "down";
    const bool up = n > 1 && w[1] == "up";
    if (w[0] == "finger" && n == 8 && (down || up || w[1] == "move")) {
        e.type = down ? SDL_FINGERDOWN : up ? SDL_FINGERUP : SDL_FINGERMOTION;
        SDL_TouchFingerEvent& f = e.tfinger;
        if (number(w[2], f.touchId) && number(w[3], f.fingerId) && number(w[4], f.x) &&
            number(w[5], f.y) && number(w[6], f.dx) && number(w[7], f.dy))
            return e;
    } else if (w[0] == "motion" && n == 4) {
        e.type = SDL_MOUSEMOTION;
        if (number(w[1], e.motion.which) && number(w[2], e.motion.xrel) && number(w[3], e.motion.yrel))
            return e;
    } else if (w[0] == "button" && n == 4 && (down || up)) {
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        // SDL gives the press both in the type and in this field, so both are set for whichever
        // the reader looks at.
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        if (number(w[2], e.button.which) && number(w[3], e.button.button)) return e;
    } else if (w[0] == "key" && n == 4 && (down || up)) {
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Read as an int first, because from_chars takes no enum, and range-checked before the
        // cast.
        int scancode = 0;
        if (number(w[2], scancode) && scancode >= 0 && scancode < SDL_NUM_SCANCODES &&
            number(w[3], e.key.repeat)) {
            e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
            return e;
        }
    } else if (w[0] == "text" && n == 2 && !w[1].empty() && w[1].size() % 2 == 0 &&
               w[1].size() / 2 < sizeof e.text.text) {
        e.type = SDL_TEXTINPUT;
        // Two digits make one byte: "c3a9" puts 0xc3 at index 0 and 0xa9 at index 1. The length
        // test above leaves at least one cleared byte to end the string.
        for (std::size_t i = 0; i < w[1].size(); i += 2) {
            unsigned byte = 0;
            const char* from = w[1].data() + i;
            auto [p, ec] = std::from_chars(from, from + 2, byte, 16);
            // "4g" converts without an error but stops after one digit, which the pointer check
            // catches. A zero byte is refused because it would cut the text short.
            if (ec != std::errc() || p != from + 2 || byte == 0) return std::nullopt;
            e.text.text[i / 2] = char(byte);
        }
        return e;
    }
    return std::nullopt;
}

namespace {

// The window's input mapping without a window: made on the first replay command, and from then
// on it writes the stick and movement keys before every frame, as the window does.
struct ReplayInput {
    TouchOverlay touch;
    AdOverlayView ads;
    // Built from the two views, so it has to be declared after them: members are initialised in
    // order of declaration.
    InputMapper mapper{touch, ads};
};

}  // namespace

// The commands keep references to the driver and the runtime, so both must outlive any use of
// them.
void addReplayCommands(Driver& driver, GameRuntime& runtime) {
    // Each command copies the `input` lambda, but the copies share this one slot, so they all work
    // on the same mapper.
    auto replay = std::make_shared<std::unique_ptr<ReplayInput>>();
    auto input = [replay, &driver]() -> ReplayInput& {
        if (!*replay) {
            *replay = std::make_unique<ReplayInput>();
            ReplayInput* r = replay->get();
            // Added only when the mapper is made, so it runs once a frame. It holds a plain
            // pointer; the commands' shared slot is what keeps the object alive.
            driver.addFrameHook([r, &driver] { r->mapper.writeAxes(driver.engine().world()); });
        }
        return **replay;
    };
    // start seed N [level L | scene NAME]: the first scene as the window game starts it.
    driver.addCommand("start", [&runtime](const ScriptLine& l, Driver&) {
        const auto& w = l.words;
        const CommandResult usage =
            CommandResult::malformed("usage: start seed N [level L | scene NAME]");
        std::uint64_t seed = 0;
        int level = 0;
        if ((w.size() != 3 && w.size() != 5) || w[1] != "seed" || !number(w[2], seed)) return usage;
        if (w.size() == 5 && !(w[3] == "scene" ||
                                (w[3] == "level" && number(w[4], level) && level >= 1 && level <= 25)))
            return usage;
        // Has to come before the scene starts, so that random draws made while it loads already
        // follow the seed.
        Random::global().seed(seed);
        runtime.reseedEachScreen(false);  // as the window game played it
        bool started = false;
        if (w.size() == 3)
            started = runtime.startGame(std::nullopt);
        else if (w[3] == "level")
            started = runtime.startGame(level);
        else
            started = runtime.startScene(w[4]);
        return started ? CommandResult::ok() : CommandResult::failed("the first scene did not load");
    });
    driver.addCommand("screen", [input](const ScriptLine& l, Driver&) {
        int w = 0, h = 0;
        if (l.words.size() != 3 || !number(l.words[1], w) || !number(l.words[2], h) || w <= 0 ||
            h <= 0 || w > 16384 || h > 16384)
            return CommandResult::malformed("usage: screen WIDTH HEIGHT");
        // Fetched only after the words have been checked, so a malformed line does not create the
        // mapper.
        ReplayInput& r = input();
        const glm::vec2 size{float(w), float(h)};
        // Finger positions are recorded as fractions of the window, so the interface, both
        // overlays and the mapper all need the recorded size for a touch to land where it did.
        UiSystem::setScreenSize(size.x, size.y);
        r.touch.layout(size);
        r.ads.layout(size);
        r.mapper.setScreen(size);
        return CommandResult::ok();
    });
    driver.addCommand("lock", [input](const ScriptLine& l, Driver&) {
        if (l.words.size() != 2 || (l.words[1] != "on" && l.words[1] != "off"))
            return CommandResult::malformed("usage: lock on|off");
        // Called for its side effect: the mapper and its frame hook then exist even when this is
        // the first replay command.
        input();
        notePointerLockState(l.words[1] == "on");
        return CommandResult::ok();
    });
    driver.addCommand("release", [input](const ScriptLine& l, Driver&) {
        if (l.words.size() != 2 || (l.words[1] != "all" && l.words[1] != "mouse"))
            return CommandResult::malformed("usage: release all|mouse");
        ReplayInput& r = input();
        l.words[1] == "all" ? r.mapper.releaseAll() : r.mapper.releaseMouseFinger();
        return CommandResult::ok();
    });
    driver.addCommand("input", [input](const ScriptLine& l, Driver& d) {
        // Drops the command's own name, so parseInputEvent sees "key down 26 0". A bare "input"
        // passes an empty list, which it refuses.
        const std::optional<SDL_Event> e =
            parseInputEvent(std::vector<std::string>(l.words.begin() + 1, l.words.end()));
        if (!e) return CommandResult::malformed("not an input event a recording writes");
        input().mapper.handle(*e, d.engine().world());
        return CommandResult::ok();
    });
}

}  // namespace nd
