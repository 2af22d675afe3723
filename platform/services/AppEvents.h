#pragma once
// What the platform tells the game about the app itself: it went to the background (the window
// lost the focus or was minimised, the phone went to its home screen or a call came in), it
// came back, or the player used the platform's back action (Escape on a desktop, the phone's
// back key). The game installs one handler; without one nothing happens.
#include <functional>
#include <string_view>

namespace nd {

enum class AppEvent { Background, Foreground, Back };

void setAppEventHandler(std::function<void(AppEvent)> handler);
void tellApp(AppEvent event);

// "background", "foreground", "back" (the driver's words); false for anything else.
bool appEventNamed(std::string_view name, AppEvent& event);

}  // namespace nd
