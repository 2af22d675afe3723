/*
 * Turns the command-line arguments into one Options value or one error message. parseOptions works
 * in two stages: a loop reads the arguments from left to right and checks each value as it is
 * stored, then the finished set is tested for combinations that do not fit together. Numbers go
 * through a helper that takes a word whole or not at all, and each way out with nullopt leaves a
 * message in `error`. Nothing here acts on an option: even --help only sets a flag and still has
 * to pass the combination checks.
 */
#include "app/Options.h"

#include <charconv>

namespace nd {

// Adjacent literals joined into one string. Limits stated here, such as levels 1 to 25, are
// written out again in parseOptions, so a change to one needs a change to the other.
const char* const kUsage =
    "usage:\n"
    "  nextdoor                          play in a window\n"
    "  nextdoor --level N                start straight in level N (1 to 25)\n"
    "  nextdoor --scene NAME             walk around in one scene file\n"
    "  nextdoor --fullscreen             play full screen (F11 switches)\n"
    "  nextdoor --window WxH             play in a window of that size (1280x720 unless given)\n"
    "  keys in the window: F3 frame rate, F11 full screen, F12 screenshot into the data folder\n"
    "  nextdoor --headless --script F    run an automation script without a window\n"
    "  nextdoor --record FILE            play in a window, writing the play as a script\n"
    "  nextdoor --layout FILE            play in a window, keeping FILE up to date with the\n"
    "                                    screen and where its buttons are (for tests)\n"
    "  nextdoor --check-scenes           load every scene file and report every error\n"
    "common: --data-dir DIR  --seed N  --ads ready|none  --internet on|off  --scenes DIR\n"
    "        --safe-area L,T,R,B (pixels at the left, top, right and bottom edges that the\n"
    "        controls keep clear of, as a notch or rounded corners would)\n"
    "        --state-hash (print a hash of the world's state at the end)\n";

namespace {

// T decides the range: a number too large for it is refused, and so is a minus sign when T is
// unsigned.
template <class T>
bool parseNumber(const std::string& s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // Both halves are needed: "12x" converts without an error but stops at the x, and only the end
    // check refuses it. An empty string fails with an error code.
    return ec == std::errc() && p == s.data() + s.size();
}

// "L,T,R,B": four whole numbers of pixels, 0 to 2000 each.
std::optional<glm::ivec4> parseInsets(const std::string& s) {
    glm::ivec4 v{0};
    std::size_t from = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three fields end at a comma, the fourth at the end of the string. "0,40,0,20"
        // gives 0, 40, 0 and 20; "1,2,3" finds no third comma; "1,2,3,4,5" leaves "4,5" as the
        // last field, which parseNumber refuses.
        const std::size_t comma = i < 3 ? s.find(',', from) : s.size();
        if (comma == std::string::npos) return std::nullopt;
        if (!parseNumber(s.substr(from, comma - from), v[i]) || v[i] < 0 || v[i] > 2000)
            return std::nullopt;
        from = comma + 1;
    }
    return v;
}

}  // namespace

// An option given twice keeps its last value, since each one overwrites the field: --level 2
// --level 5 starts level 5.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Splits --seed=5 into "--seed" and "5". The first equals sign counts, so --data-dir=a=b
        // names the folder "a=b". Arguments without the leading dashes are left whole.
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Fetches the current option's value: the part after the equals sign, else the next
        // argument. Taking the next one advances the loop's own index, so that argument is not
        // read again as an option; call this once per option.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < args.size()) return args[++i];
            error = name + " needs a value";
            return std::nullopt;
        };
        if (name == "--headless") {
            o.headless = true;
        } else if (name == "--fullscreen") {
            o.fullscreen = true;
        } else if (name == "--window") {
            auto v = value();
            if (!v) return std::nullopt;
            const auto x = v->find('x');
            glm::ivec2 size{0, 0};
            // "1280x720" splits at index 4 into "1280" and "720". The test for a missing x has to
            // come first, because the substr calls below it rely on a real position.
            if (x == std::string::npos || !parseNumber(v->substr(0, x), size.x) ||
                !parseNumber(v->substr(x + 1), size.y) || size.x < 320 || size.x > 7680 ||
                size.y < 240 || size.y > 4320) {
                error = "--window takes WIDTHxHEIGHT from 320x240 to 7680x4320, not '" + *v + "'";
                return std::nullopt;
            }
            o.window = size;
        } else if (name == "--safe-area") {
            auto v = value();
            if (!v) return std::nullopt;
            // The assignment is also the test: parseInsets gives nullopt for a bad list, and the
            // message is written here because parseInsets has no access to `error`.
            if (!(o.safeArea = parseInsets(*v))) {
                error = "--safe-area takes four pixel counts L,T,R,B from 0 to 2000, not '" +
                        *v + "'";
                return std::nullopt;
            }
        } else if (name == "--scene") {
            // Stores and tests in one step; when it is empty, value() has already written the
            // message.
            if (!(o.scene = value())) return std::nullopt;
        } else if (name == "--record") {
            if (!(o.record = value())) return std::nullopt;
        } else if (name == "--layout") {
            if (!(o.layout = value())) return std::nullopt;
            // An empty name still counts as a value: "--layout=" gives an optional holding "",
            // which passes the test above.
            if (o.layout->empty()) {
                error = "--layout needs a file, not an empty name";
                return std::nullopt;
            }
        } else if (name == "--state-hash") {
            o.stateHash = true;
        } else if (name == "--check-scenes") {
            o.checkScenes = true;
        } else if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--script") {
            if (!(o.script = value())) return std::nullopt;
        } else if (name == "--data-dir") {
            if (!(o.dataDir = value())) return std::nullopt;
            // An empty folder name would fall back to the player's own progress.
            if (o.dataDir->empty()) {
                error = "--data-dir needs a folder, not an empty name";
                return std::nullopt;
            }
        } else if (name == "--scenes") {
            if (!(o.scenesDir = value())) return std::nullopt;
            if (o.scenesDir->empty()) {
                error = "--scenes needs a folder, not an empty name";
                return std::nullopt;
            }
        } else if (name == "--level") {
            auto v = value();
            int n = 0;
            if (!v) return std::nullopt;
            // A failed parse may already have written to n ("7x" leaves 7), so n is used only
            // after the whole test passes.
            if (!parseNumber(*v, n) || n < 1 || n > 25) {
                error = "--level takes a level number from 1 to 25, not '" + *v + "'";
                return std::nullopt;
            }
            o.level = n;
        } else if (name == "--seed") {
            auto v = value();
            // Unsigned and 64 bits wide, so "-1" is refused instead of wrapping round to a huge
            // seed.
            std::uint64_t n = 0;
            if (!v) return std::nullopt;
            if (!parseNumber(*v, n)) {
                error = "--seed takes a non-negative integer, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = n;
        } else if (name == "--ads") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "ready" && *v != "none") {
                error = "--ads takes ready or none, not '" + *v + "'";
                return std::nullopt;
            }
            // Only the two accepted words get this far, so one comparison settles both.
            o.adsFill = *v == "ready";
        } else if (name == "--internet") {
            auto v = value();
            if (!v) return std::nullopt;
            if (*v != "on" && *v != "off") {
                error = "--internet takes on or off, not '" + *v + "'";
                return std::nullopt;
            }
            o.internet = *v == "on";
        } else {
            // Quotes the argument as typed, including any "=value" part that was cut from name.
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so that the order of the options does not matter: --script F
    // --headless is as good as the reverse.
    if (o.script && !o.headless) {
        error = "--script runs only with --headless";
        return std::nullopt;
    }
    if (o.record && (o.headless || o.checkScenes)) {
        error = "--record records a play in the window";
        return std::nullopt;
    }
    if (o.layout && (o.headless || o.checkScenes)) {
        error = "--layout describes the window game's screen";
        return std::nullopt;
    }
    // With the check on --script above, this makes the two inseparable: past this point either
    // both are given or neither is.
    if (o.headless && !o.script) {
        error = "--headless needs --script FILE";
        return std::nullopt;
    }
    // An option that would be ignored is refused: the run would not be the one asked for.
    const auto refuse = [&](bool given, const char* what) {
        // Writes only into an empty `error`, so the caller has to pass in an empty string to get
        // this message. The || chain below stops at the first refusal, so one reason is reported
        // even when several apply.
        if (given && error.empty()) error = what;
        return given;
    };
    if (refuse(o.checkScenes && (o.script || o.headless),
               "--check-scenes checks the scene files only; run --headless --script separately") ||
        refuse(o.checkScenes &&
                   (o.level || o.scene || o.window || o.fullscreen || o.stateHash || o.safeArea),
               "--check-scenes takes only --scenes (and --data-dir)") ||
        refuse(o.headless && (o.scene || o.window || o.fullscreen),
               "--scene, --window and --fullscreen are for the window game, not --headless") ||
        refuse(o.level && o.scene, "--level and --scene each choose the first scene: give one"))
        return std::nullopt;
    return o;
}

}  // namespace nd
