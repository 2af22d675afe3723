/*
 * Script commands that act on the game's UI much as a player would. Each handler checks its words
 * first and answers malformed for a badly written line, then looks up the object and answers
 * failed when the game's state turns the action down. tap, hold and paste pass through
 * touchTarget, which gives the control and the screen point to act on; type and swipe resolve the
 * object themselves. Handlers that need time to pass run frames through the Driver, so game code
 * can change or remove objects between two steps.
 */
#include "platform/automation/UiCommands.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "platform/automation/Driver.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSystem.h"

namespace nd {

namespace {

// The button or field at PATH, shown and on top where a finger would land; else why not.
struct Target {
    GameObject* object = nullptr;
    UiButton* button = nullptr;
    UiInputField* field = nullptr;
    glm::vec2 at{0, 0};
};

// The caller passes error in empty: the checks below report only by filling it, and text left from
// before would turn a good target into a failure. On success at least one of button and field is
// set, and both are when the object carries both.
std::optional<Target> touchTarget(const std::string& path, Driver& d, std::string& error) {
    Target t;
    t.object = d.resolve(path, error);
    if (!t.object) return std::nullopt;
    UiSystem* ui = UiSystem::currentOrNull();
    if (!ui) {
        error = "there is no UI";
        return std::nullopt;
    }
    t.button = t.object->getComponent<UiButton>();
    t.field = t.object->getComponent<UiInputField>();
    if (!t.button && !t.field) error = path + " is not a button";
    else if (!t.object->activeInHierarchy()) error = path + " is not shown";
    else if (t.button && !t.button->canPress()) error = path + " is not interactable";
    if (!error.empty()) return std::nullopt;
    t.at = UiSystem::screenCenter(*t.object);
    // The object can be pressed and still lie under something else, so the point is tested too,
    // and the error names what is on top. A field without a button skips this test; paste finds
    // out from the focus after its tap.
    if (t.button && ui->buttonAt(t.at) != t.button) {
        GameObject* top = ui->hitTest(t.at);
        error = path + " is covered by " + (top ? top->path() : std::string("nothing it can take"));
        return std::nullopt;
    }
    return t;
}

CommandResult tap(const ScriptLine& l, Driver& d) {
    if (l.words.size() != 2) return CommandResult::malformed("usage: tap PATH");
    std::string error;
    const std::optional<Target> t = touchTarget(l.words[1], d, error);
    if (!t) return CommandResult::failed(error);
    UiSystem::current().tap(t->at);
    return CommandResult::ok();
}

// hold PATH SECONDS: a finger lands on the control and lifts after SECONDS of frames, while
// the commands that follow run; the lift presses the button, as a real one would.
CommandResult hold(const ScriptLine& l, Driver& d) {
    std::optional<int> frames;
    if (l.words.size() == 3) {
        double seconds = 0;
        const std::string& w = l.words[2];
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), seconds);
        // The whole word has to be a number: 1.5 passes, while 2s stops at the s and leaves frames
        // empty. A wrong word count ends the same way, so one usage reply serves both.
        if (ec == std::errc() && p == w.data() + w.size()) frames = Driver::framesFor(seconds);
    }
    if (!frames) return CommandResult::malformed("usage: hold PATH SECONDS: " + Driver::rangeText());
    std::string error;
    const std::optional<Target> t = touchTarget(l.words[1], d, error);
    if (!t) return CommandResult::failed(error);
    if (!t->button) return CommandResult::failed(l.words[1] + " is not a button");
    // The counter lives across calls, so holds that overlap get different finger numbers. A number
    // is used up even if the finger is then refused.
    static std::int64_t nextFinger = 1000;
    const std::int64_t finger = nextFinger++;
    UiSystem& ui = UiSystem::current();
    if (!ui.fingerDown(finger, t->at)) return CommandResult::failed(l.words[1] + " did not take the finger");
    // A hold that comes to 0 frames still lasts 1, so the press and the lift never share a frame
    // count of nothing. The callback runs later, when the UI may be gone, so it keeps only the
    // finger number and asks for the UI again.
    d.holdFor(l.words[1], std::max(1, *frames), [finger](bool finished) {
        UiSystem* now = UiSystem::currentOrNull();
        if (!now) return;
        // A hold that ran its full time lifts the finger; one cut short cancels it instead.
        finished ? now->fingerUp(finger) : now->fingerCancel(finger);
    });
    return CommandResult::ok();
}

CommandResult type(const ScriptLine& l, Driver& d) {
    if (l.words.size() < 3) return CommandResult::malformed("usage: type PATH TEXT");
    std::string error;
    GameObject* o = d.resolve(l.words[1], error);
    if (!o) return CommandResult::failed(error);
    auto* field = o->getComponent<UiInputField>();
    if (!field) return CommandResult::failed(l.words[1] + " is not an input field");
    if (!field->canEdit()) return CommandResult::failed(l.words[1] + " cannot be edited");
    const std::string text = l.rest(2);
    // Each letter is followed by a frame of game code that may remove or lock the field, so the
    // field is read through a handle and checked again before every letter. Typing abc takes three
    // frames.
    Ref<UiInputField> ref(field);
    for (char c : text) {
        UiInputField* f = ref.tryGet();
        if (!f || !f->canEdit())
            return CommandResult::failed(l.words[1] + " went away while typing");
        // Focus can be lost during the frame between letters, so it is taken back here when
        // needed.
        if (!f->isFocused()) f->focus();
        f->typeCharacter(c);
        d.frames(1);
    }
    return CommandResult::ok();
}

// paste PATH TEXT: the field takes focus as a tap gives it and the whole text arrives at once.
CommandResult paste(const ScriptLine& l, Driver& d) {
    if (l.words.size() < 3) return CommandResult::malformed("usage: paste PATH TEXT");
    std::string error;
    const std::optional<Target> t = touchTarget(l.words[1], d, error);
    if (!t) return CommandResult::failed(error);
    if (!t->field) return CommandResult::failed(l.words[1] + " is not an input field");
    if (!t->field->canEdit()) return CommandResult::failed(l.words[1] + " cannot be edited");
    UiSystem& ui = UiSystem::current();
    ui.tap(t->at);
    // The tap goes to whatever is on top at that point. If the field did not get the focus,
    // something else took the tap, and nothing is pasted.
    if (ui.focused() != t->field) {
        GameObject* top = ui.hitTest(t->at);
        return CommandResult::failed(l.words[1] + " is covered by " +
                                     (top ? top->path() : std::string("nothing it can take")));
    }
    t->field->paste(l.rest(2));
    d.frames(1);
    return CommandResult::ok();
}

// swipe PATH DX DY: a finger lands on the centre of a shown PATH and drags by DX, DY pixels
// (x right, y up) over a quarter of a second, scrolling the strip it landed in; it lifts
// without pressing anything. Fails when nothing scrolled.
CommandResult swipe(const ScriptLine& l, Driver& d) {
    float dx = 0, dy = 0;
    const auto number = [](const std::string& w, float& out) {
        const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
        // from_chars also reads inf and nan; the range test turns both down, since a comparison
        // with nan is false.
        return ec == std::errc() && p == w.data() + w.size() && std::abs(out) <= 100000;
    };
    if (l.words.size() != 4 || !number(l.words[2], dx) || !number(l.words[3], dy))
        return CommandResult::malformed("usage: swipe PATH DX DY (pixels)");
    std::string error;
    GameObject* o = d.resolve(l.words[1], error);
    if (!o) return CommandResult::failed(error);
    if (!o->activeInHierarchy()) return CommandResult::failed(l.words[1] + " is not shown");
    UiSystem* ui = UiSystem::currentOrNull();
    if (!ui) return CommandResult::failed("there is no UI");
    constexpr int kSteps = 15;
    const glm::vec2 at = UiSystem::screenCenter(*o);
    // The drag is spread over 15 frames: swipe PATH 0 300 moves 20 pixels up in each.
    const glm::vec2 step = glm::vec2(dx, dy) / float(kSteps);
    bool moved = false;
    for (int i = 0; i < kSteps; ++i) {
        // drag has to stand left of the ||. The other way round, the first step that scrolled
        // would keep all later drags from being called.
        moved = ui->drag(at, step) || moved;
        d.frames(1);
    }
    if (!moved) return CommandResult::failed(l.words[1] + " has no strip under it that could scroll");
    return CommandResult::ok();
}

}  // namespace

// The name is also the first word of the script line, which is why the handlers read their
// arguments from words[1] on.
void addUiCommands(Driver& driver) {
    driver.addCommand("tap", tap);
    driver.addCommand("type", type);
    driver.addCommand("hold", hold);
    driver.addCommand("paste", paste);
    driver.addCommand("swipe", swipe);
}

}  // namespace nd
