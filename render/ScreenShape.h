#pragma once
// What the picture does about the screen's shape. Held upright (taller than wide) the game is
// not drawn: a card asks the player to turn the phone sideways. With safe-area insets the
// margins the controls keep clear of are shaded, so a notch given on the command line
// (--safe-area) shows where it would be.
#include "platform/ui/UiSystem.h"

namespace nd {

class UiPainter;

bool isPortrait(int width, int height);
void drawTurnThePhone(UiPainter& painter, int width, int height);
void shadeInsets(UiPainter& painter, int width, int height, const ScreenInsets& insets);

}  // namespace nd
