#pragma once
namespace nd {
class Driver;
// tap PATH (press a shown, interactable button through the same hit test a touch uses),
// hold PATH SECONDS (a finger on it for that long, alongside the commands that follow),
// type PATH TEXT (type into an input field, one letter per frame) and paste PATH TEXT (all
// of it at once).
void addUiCommands(Driver& driver);
}  // namespace nd
