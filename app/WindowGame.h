#pragma once
// The game in a window: the GL window and renderer, the touch controls and the advert drawn
// over the scene, the window's events turned into the game's input, and the sound device
// (silent when none opens). One step() is one pass of the main loop; runWindowed paces it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "app/FrameRateOverlay.h"
#include "app/KeyHints.h"
#include "app/LayoutFile.h"
#include "app/UnsavedNotice.h"
#include "render/AdOverlayView.h"
#include "render/GlWindow.h"
#include "render/InputMapper.h"
#include "render/TouchOverlay.h"

union SDL_Event;

namespace nd {

class Engine;
class GameAudio;
class PlayRecorder;
class Renderer;

class WindowGame {
public:
    // nullptr with `error` set when there is no display or no usable GL context.
    static std::unique_ptr<WindowGame> open(Engine& engine, const WindowSettings& settings,
                                            std::string& error);
    ~WindowGame();
    WindowGame(const WindowGame&) = delete;
    WindowGame& operator=(const WindowGame&) = delete;

    // The window's events, then (unless paused) one engine frame of `seconds` with its fixed
    // physics steps underneath, then the picture. False once the window was closed or the game
    // asked to quit.
    bool step(float seconds);
    void handle(const SDL_Event& event);

    // Paused while the window has lost the focus or is minimised, or while the screen is held
    // upright (a card asks to turn it): no frames, no sound.
    bool paused() const { return paused_; }
    bool hasSound() const;
    void toggleFullscreen();

    GlWindow& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    const AdOverlayView& ads() const { return ads_; }
    TouchOverlay& touch() { return touch_; }
    glm::ivec2 size() const { return size_; }
    // The picture of the present state (RGBA, top row first), and the same as PNG.
    std::vector<std::uint8_t> capture();
    bool saveScreenshot(const std::string& path, std::string& error);
    // From now on what reaches the game's input, and every frame's time step, go to `recorder`
    // (nullptr stops).
    void setRecorder(PlayRecorder* recorder);

    // After every frame, what the window shows where goes to this file (LayoutFile).
    void setLayoutFile(const std::string& path) { layout_.emplace(path); }
    WindowView view() const;

    // F12: the picture as the next free `screenshot-N.png` in this folder (the data folder).
    void setScreenshotFolder(std::string folder) { screenshotFolder_ = std::move(folder); }
    // Writes it and returns its path, or nothing with `error` set.
    std::optional<std::string> takeScreenshot(std::string& error);
    // F3: the frame-rate read-out.
    FrameRateOverlay& frameRate() { return frameRate_; }
    // The strip that tells the player once when progress stops reaching the disk.
    const UnsavedNotice& unsavedNotice() const { return unsaved_; }

private:
    explicit WindowGame(Engine& engine);
    void windowEvent(const SDL_Event& event);
    // True when the click captured the mouse (and is not also a shot).
    bool capturePointer(const SDL_Event& event);
    // Pauses while any reason holds, and goes on once none does.
    void setPaused(bool away, bool upright);
    void relayout();
    void writeLayout();
    // A shown text field needs the pointer: the capture is let go while it shows, and comes
    // back once it has gone if it was on.
    void freePointerForFields();

    Engine& engine_;
    std::unique_ptr<GlWindow> window_;
    std::unique_ptr<Renderer> renderer_;
    TouchOverlay touch_;
    AdOverlayView ads_;
    InputMapper input_{touch_, ads_};
    std::unique_ptr<GameAudio> sound_;
    glm::ivec2 size_{0, 0};
    bool paused_ = false;
    bool away_ = false;      // in the background: focus lost, minimised, another app in front
    bool upright_ = false;   // the drawable is taller than wide
    int lookSettling_ = 0;  // frames' worth of event batches whose mouse motion is ignored
    bool wasLocked_ = false;       // the capture as the last frame left it
    bool relockAfterField_ = false;  // a text field took the captured pointer
    bool closed_ = false;
    FrameRateOverlay frameRate_;
    KeyHints keyHints_;
    UnsavedNotice unsaved_;
    std::string screenshotFolder_ = ".";
    PlayRecorder* recorder_ = nullptr;
    std::optional<LayoutFile> layout_;
};

}  // namespace nd
