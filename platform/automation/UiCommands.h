#pragma once
namespace nd {
class Driver;
// tap PATH (press a shown, interactable button through the same hit test a touch uses),
// hold PATH SECONDS (a finger on it for that long, alongside the commands that follow),
// type PATH TEXT (type into an input field, one letter per frame) and paste PATH TEXT (all
// of it at once), swipe PATH DX DY (a finger drag of DX, DY pixels from PATH's centre that
// scrolls the strip it lands in).
void addUiCommands(Driver& driver);
}  // namespace nd
