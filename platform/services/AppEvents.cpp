/*
 * Keeps one process-wide handler for app events, passes events to it and translates event names.
 */
#include "platform/services/AppEvents.h"

#include <utility>

namespace nd {

namespace {
// A local static is built on first use, so setting the handler during static initialisation works.
std::function<void(AppEvent)>& handler() {
    static std::function<void(AppEvent)> h;
    return h;
}
}  // namespace

void setAppEventHandler(std::function<void(AppEvent)> h) { handler() = std::move(h); }

void tellApp(AppEvent event) {
    // Calling an empty std::function would throw.
    if (handler()) handler()(event);
}

bool appEventNamed(std::string_view name, AppEvent& event) {
    if (name == "background") event = AppEvent::Background;
    else if (name == "foreground") event = AppEvent::Foreground;
    else if (name == "back") event = AppEvent::Back;
    else return false;
    return true;
}

}  // namespace nd
