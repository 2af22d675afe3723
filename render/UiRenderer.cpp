/*
 * Walks the UI trees of a world and hands each visible element to the painter. draw() picks and
 * sorts the outermost canvases, and drawTree() goes down each one, passing every child the place
 * worked out from its parent's. Later drawing covers earlier, so the order of the walk is the
 * stacking order.
 */
#include "render/UiRenderer.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiCanvas.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiScrollStrip.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiText.h"
#include "render/SpriteLibrary.h"
#include "render/UiPainter.h"

namespace nd {
namespace {

bool insideCanvas(const GameObject& object) {
    // Starts at the parent, so a canvas does not count as being inside itself.
    for (const GameObject* o = object.parent(); o; o = o->parent())
        if (o->getComponent<UiCanvas>()) return true;
    return false;
}

}  // namespace

void UiRenderer::draw(const World& world) {
    std::vector<UiCanvas*> canvases;
    // A nested canvas is reached through its outer one; listing it here too would draw it twice.
    for (UiCanvas* c : world.findObjectsOfType<UiCanvas>())
        if (c->enabled() && !insideCanvas(c->gameObject())) canvases.push_back(c);
    // A stable sort keeps canvases of equal sortOrder in the order they were found.
    std::stable_sort(canvases.begin(), canvases.end(), [](const UiCanvas* a, const UiCanvas* b) {
        return a->sortOrder < b->sortOrder;
    });
    for (const UiCanvas* canvas : canvases)
        drawTree(canvas->gameObject(), UiSystem::canvasPlace(*canvas));
}

void UiRenderer::drawTree(const GameObject& object, const UiPlace& at) {
    drawOwn(object, at.rect, at.scale);
    const UiScrollStrip* strip = object.getComponent<UiScrollStrip>();
    const bool clips = strip && strip->isActiveAndEnabled();
    // Pushed after drawOwn, so the strip clips its children but not its own picture. The same flag
    // guards the pop, keeping the two paired.
    if (clips) painter_.pushClip(at.rect);
    for (const GameObject* child : object.children()) {
        if (!child->activeInHierarchy()) continue;
        if (const UiCanvas* canvas = child->getComponent<UiCanvas>(); canvas && !canvas->enabled())
            continue;
        drawTree(*child, UiSystem::place(*child, at));
    }
    if (clips) painter_.popClip();
}

void UiRenderer::drawOwn(const GameObject& object, const UiRect& rect, float scale) {
    for (const auto& c : object.components()) {
        if (!c->enabled()) continue;
        if (const auto* image = dynamic_cast<const UiImage*>(c.get())) {
            if (const Texture* picture = sprites_.find(image->sprite))
                painter_.image(rect, *picture, image->colour);
            else
                painter_.rect(rect, image->colour);
        } else if (const auto* label = dynamic_cast<const UiText*>(c.get())) {
            // Text grows with its canvas: size 20 at scale 1.5 is drawn 30 pixels high.
            painter_.text(rect, label->text, float(label->fontSize) * scale, label->alignment,
                          label->colour);
        }
    }
}

}  // namespace nd
