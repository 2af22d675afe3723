/*
 * Simulates advert loading with one countdown slot per format: request() starts it, tick() runs it
 * down, finish() settles the result and take() uses it up.
 */
#include "platform/services/LocalAdProvider.h"

#include <algorithm>

namespace nd {

LocalAdProvider::LocalAdProvider() {
    request(AdFormat::Interstitial);
    request(AdFormat::Rewarded);
}

void LocalAdProvider::setFill(AdFill fill) {
    fill_ = fill;
    if (fills()) return;
    // Loads under way keep counting; finish() looks at the fill when they end.
    for (Slot& s : slots_) s.ready = false;
}

// Applies to later requests; a countdown already running keeps its time.
void LocalAdProvider::setLoadSeconds(float seconds) { loadSeconds_ = std::max(0.0f, seconds); }

void LocalAdProvider::request(AdFormat format) {
    Slot& s = slot(format);
    if (s.ready || s.loading) return;
    s.loading = true;
    s.secondsLeft = loadSeconds_;
}

bool LocalAdProvider::take(AdFormat format) {
    Slot& s = slot(format);
    if (!s.ready) {
        request(format);
        return false;
    }
    // Must be cleared first, since request() does nothing for a ready slot.
    s.ready = false;
    request(format);
    return true;
}

void LocalAdProvider::finishLoading() {
    for (Slot& s : slots_)
        if (s.loading) finish(s);
}

void LocalAdProvider::tick(float seconds) {
    for (Slot& s : slots_) {
        if (!s.loading) continue;
        s.secondsLeft -= seconds;
        if (s.secondsLeft <= 0) finish(s);
    }
}

void LocalAdProvider::finish(Slot& s) {
    s.loading = false;
    s.secondsLeft = 0;
    s.ready = fills();
}

}  // namespace nd
