#include "app/WindowGame.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include <SDL2/SDL.h>

#include "app/PlayRecorder.h"
#include "platform/audio/GameAudio.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/AppEvents.h"
#include "platform/services/PointerLock.h"
#include "platform/services/Quit.h"
#include "platform/ui/UiInputField.h"
#include "platform/ui/UiSystem.h"
#include "render/Renderer.h"
#include "render/ScreenShape.h"
#include "render/Screenshot.h"

namespace nd {

WindowGame::WindowGame(Engine& engine) : engine_(engine) {}

std::unique_ptr<WindowGame> WindowGame::open(Engine& engine, const WindowSettings& settings,
                                             std::string& error) {
    // One path for touch and mouse: a mouse click arrives as a finger too.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    // A phone keeps the game sideways, either way round.
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
    std::unique_ptr<WindowGame> g(new WindowGame(engine));
    g->window_ = GlWindow::open(settings, error);
    if (!g->window_) return nullptr;
    g->renderer_ = Renderer::create(g->window_->gl(), error);
    if (!g->renderer_) return nullptr;
    g->renderer_->addOverlay(&g->touch_, Renderer::Layer::UnderUi);
    g->renderer_->addOverlay(&g->ads_, Renderer::Layer::OverUi);
    g->renderer_->addOverlay(&g->keyHints_, Renderer::Layer::OverUi);
    g->renderer_->addOverlay(&g->frameRate_, Renderer::Layer::OverUi);
    g->renderer_->addOverlay(&g->unsaved_, Renderer::Layer::OverUi);
    g->sound_ = std::make_unique<GameAudio>(GameAudio::Output::Device);  // silent without one
    engine.addSystem(&g->sound_->system());
    setPointerLockHandler([](bool locked) {
        SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    });
    g->relayout();
    return g;
}

// The order matters: the engine drops the sound's system before the sound is destroyed, and the
// renderer goes before the window whose GL context it draws with.
WindowGame::~WindowGame() {
    setPointerLockHandler({});
    notePointerLockState(false);
    if (sound_) engine_.removeSystem(&sound_->system());
    sound_.reset();
    renderer_.reset();
    window_.reset();
}

bool WindowGame::hasSound() const { return sound_ && sound_->hasDevice(); }

bool WindowGame::step(float seconds) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handle(e);
    if (lookSettling_ > 0) --lookSettling_;
    relayout();
    frameRate_.frame(seconds);
    unsaved_.frame(seconds);
    // An advert, or a panel that takes the screen (pause, win, loss), is answered with a tap:
    // the mouse must be a pointer again to reach its buttons. (The game's own panels that wait
    // for an answer let it go themselves when they open.)
    if (pointerLocked() && (AdOverlayView::showing() ||
                            (!touch_.shown(engine_.world()) && touch_.screenTaken())))
        releasePointerLock();
    freePointerForFields();
    if (!paused_) {
        if (recorder_) recorder_->frame(seconds, size_);
        input_.writeAxes(engine_.world());
        engine_.frame(seconds);
    }
    // The capture given back by the game (the last panel closed): the cursor's jump to the
    // window's centre that comes with it is not a look either.
    if (pointerLocked() && !wasLocked_) lookSettling_ = std::max(lookSettling_, 2);
    wasLocked_ = pointerLocked();
    window_->makeCurrent();
    renderer_->render(engine_.world(), size_.x, size_.y);
    window_->swap();
    writeLayout();
    return !closed_ && !quitRequested();
}

void WindowGame::freePointerForFields() {
    bool fieldShown = false;
    for (const UiInputField* f : engine_.world().findObjectsOfType<UiInputField>())
        fieldShown = fieldShown || (f->isActiveAndEnabled() && f->canEdit());
    if (fieldShown) {
        if (!pointerLocked()) return;
        releasePointerLock();
        relockAfterField_ = true;
        return;
    }
    if (!relockAfterField_) return;
    relockAfterField_ = false;
    if (!paused_ && !AdOverlayView::showing() && touch_.shown(engine_.world())) lockPointer();
}

WindowView WindowGame::view() const {
    WindowView v;
    v.scene = engine_.scenes().activeScene();
    SDL_GetWindowSize(window_->sdl(), &v.window.x, &v.window.y);
    v.drawable = size_;
    v.paused = paused_;
    v.pointerCaptured = pointerLocked();
    v.timeScale = engine_.time().timeScale;
    if (AdOverlayView::showing()) v.advertClose = ads_.closeControl();
    v.viewTakesClicks = !v.advertClose && !paused_ && touch_.shown(engine_.world());
    return v;
}

void WindowGame::writeLayout() {
    if (!layout_) return;
    std::string error;
    if (layout_->write(describeLayout(engine_.world(), view()), error)) return;
    // Said once: a test reading the file sees it stop changing and fails on its own terms.
    Log::get().error("the layout file is no longer written: " + error);
    layout_.reset();
}

void WindowGame::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: closed_ = true; return;
    case SDL_WINDOWEVENT: windowEvent(e); return;
    // A phone: the home screen, a call, the app switcher; and the system ending the app.
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: setPaused(true, upright_); return;
    case SDL_APP_DIDENTERFOREGROUND: setPaused(false, upright_); return;
    case SDL_APP_TERMINATING: tellApp(AppEvent::Background); return;
    case SDL_AUDIODEVICEREMOVED:
        if (!e.adevice.iscapture && sound_) sound_->outputRemoved(e.adevice.which);
        return;
    case SDL_AUDIODEVICEADDED:
        if (!e.adevice.iscapture && sound_) sound_->outputAdded();
        return;
    case SDL_KEYDOWN:
        // The platform's back: Escape on a desktop (which also lets the mouse go), the back key
        // where SDL reports one.
        if ((e.key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
             e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) &&
            !e.key.repeat && !paused_)
            tellApp(AppEvent::Back);
        if (e.key.keysym.scancode == SDL_SCANCODE_F11 && !e.key.repeat) {
            toggleFullscreen();
            return;
        }
        if (e.key.keysym.scancode == SDL_SCANCODE_F3 && !e.key.repeat) {
            frameRate_.toggle();
            return;
        }
        if (e.key.keysym.scancode == SDL_SCANCODE_F12 && !e.key.repeat) {
            std::string error;
            if (const auto path = takeScreenshot(error))
                std::cout << "screenshot saved to " << *path << std::endl;
            else
                Log::get().error("screenshot not saved: " + error);
            return;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (capturePointer(e)) return;
        break;
    case SDL_MOUSEMOTION:
        // The jump of the cursor to the window's centre as the capture begins is not a look.
        if (lookSettling_ > 0) return;
        break;
    default: break;
    }
    if (paused_) return;
    if (recorder_) recorder_->event(e);
    input_.handle(e, engine_.world());
}

// A click into the game's view (not on its UI or an advert) captures the mouse for looking
// around; Escape lets it go again.
bool WindowGame::capturePointer(const SDL_Event& e) {
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
    if (pointerLocked() || paused_ || AdOverlayView::showing()) return false;
    if (!touch_.shown(engine_.world())) return false;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_->sdl(), &w, &h);
    const glm::vec2 p{float(e.button.x) / float(std::max(w, 1)) * float(size_.x),
                      (1 - float(e.button.y) / float(std::max(h, 1))) * float(size_.y)};
    const UiSystem* ui = UiSystem::currentOrNull();
    if (ui && ui->hitTest(p)) return false;
    lockPointer();
    // The rest of this frame's events and the next frame's: the click itself turns nothing.
    lookSettling_ = 2;
    wasLocked_ = true;
    input_.releaseMouseFinger();
    if (recorder_) recorder_->releaseMouseFinger();
    return true;
}

void WindowGame::windowEvent(const SDL_Event& e) {
    switch (e.window.event) {
    // A browser's tab put behind another one is hidden (its page stops drawing) without
    // always losing the focus first.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: setPaused(true, upright_); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED: setPaused(false, upright_); break;
    case SDL_WINDOWEVENT_CLOSE: closed_ = true; break;
    default: break;
    }
}

void WindowGame::setPaused(bool away, bool upright) {
    away_ = away;
    upright_ = upright;
    const bool paused = away || upright;
    if (paused == paused_) return;
    // Told while the game still runs: the level pauses and the store is committed before the
    // frames stop.
    tellApp(paused ? AppEvent::Background : AppEvent::Foreground);
    paused_ = paused;
    if (paused) {
        input_.releaseAll();
        if (recorder_) recorder_->releaseAll();
        if (pointerLocked()) releasePointerLock();
    }
    if (sound_) sound_->setDevicePaused(paused);
}

void WindowGame::setRecorder(PlayRecorder* recorder) {
    recorder_ = recorder;
    // The recorder is not owned. It gets the current size at once, as relayout does not report
    // sizes to it.
    if (recorder_) recorder_->noteScreen(size_);
}

void WindowGame::toggleFullscreen() {
    SDL_Window* w = window_->sdl();
    const bool full = (SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(w, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void WindowGame::relayout() {
    glm::ivec2 s{0, 0};
    window_->drawableSize(s.x, s.y);
    if (s == size_ || s.x <= 0 || s.y <= 0) return;
    size_ = s;
    // Held upright the game waits behind the card that asks to turn the phone.
    setPaused(away_, isPortrait(s.x, s.y));
    const glm::vec2 f(s);
    UiSystem::setScreenSize(f.x, f.y);
    touch_.layout(f);
    ads_.layout(f);
    frameRate_.layout(f);
    keyHints_.layout(f.y);
    unsaved_.layout(f);
    input_.setScreen(f);
}

std::vector<std::uint8_t> WindowGame::capture() {
    // What the last swap showed is gone from the back buffer: draw the same state again.
    window_->makeCurrent();
    renderer_->render(engine_.world(), size_.x, size_.y);
    return readPixels(window_->gl(), size_.x, size_.y);
}

bool WindowGame::saveScreenshot(const std::string& path, std::string& error) {
    return writePng(path, size_.x, size_.y, capture(), error);
}

std::optional<std::string> WindowGame::takeScreenshot(std::string& error) {
    const std::filesystem::path folder = screenshotFolder_;
    // Takes the lowest free number: with 1 and 3 present, the next file is 2.
    for (int n = 1; n < 100000; ++n) {
        const std::filesystem::path file = folder / ("screenshot-" + std::to_string(n) + ".png");
        std::error_code ec;
        // symlink_status looks at the link itself, so a name held by a dangling link counts as
        // taken too.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec))) continue;
        if (!saveScreenshot(file.string(), error)) return std::nullopt;
        return file.string();
    }
    error = "no free screenshot name in " + folder.string();
    return std::nullopt;
}

}  // namespace nd
