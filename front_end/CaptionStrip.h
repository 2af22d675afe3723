#pragma once
// The line near the bottom of a screen that says in words what a sound tells: the captions of
// cutscene sounds and of the moments that carry meaning (`Caption` shows them). One per screen,
// from the `Captions` prefab. Captions are on unless the player switched them off in the
// settings ("captions" = 0); then nothing shows, and switching them off hides what shows.
#include <string>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class UiText;

class CaptionStrip : public Component {
public:
    static inline Ref<CaptionStrip> instance = instanceRef<CaptionStrip>("CaptionStrip.instance");

    Ref<GameObject> strip;  // shown while a caption is up
    Ref<UiText> line;

    void awake() override;
    void start() override;
    void update() override;

    // Whether the player wants captions (the stored setting).
    static bool wanted();
    // `text` for `seconds` of game time, in place of whatever shows; `owner` may take it back
    // early. Nothing while captions are switched off.
    void show(const std::string& text, float seconds, Component& owner);
    // Hides the caption if `owner` put up the one that shows.
    void takeBack(const Component& owner);
    void hide();

private:
    Ref<Component> owner_;
    double until_ = 0;
};

}  // namespace nd
