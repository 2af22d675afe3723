#include "levels/Level19_CutScene1.h"

#include "front_end/dialoges.h"
#include "game_flow/LevelScript.h"
#include "levels/LevelStaging.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(Level19_CutScene1) {
    r.field("Player", &Level19_CutScene1::Player)
        .required()
        .field("Playerthings", &Level19_CutScene1::Playerthings)
        .required()
        .field("Enemy", &Level19_CutScene1::Enemy)
        .required()
        .field("EnemyPatrolPoints", &Level19_CutScene1::EnemyPatrolPoints)
        .field("Cutscene1", &Level19_CutScene1::Cutscene1)
        .required()
        .field("MagicEuraForPowder", &Level19_CutScene1::MagicEuraForPowder)
        .required()
        .field("CheckPoints", &Level19_CutScene1::CheckPoints)
        .required()
        .field("ParticlePowder", &Level19_CutScene1::ParticlePowder)
        .required()
        .field("Cutscene1Offtime", &Level19_CutScene1::Cutscene1Offtime)
        .op("Cutscene1Off", &Level19_CutScene1::Cutscene1Off);
}

using staging::show;

void Level19_CutScene1::start() {
    instance = this;
    LevelScript::enroll(*this);
    staging::off(*this, "start", Player, Playerthings, Enemy);
    show(*this, "start", Cutscene1, true);
    startSequence(Cutscene1Off());
}

// The player's things stay by the door: this level never gives them back. He goes back to his
// cooking; the pepper (the vent's work) sets his distances to reach the whole house.
Sequence Level19_CutScene1::Cutscene1Off() {
    co_await wait(Cutscene1Offtime);
    if (!EnemyPatrolPoints.empty())
        staging::setPatrolPoints(*this, "Cutscene1Off", Enemy, EnemyPatrolPoints);
    staging::setChaseDistances(*this, "Cutscene1Off", Enemy, kChaseWhileCooking);
    staging::on(*this, "Cutscene1Off", Player, Enemy);
    show(*this, "Cutscene1Off", Cutscene1, false);
    staging::step(*this, "Cutscene1Off", [] { dialoges::instance->Dialoge1On(); });
}

// Once the pepper is out, its cloud goes where he goes.
void Level19_CutScene1::update() {
    GameObject* cloud = ParticlePowder.tryGet();
    GameObject* enemy = Enemy.tryGet();
    if (!cloud || !enemy || !cloud->activeSelf()) return;
    cloud->transform().setPosition(enemy->transform().position() + Vec3{0, kCloudHeight, 0});
}

}  // namespace nd
