#pragma once
// Draws the UI of a world: canvases in sortOrder (then creation order), inside a canvas parents
// before children and earlier siblings first, the same order UiSystem hits touches in. Images
// show their sprite's picture or a tinted rectangle, labels their text; a scroll strip shows
// its content only inside its window.
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace nd {

class GameObject;
class SpriteLibrary;
class UiPainter;
class World;

class UiRenderer {
public:
    UiRenderer(UiPainter& painter, SpriteLibrary& sprites) : painter_(painter), sprites_(sprites) {}

    void draw(const World& world);

private:
    void drawTree(const GameObject& object, const UiPlace& at);
    void drawOwn(const GameObject& object, const UiRect& rect, float scale);

    UiPainter& painter_;
    SpriteLibrary& sprites_;
};

}  // namespace nd
