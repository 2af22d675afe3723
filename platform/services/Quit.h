#pragma once
// Quitting is a request the main loop honours at the end of its frame; nothing calls exit().
// Safe to call from any thread or from a signal handler.

namespace nd {

void requestQuit();
bool quitRequested();
// For the automation driver and tests, which run several sessions in one process.
void clearQuitRequest();

}  // namespace nd
