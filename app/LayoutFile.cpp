/*
 * Turns the state of the world and window into lines of text, and puts that text on disk by way of
 * a temporary file. The UI is asked in its own pixels, y up, and each position passes through one
 * converter before it is printed. The order of the checks matters: a full-screen advert replaces
 * all the lines for buttons, strips and the view, while the player's line does not depend on it.
 * Writing is separate from describing and remembers the last text that reached the file.
 */
#include "app/LayoutFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiScrollStrip.h"
#include "platform/ui/UiSystem.h"

namespace nd {
namespace {

// UI pixels (origin bottom-left, y up) to the window's own (origin top-left, y down).
struct ToWindow {
    // Window pixels per drawable pixel: a 2560x1440 picture in a 1280x720 window gives 0.5.
    glm::vec2 scale{1, 1};
    float height = 0;

    // The lower bound of 1 avoids a division by zero while the drawable has no size.
    explicit ToWindow(const WindowView& v)
        : scale(glm::vec2(v.window) / glm::max(glm::vec2(v.drawable), glm::vec2(1))),
          height(float(v.drawable.y)) {}

    // "X Y" of the point, whole pixels.
    std::string point(glm::vec2 p) const {
        // Y is flipped in drawable pixels before scaling: with height 1440 and scale 0.5, y = 1080
        // becomes 180.
        return std::to_string(std::lround(p.x * scale.x)) + " " +
               std::to_string(std::lround((height - p.y) * scale.y));
    }
    // "CX CY W H" of the rectangle.
    std::string operator()(const UiRect& r) const {
        // Only the centre is flipped; width and height are lengths and just scale.
        return point(r.center()) + " " + std::to_string(std::lround(r.width * scale.x)) + " " +
               std::to_string(std::lround(r.height * scale.y));
    }
};

// Searches depth first, testing each child before what lies below it; `o` itself is not tested.
const GameObject* taggedBelow(const GameObject& o, const char* tag) {
    for (const GameObject* c : o.children()) {
        if (c->activeInHierarchy() && c->compareTag(tag)) return c;
        if (const GameObject* d = taggedBelow(*c, tag)) return d;
    }
    return nullptr;
}

// A point no UI element takes, nearest the middle of the right half (where looking lives).
std::optional<glm::vec2> freeViewPoint(const UiSystem& ui, glm::vec2 screen) {
    const glm::vec2 aim = screen * glm::vec2(0.75f, 0.5f);
    std::optional<glm::vec2> best;
    // Tries a 15 by 8 grid that stays off the screen's edges. The result is empty when the UI
    // takes every point.
    for (int i = 1; i < 16; ++i)
        for (int j = 1; j < 9; ++j) {
            const glm::vec2 p = screen * glm::vec2(i / 16.0f, j / 9.0f);
            if (ui.hitTest(p)) continue;
            if (!best || glm::distance(p, aim) < glm::distance(*best, aim)) best = p;
        }
    return best;
}

// -180 to 180, as a look reads.
float signedDegrees(float degrees) {
    // fmod keeps the sign of its input, hence the correction for negatives: 350 gives 170 - 180 =
    // -10, and -190 gives -10 + 360 - 180 = 170. Exactly 180 comes out as -180.
    const float d = std::fmod(degrees + 180.0f, 360.0f);
    return (d < 0 ? d + 360.0f : d) - 180.0f;
}

void describePlayer(const World& world, std::ostream& out) {
    const GameObject* player = world.findWithTag("Player");
    if (!player || !player->activeInHierarchy()) return;
    const Vec3 p = player->transform().position();
    const GameObject* eye = taggedBelow(*player, "MainCamera");
    // Without an active tagged camera below the player the pitch reads 0.
    const float pitch = eye ? eye->transform().localEulerAngles().x : 0;
    char text[160];
    std::snprintf(text, sizeof text, "player %.2f %.2f %.2f %.1f %.1f\n", p.x, p.y, p.z,
                  signedDegrees(player->transform().eulerAngles().y), signedDegrees(pitch));
    out << text;
}

}  // namespace

std::string describeLayout(const World& world, const WindowView& view) {
    std::ostringstream out;
    out << "scene " << view.scene << "\n"
        << "window " << view.window.x << " " << view.window.y << "\n"
        << "paused " << (view.paused ? 1 : 0) << "\n"
        << "pointer " << (view.pointerCaptured ? "captured" : "free") << "\n"
        << "timescale " << view.timeScale << "\n";
    const ToWindow place(view);
    const UiSystem* ui = UiSystem::currentOrNull();
    if (view.advertClose) {
        // The advert takes every touch: nothing under it can be pressed.
        out << "advert-close " << place(*view.advertClose) << "\n";
    } else if (ui) {
        for (const UiButton* b : world.findObjectsOfType<UiButton>()) {
            const GameObject& o = b->gameObject();
            // Asking the UI what lies at the centre leaves out a button that something else covers
            // there, since a click at the printed point would not reach it.
            if (!b->canPress() || ui->buttonAt(UiSystem::screenCenter(o)) != b) continue;
            out << "button " << o.path() << " " << place(UiSystem::screenRect(o)) << "\n";
        }
        for (const UiScrollStrip* s : world.findObjectsOfType<UiScrollStrip>()) {
            const GameObject& o = s->gameObject();
            out << "strip " << o.path() << " " << place(UiSystem::screenRect(o)) << "\n";
        }
        if (view.viewTakesClicks)
            if (const auto p = freeViewPoint(*ui, glm::vec2(view.drawable)))
                out << "view " << place.point(*p) << "\n";
    }
    describePlayer(world, out);
    return out.str();
}

bool LayoutFile::write(const std::string& text, std::string& error) {
    // The flag matters for a first text that is empty: it equals the initial `written_` but must
    // still create the file.
    if (wroteOnce_ && text == written_) return true;
    const std::filesystem::path target = path_;
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream f(temporary, std::ios::binary | std::ios::trunc);
        f << text;
        // Flushing here brings write errors out before the old file is replaced. The enclosing
        // block then closes the stream ahead of the rename.
        if (!f.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        // The message is built first because the removal below overwrites `ec`.
        error = "cannot replace " + target.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // Remembered only after the rename succeeds, so a failed write is tried again on the next call
    // even with the same text.
    written_ = text;
    wroteOnce_ = true;
    return true;
}

}  // namespace nd
