#pragma once
// The UI's engine service: the screen size, where each UI object lands on the screen, and what
// a touch hits. Hit testing follows draw order: canvases by sortOrder (then creation order),
// inside a canvas parents before children and earlier siblings before later ones, so the
// topmost element is the last one drawn. Only shown graphics that are raycast targets take a
// touch; an element inside a scroll strip takes it only inside the strip's window.
#include <cstdint>
#include <map>

#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/core/System.h"
#include "platform/ui/UiRect.h"

namespace nd {

class Component;
class GameObject;
class World;
class UiButton;
class UiCanvas;
class UiInputField;

// The edges of the screen that controls keep clear of (a notch, rounded corners), in pixels.
struct ScreenInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool operator==(const ScreenInsets&) const = default;
};

// Where a UI object lands: its own pixel rectangle, the part of it its children are laid out
// in, and pixels per reference unit.
struct UiPlace {
    UiRect rect;
    UiRect inner;
    float scale = 1;
};

class UiSystem : public System {
public:
    explicit UiSystem(World& world);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The UI system of this process (the latest one made that still exists).
    static UiSystem& current();
    static UiSystem* currentOrNull();

    // Screen size in pixels, shared by every canvas; sizes that are not positive (a minimised
    // window) are ignored. 1280x720 until set.
    static void setScreenSize(float width, float height);
    static glm::vec2 screenSize();
    // The safe area: the screen less its insets (none until set). Insets that would leave less
    // than half the screen are ignored.
    static void setSafeArea(ScreenInsets insets);
    static ScreenInsets safeArea();
    static UiRect safeRect();

    // The layout rule, in one place for the renderer, the hit test and screenRect. A canvas
    // covers the screen and lays its tree out in the safe area. Along each axis an object that
    // spans its parent exactly (anchors 0 and 1, no offset, no size added) takes the parent's
    // whole span and passes the parent's safe span on to its children; anything else is placed
    // in the parent's safe span. So a dim behind a panel covers the screen edge to edge while
    // the buttons on it, and the panels, stay clear of the notch.
    static UiPlace canvasPlace(const UiCanvas& canvas);
    static UiPlace place(const GameObject& object, const UiPlace& parent);

    // An object's pixel rectangle: a canvas covers the screen, a RectTransform is placed in its
    // parent's rectangle, an object without one covers its parent's. Outside any canvas the
    // screen is the root at scale 1.
    static UiRect screenRect(const GameObject& object);
    static glm::vec2 screenCenter(const GameObject& object);
    // Pixels per reference unit of the canvas the object belongs to (1 outside any).
    static float scaleOf(const GameObject& object);

    // The topmost element a touch at `screenPoint` lands on, or nullptr.
    GameObject* hitTest(glm::vec2 screenPoint) const;
    // The button the topmost element belongs to (the element itself or an ancestor within its
    // canvas), whether interactable or not; nullptr when none or something else is on top.
    UiButton* buttonAt(glm::vec2 screenPoint) const;

    // A finger lands: holds the button under it (UiButton::isHeld, onDown) or focuses the
    // input field under it; landing anywhere else ends the edit of the focused field. True
    // when a button was taken or a field focused. A finger id already down lifts first.
    bool fingerDown(std::int64_t finger, glm::vec2 screenPoint);
    // The finger lifts: its button lets go and, still shown and interactable, is pressed.
    void fingerUp(std::int64_t finger);
    // The finger became a drag or was taken away: its button lets go without a press.
    void fingerCancel(std::int64_t finger);
    // A finger tap: a landing and a lift at once (presses the button under it, or focuses the
    // field under it). True when a button was pressed or a field focused.
    bool tap(glm::vec2 screenPoint);
    // A finger drag starting at `screenPoint`: scrolls the strip under it. True when one moved.
    bool drag(glm::vec2 screenPoint, glm::vec2 pixels);
    // Keyboard input goes to the focused field; false when there is none or it refused.
    bool typeCharacter(char c);

    UiInputField* focused() const { return focused_.tryGet(); }
    // Gives focus to `field` (nullptr: to none), ending the edit of the field that had it.
    void setFocus(UiInputField* field);
    // Forgets the focus without ending the edit (the field is being hidden).
    void dropFocus();

    void sceneUnloading() override;

private:
    // The nearest enabled button or input field at or above the topmost element, within its
    // canvas.
    Component* touchOwnerAt(glm::vec2 screenPoint) const;
    void lift(std::int64_t finger, bool click);

    World& world_;
    UiSystem* previous_ = nullptr;
    Ref<UiInputField> focused_;
    std::map<std::int64_t, Ref<UiButton>> held_;  // finger -> the button it holds
};

}  // namespace nd
