/*
 * Averages the frame rate over stretches of at least half a second and paints the latest figure,
 * scaled to the screen height last given to layout().
 */
#include "app/FrameRateOverlay.h"

#include <cmath>

#include "render/UiPainter.h"

namespace nd {

void FrameRateOverlay::frame(float seconds) {
    // Written this way round, the test drops NaN as well as zero and negative times.
    if (!(seconds > 0)) return;
    ++frames_;
    seconds_ += seconds;
    if (seconds_ < 0.5f) return;
    text_ = std::to_string(int(std::lround(frames_ / seconds_))) + " fps";
    frames_ = 0;
    seconds_ = 0;
}

void FrameRateOverlay::draw(UiPainter& painter, const World&) {
    if (!shown_) return;
    const float scale = screen_.y / 720.0f;
    const UiRect box{12 * scale, screen_.y - 52 * scale, 150 * scale, 40 * scale};
    painter.rect(box, {0, 0, 0, 0.55f});
    painter.text(box, text_, 26 * scale, TextAlignment::MiddleCenter, {1, 1, 1, 1});
}

}  // namespace nd
