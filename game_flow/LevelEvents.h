#pragma once
// What the components every level shares tell the level being played. A shared component (the
// player's rows, the reactions on thrown copies and shots, the world triggers, the dialogs and
// hints) never asks which level it is in: it tells the current level what happened, and that
// level's answers (levels/<Class>.answers.cpp) do what the level does about it. A level without
// an answer for an event gets what every other level gets, which the telling component does
// when `tellLevel` returns false.
//
// Answers are kept by level number, not by live script, so they hold whenever a level is played,
// also where its root is not in the scene (the proving ground plays levels by number alone).
#include <string_view>

namespace nd {

class Component;
class GameObject;

// The one list. Each line says who tells it, what `kind`, `source` and `subject` carry, and what
// an answer (a true return) changes for the teller.
enum class LevelEvent {
    ItemTaken,           // PlayerInteractions, at the press; kind = the item's tag, subject = the
                         // item. Answered "Torch": no dialog 2.
    ItemInHand,          // PlayerInteractions; kind = the item's tag; its hand model just showed
    ItemKept,            // PlayerInteractions; kind = "Apple" or "CocaCola", taken 2 s ago
    TorchCharged,        // PlayerInteractions; the second battery went into the torch
    FixtureUsed,         // PlayerInteractions; kind = the fixture's tag ("SimpleDoor",
                         // "StoreRoomDoor", "LowerDoor", "Switch", "FireAlaram"), subject = it.
                         // "SimpleDoor" with an item in the hand: reply 1 keeps the item shown
                         // with its pose, reply 2 hides the model but keeps the pose.
    GunFiring,           // Firing, each frame of a continuous gun; source = the gun. Answered:
                         // the stream's box volume is on exactly in its firing frames.
    NeighbourReached,    // DetectEnemy; source = it, subject = the neighbour reached
    Missed,              // DetectEnemy; source = it. Answered: the miss loses nothing (the
                         // answer discards the copy where the level wants it gone).
    NeighbourReleased,   // DetectEnemy, the bubble letting the neighbour go; subject = him
    PanMissed,           // OnDisableFunc, the camera pan switched off
    CheckpointReached,   // CheckPoint; source = it. Answered "silent": reply 1 plays no chime.
    FinishReached,       // LevelCompletePlayer; source = it. Answered: no win at once.
    GlowingAreaEntered,  // CheckPlayerInMagicEura; source = it. Answered: the area stays.
    GlowingAreaLeft,     // CheckPlayerInMagicEura; source = it
    OilOnFloor,          // OilCheckOnFloor, oil reaching the floor; source = it
    LockReached,         // LockOpenningScript, the player at the lock; source = it
    HintRewarded,        // HintsManager; kind = the hint's operation ("TorchHint", ...)
    DialogShown,         // dialoges; kind = the operation ("Dialoge1On" .. "Dialoge3On").
                         // Answered: dialog 4's box hides too.
    DialogClosed,        // dialoges, "Dialogesoff". Answered: dialog 4's box hides too.
    NeighbourCatching,   // NeighbourAi, each frame it could catch. Answered: it does not.
    NeighbourAttacking,  // NeighbourAi, the catch; reply 1 fires "Attack", else "Attack1"
};

struct LevelEventInfo {
    LevelEvent event;
    std::string_view kind{};
    Component* source = nullptr;
    GameObject* subject = nullptr;
    int reply = 0;  // what an answer hands back, where the event's line says so
};

using LevelAnswer = bool (*)(LevelEventInfo&);

// Tells `level` (or the current level) what happened; true when that level answered.
bool tellLevel(int level, LevelEventInfo& info);
bool tellLevel(LevelEventInfo& info);
inline bool tellLevel(LevelEvent event, std::string_view kind = {}, Component* source = nullptr,
                      GameObject* subject = nullptr) {
    LevelEventInfo info{event, kind, source, subject};
    return tellLevel(info);
}

// The answers of one level, filled once by its ND_LEVEL_ANSWERS block.
class LevelAnswers {
public:
    explicit LevelAnswers(int level) : level_(level) {}
    // One answer per event and level; a second one for the same event is a fault.
    LevelAnswers& on(LevelEvent event, LevelAnswer answer);
    // Whether `level` answers `event` at all.
    static bool has(int level, LevelEvent event);

private:
    int level_;
};

bool registerLevelAnswers(int level, void (*fill)(LevelAnswers&));

}  // namespace nd

// In a level's answers file:  ND_LEVEL_ANSWERS(3) { a.on(LevelEvent::Missed, missed); }
#define ND_LEVEL_ANSWERS(N)                                                                \
    static void ndLevelAnswers##N(::nd::LevelAnswers& a);                                  \
    [[maybe_unused]] static const bool ndLevelAnswersRegistered##N =                       \
        ::nd::registerLevelAnswers(N, &ndLevelAnswers##N);                                 \
    static void ndLevelAnswers##N([[maybe_unused]] ::nd::LevelAnswers& a)
