/*
 * Composes a frame back to front: the 3D scene, the overlays under the UI, the UI itself, the
 * shaded screen insets, then the overlays above. All the 2D layers share one painter, between a
 * single begin and end. A portrait window gets only a black screen with the turn-the-phone
 * drawing.
 */
#include "render/Renderer.h"

#include <algorithm>

#include "render/ScreenOverlay.h"
#include "render/ScreenShape.h"
#include "render/Screenshot.h"

namespace nd {

Renderer::Renderer(const GlFunctions& gl)
    : gl_(gl), scene_(gl), painter_(gl), sprites_(gl), ui_(painter_, sprites_) {}

std::unique_ptr<Renderer> Renderer::create(const GlFunctions& gl, std::string& error) {
    std::unique_ptr<Renderer> r(new Renderer(gl));
    // Stops at the first part that fails, leaving its message in `error`; the half-built renderer
    // is destroyed on return.
    if (!r->scene_.init(error) || !r->painter_.init(error)) return nullptr;
    return r;
}

// Stores the bare pointer without owning it, so an overlay must be removed before it is destroyed.
// Within a layer, later additions draw on top.
void Renderer::addOverlay(ScreenOverlay* overlay, Layer layer) {
    (layer == Layer::UnderUi ? under_ : over_).push_back(overlay);
}

void Renderer::removeOverlay(ScreenOverlay* overlay) {
    std::erase(under_, overlay);
    std::erase(over_, overlay);
}

void Renderer::render(const World& world, int width, int height) {
    if (isPortrait(width, height)) {
        gl_.Viewport(0, 0, width, height);
        gl_.ClearColor(0, 0, 0, 1);
        gl_.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        painter_.begin(width, height);
        drawTurnThePhone(painter_, width, height);
        painter_.end();
        return;
    }
    scene_.draw(world, width, height);
    painter_.begin(width, height);
    for (ScreenOverlay* o : under_) o->draw(painter_, world);
    ui_.draw(world);
    shadeInsets(painter_, width, height, UiSystem::safeArea());
    for (ScreenOverlay* o : over_) o->draw(painter_, world);
    painter_.end();
}

bool Renderer::saveScreenshot(const std::string& path, int width, int height,
                              std::string& error) const {
    return writeScreenshot(gl_, path, width, height, error);
}

}  // namespace nd
