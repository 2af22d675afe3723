#pragma once
// Something the window layer draws over the scene that is not part of any scene: the touch
// controls (under the game's own UI, so its panels cover them) and the advert (over all).
namespace nd {

class UiPainter;
class World;

class ScreenOverlay {
public:
    virtual ~ScreenOverlay() = default;
    virtual void draw(UiPainter& painter, const World& world) = 0;
};

}  // namespace nd
