#include "app/UnsavedNotice.h"

#include <algorithm>

#include "platform/services/StoredSettings.h"
#include "render/UiPainter.h"

namespace nd {

void UnsavedNotice::frame(float seconds) {
    if (StoredSettings::instance().takeUnsavedNotice()) {
        left_ = kShownSeconds;
        return;
    }
    if (seconds > 0) left_ = std::max(0.0f, left_ - seconds);
}

void UnsavedNotice::draw(UiPainter& painter, const World&) {
    if (!shown()) return;
    const float scale = screen_.y / 720.0f;
    // Centred below the level screen's top row of controls (116 units from the top edge).
    const float width = std::min(screen_.x - 24 * scale, 900 * scale);
    const UiRect box{(screen_.x - width) / 2, screen_.y - 204 * scale, width, 76 * scale};
    // Fades out over its last half second.
    const float alpha = std::min(1.0f, left_ / 0.5f);
    painter.rect(box, {0.05f, 0.07f, 0.10f, 0.86f * alpha});
    painter.rect({box.x, box.y, 8 * scale, box.height}, {0.96f, 0.66f, 0.22f, alpha});
    painter.text({box.x + 20 * scale, box.y, box.width - 28 * scale, box.height}, kText,
                 22 * scale, TextAlignment::MiddleCenter, {0.97f, 0.95f, 0.89f, alpha});
}

}  // namespace nd
