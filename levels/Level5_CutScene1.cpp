/*
 * Runs the opening of the dark level as a chain. start() darkens the house, hides the player and
 * the neighbour and starts the timed opening cutscene; Cutscene1Off() ends it and brings up dialog
 * 1; Dialog1Close(), registered as an op, gives the neighbour his patrol goals and chase distance
 * and switches both characters on. The player therefore stays off until the dialog is closed, not
 * just until the cutscene ends.
 */
#include "levels/Level5_CutScene1.h"

#include <stdexcept>

#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/Reflection.h"
#include "platform/effects/Light.h"
#include "platform/effects/RenderSettings.h"

namespace nd {

// Level 5's answers name torch_FootStep, footStep and LevelCompleteMagicEura by these strings, so
// a rename here has to be made there too.
ND_COMPONENT(Level5_CutScene1) {
    r.field("Player", &Level5_CutScene1::Player)
        .required()
        .field("Playerthings", &Level5_CutScene1::Playerthings)
        .field("Enemy", &Level5_CutScene1::Enemy)
        .required()
        .field("EnemyPatrolPoints", &Level5_CutScene1::EnemyPatrolPoints)
        .field("Cutscene1", &Level5_CutScene1::Cutscene1)
        .required()
        .field("Cutscene1Offtime", &Level5_CutScene1::Cutscene1Offtime)
        .field("LevelCompleteMagicEura", &Level5_CutScene1::LevelCompleteMagicEura)
        .required()
        .field("DirectionalLight", &Level5_CutScene1::DirectionalLight)
        .required()
        .field("ClosedUpperRoomWithStairs", &Level5_CutScene1::ClosedUpperRoomWithStairs)
        .required()
        .field("torch_FootStep", &Level5_CutScene1::torch_FootStep)
        .required()
        .field("footStep", &Level5_CutScene1::footStep)
        .required()
        .field("Cell1", &Level5_CutScene1::Cell1)
        .required()
        .field("Cell2", &Level5_CutScene1::Cell2)
        .required()
        .field("DarkAmbient", &Level5_CutScene1::DarkAmbient)
        .field("HouseLamps", &Level5_CutScene1::HouseLamps)
        .op("Dialog1Close", &Level5_CutScene1::Dialog1Close)
        .op("Cutscene1Off", &Level5_CutScene1::Cutscene1Off);
}

using staging::show;

namespace {
// Metres: busy in his kitchen he hears only who comes close, short of the hall.
constexpr float kChaseWhileBusy = 7;
}  // namespace

void Level5_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::step(*this, "start", [&] {
        auto* sun = DirectionalLight->getComponent<Light>();
        if (!sun)
            throw std::runtime_error("DirectionalLight: " + DirectionalLight->path() +
                                     " has no Light");
        // Black light adds nothing to the scene, so the light object itself can stay active.
        sun->color = Color{0, 0, 0, 1};
    });
    // By default 106/255, about 0.42 in each colour channel.
    RenderSettings::setAmbientSkyColor(DarkAmbient);
    for (const Ref<GameObject>& lamp : HouseLamps) staging::putOut(*this, "start", lamp);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    show(*this, "start", Cutscene1, true);
    show(*this, "start", ClosedUpperRoomWithStairs, false);
    startSequence(Cutscene1Off());
    staging::on(*this, "start", Cell1, Cell2);
}

Sequence Level5_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::dialog(*this, "Cutscene1Off", 1);
}

void Level5_CutScene1::Dialog1Close() {
    // Goals and chase distance are set while he is still off, so he has them when he is switched
    // on below. An empty list leaves his existing goals alone.
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Dialog1Close", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Dialog1Close", Enemy, kChaseWhileBusy);
    staging::on(*this, "Dialog1Close", Player, Enemy);
}

}  // namespace nd
