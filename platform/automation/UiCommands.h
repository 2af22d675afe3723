#pragma once
namespace nd {
class Driver;
// tap PATH (press a shown, interactable button through the same hit test a touch uses) and
// type PATH TEXT (type into an input field, one letter per frame).
void addUiCommands(Driver& driver);
}  // namespace nd
