#pragma once
// The words a level's answers (levels/<Class>.answers.cpp) use. Answers reach their own script
// and the other parts of the game by name (LevelScript, Peer) or through the headers of the
// component that told them (the verbs: neighbour_world/DetectEnemy.h, ...), never by including
// another game class, so the verbs' own tests link every answers file beside their stand-ins.
// Put a level's real staging in its script's operations and call them by name from here.
#include <string_view>

#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "neighbour_world/Peer.h"

namespace nd::answers {

// The component of that class on an active object of the world the event happened in (the
// dialogs, the hints, the player's interactions and controller, the neighbour's brain).
Peer peer(const LevelEventInfo& e, std::string_view className);

// Shows or hides the object of one of a script's fields; nothing without the script.
void show(const LevelScript& script, std::string_view field, bool on);
// Switches the outline highlight of the object of one of a script's fields.
void outline(const LevelScript& script, std::string_view field, bool on);
// Shows dialog `operation` ("Dialoge2On", ...) of the level's dialogs.
void dialog(const LevelEventInfo& e, std::string_view operation);
// Wins the level being played (nothing outside a level).
void completeLevel();
// Raises a count of a script by one.
void count(const LevelScript& script, std::string_view field);

// Whole answers that several levels give.
// Answered and nothing more (a miss that costs nothing, a dialog 4 that closes with the others).
bool yes(LevelEventInfo& e);
// Wins the level (an apple or a can kept, ...).
bool wins(LevelEventInfo& e);
// NeighbourAttacking: the catch plays "Attack".
bool attackClip(LevelEventInfo& e);
// FixtureUsed: at a plain door the item stays shown with its pose.
bool itemStaysAtPlainDoor(LevelEventInfo& e);
// FixtureUsed: at a plain door the hand model hides but the pose stays.
bool poseStaysAtPlainDoor(LevelEventInfo& e);
// NeighbourReached: his body turns solid and he flees while `script`'s main door opens.
bool fleesThroughMainDoor(LevelEventInfo& e, const LevelScript& script);
// NeighbourReached: the bubble catches him, curled up.
bool caughtInBubble(LevelEventInfo& e);
// OilOnFloor: `script`'s pouring area goes, its hiding area comes, dialog 3 once per pump.
bool oilPouredInArea(LevelEventInfo& e, const LevelScript& script);

}  // namespace nd::answers
