/*
 * Keeps the countdown from going below zero; a negative starting time counts as already watched.
 */
#include "platform/services/AdOverlay.h"

#include <algorithm>

namespace nd {

AdOverlay::AdOverlay(AdFormat format, float seconds)
    : format_(format), secondsLeft_(std::max(0.0f, seconds)) {}

void AdOverlay::tick(float seconds) { secondsLeft_ = std::max(0.0f, secondsLeft_ - seconds); }

}  // namespace nd
