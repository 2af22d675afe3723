/*
 * Describes, as plain data fixed at compile time, which members are reached by name and in what
 * form. A row pairs a class name with a member name and says whether the member is called or read
 * as a value of a given type. Nothing here looks anything up; StandIn offers one accessor for each
 * kind of row. Names are matched as text, so neither a misspelling nor a renamed member shows up
 * when this header compiles.
 */
#pragma once
// Every member of another part of the game that the verbs and the levels' answers
// (levels/*.answers.cpp) reach by name: the level scripts' operations and fields, and the
// player's, the neighbour's, the dialogs' and the hints'. The verbs' own tests build stand-ins
// from this table; the game's tests check it against every real class that is built.
#include <string_view>

namespace ndtest {

// Op is an operation that gets called; the other four are fields, told apart by the type of their
// value. On a StandIn they line up with called, boolean, integer, real and object, in this order.
enum class HookKind { Op, Bool, Int, Float, Object };

// The views own no text. They may point at the literals in the table, which last for the whole
// program, but a row built from a temporary string would be left dangling.
struct HookMember {
    // Exact to the letter and its case: the table has both Level1_Cutscene1 and Level2_CutScene1.
    std::string_view className;
    // Unique only together with className: OpenDoorsMain is listed for four classes and num for
    // five.
    std::string_view member;
    // Decides which StandIn accessor fits the member: walkSpeed is a Float and goes through real,
    // GotHit is a Bool and goes through boolean.
    HookKind kind;
};

// The array takes its size from the rows, so adding one needs no count, and inline lets several
// source files share one definition. A StandIn has eight slots for each kind of field (kSlots), so
// a class should not list more than eight of one kind; the fullest is Level3_CutScene1 with seven
// objects. Close names are separate members: ThrowObject is called for a throw, ThrowObjects for a
// drop.
inline constexpr HookMember kHookMembers[] = {
    // the player
    {"PlayerInteractions", "HandObject", HookKind::Object},
    {"PlayerInteractions", "ThrowButton", HookKind::Object},
    {"PlayerInteractions", "SecondChanceLvl3", HookKind::Bool},
    {"PlayerInteractions", "IsLevel7DoorClosed", HookKind::Bool},
    {"PlayerInteractions", "IsLevel10DoorClosed", HookKind::Bool},
    {"PlayerInteractions", "OpentoClosedDoor", HookKind::Op},
    {"PlayerInteractions", "HasObjectInHand", HookKind::Bool},
    {"PlayerInteractions", "ThrowObject", HookKind::Op},
    {"PlayerInteractions", "ThrowObjects", HookKind::Op},
    {"SC_FPSController", "NoItemPose", HookKind::Bool},
    {"SC_FPSController", "HandObjectThrow", HookKind::Bool},
    // the neighbour
    {"NeighbourAi", "GotHit", HookKind::Bool},
    {"NeighbourAi", "walkSpeed", HookKind::Float},
    {"NeighbourAi", "runSpeed", HookKind::Float},
    {"NeighbourAi", "chase_Distance", HookKind::Float},
    {"NeighbourAi", "current_Chase_Distance", HookKind::Float},
    {"NeighbourAi", "isEnemyFeelFear", HookKind::Bool},
    // dialogs and hints
    {"dialoges", "Dialoge2On", HookKind::Op},
    {"dialoges", "Dialoge3On", HookKind::Op},
    {"dialoges", "Dialoge4On", HookKind::Op},
    {"HintsManager", "YouMissedPan", HookKind::Object},
    // the level scripts
    {"Level1_Cutscene1", "fireAlarm_FootStep", HookKind::Object},
    {"Level1_Cutscene1", "lockDoor", HookKind::Object},
    {"Level1_Cutscene1", "panel", HookKind::Object},
    {"Level1_Cutscene1", "panelParticle", HookKind::Object},
    {"Level1_Cutscene1", "CutScene2On", HookKind::Op},
    {"Level2_CutScene1", "waterGun_FootStep", HookKind::Object},
    {"Level2_CutScene1", "waterGun", HookKind::Object},
    {"Level2_CutScene1", "OpenDoorsMain", HookKind::Op},
    {"Level2_CutScene1", "OpenMainDoor", HookKind::Object},
    {"Level3_CutScene1", "napkin_FootStep", HookKind::Object},
    {"Level3_CutScene1", "napkin", HookKind::Object},
    {"Level3_CutScene1", "water_FootStep", HookKind::Object},
    {"Level3_CutScene1", "WaterBottle", HookKind::Object},
    {"Level3_CutScene1", "OpenDoorsMain", HookKind::Op},
    {"Level3_CutScene1", "throwWater_FootStep", HookKind::Object},
    {"Level3_CutScene1", "WaterBottle2", HookKind::Object},
    {"Level3_CutScene1", "Enemy", HookKind::Object},
    {"Level4_CutScene1", "LightMagicEura", HookKind::Object},
    {"Level4_CutScene1", "map_FootStep", HookKind::Object},
    {"Level4_CutScene1", "footStep", HookKind::Object},
    {"Level5_CutScene1", "torch_FootStep", HookKind::Object},
    {"Level5_CutScene1", "LevelCompleteMagicEura", HookKind::Object},
    {"Level5_CutScene1", "footStep", HookKind::Object},
    {"Level6_CutScene1", "MagicEuraForOil", HookKind::Object},
    {"Level6_CutScene1", "OilSteps", HookKind::Object},
    {"Level6_CutScene1", "PlayerHideMagicEura", HookKind::Object},
    {"Level7_CutScene1", "OpenDoorsMain", HookKind::Op},
    {"Level7_CutScene1", "CutScene2", HookKind::Op},
    {"Level8", "num", HookKind::Int},
    {"Level9", "TimeEnemyHit", HookKind::Int},
    {"Level9", "Enemy", HookKind::Object},
    {"Level9", "MissedPan", HookKind::Op},
    {"Level9", "ReportMissedPan", HookKind::Op},
    {"Level10", "CutScene2", HookKind::Op},
    {"Level10", "Kids", HookKind::Object},
    {"Level11", "PasswordText", HookKind::Object},
    {"Level12", "LevelCompleteMagicEura", HookKind::Object},
    {"Level12", "LevelUnlockInputField", HookKind::Object},
    {"Level13_CutScene1", "LevelCompleteMagicEura", HookKind::Object},
    {"Level14_CutScene1", "MagicEuraLight", HookKind::Object},
    {"Level14_CutScene1", "CutScene2On", HookKind::Op},
    {"Level14_CutScene1", "CutScene3", HookKind::Op},
    {"Level15_CutScene1", "OpenDoorsMain", HookKind::Op},
    {"Level16", "num", HookKind::Int},
    {"Level17", "num", HookKind::Int},
    {"Level17", "CheckPoints", HookKind::Object},
    {"Level17", "CutScene2", HookKind::Op},
    {"Level17", "FryPan", HookKind::Object},
    {"Level18_CutScene1", "MagicEuraForOil", HookKind::Object},
    {"Level18_CutScene1", "PlayerHideMagicEura", HookKind::Object},
    {"Level19_CutScene1", "MagicEuraForPowder", HookKind::Object},
    {"Level20_CutScene1", "LevelCompleteMagicEura", HookKind::Object},
    {"Level21", "num", HookKind::Int},
    {"Level22", "num", HookKind::Int},
    {"Level23", "CutScene2", HookKind::Op},
    {"Level23", "CutScene3", HookKind::Op},
    {"Level23", "OffMeshLink", HookKind::Object},
    {"Level23", "MagicEura", HookKind::Object},
    {"Level24_CutScene1", "LevelCompleteMagicEura", HookKind::Object},
    {"Level24_CutScene1", "LevelUnlockInputField", HookKind::Object},
    {"Level25", "CountTrigger", HookKind::Op},
};

}  // namespace ndtest
