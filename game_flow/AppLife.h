#pragma once
// What the game does with the app's life (platform/services/AppEvents): going to the background
// pauses a level being played (the pause panel, time stopped, no advert) and commits the stored
// settings at once, so nothing is lost if the app is never brought back; coming back leaves the
// pause panel up. The back action closes the open panel (its BackPress), else pauses a level.
namespace nd {

void installAppLife();

}  // namespace nd
