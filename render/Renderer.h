#pragma once
// Draws one frame of a world into the current GL context: the 3D scene from the active camera,
// the overlays under the UI, the UI, the overlays over it; and reads a frame back as a PNG.
#include <memory>
#include <string>
#include <vector>

#include "render/GlFunctions.h"
#include "render/SceneRenderer.h"
#include "render/SpriteLibrary.h"
#include "render/UiPainter.h"
#include "render/UiRenderer.h"

namespace nd {

class ScreenOverlay;
class World;

class Renderer {
public:
    enum class Layer { UnderUi, OverUi };

    // nullptr with `error` set when a shader does not build.
    static std::unique_ptr<Renderer> create(const GlFunctions& gl, std::string& error);

    void setSpriteDirectory(std::string directory) { sprites_.setDirectory(std::move(directory)); }
    void addOverlay(ScreenOverlay* overlay, Layer layer);
    void removeOverlay(ScreenOverlay* overlay);

    void render(const World& world, int width, int height);
    // The frame last rendered, as PNG; false with `error` set when the file cannot be written.
    bool saveScreenshot(const std::string& path, int width, int height, std::string& error) const;

    const SceneStats& sceneStats() const { return scene_.stats(); }
    UiPainter& painter() { return painter_; }

private:
    explicit Renderer(const GlFunctions& gl);

    const GlFunctions& gl_;
    SceneRenderer scene_;
    UiPainter painter_;
    SpriteLibrary sprites_;
    UiRenderer ui_;
    std::vector<ScreenOverlay*> under_, over_;
};

}  // namespace nd
