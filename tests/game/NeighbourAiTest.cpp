// The neighbour on the level screen: patrol, chase and its way back, the friendly follower,
// the catch (never through a wall or a closed door) and the caught sequence that ends the level
// once, and staying on the navigation mesh.
#include <gtest/gtest.h>

#include <set>

#include "NeighbourWorld.h"
#include "game_flow/ModalPanel.h"

namespace ndtest {

namespace {

using nd::NeighbourAii;

}  // namespace

TEST(NeighbourAttackTrigger, FollowsTheLevel) {
    const std::set<int> attack{1, 5, 9, 12, 14, 16, 19, 22, 25};
    for (int level = 1; level <= 25; ++level)
        EXPECT_STREQ(nd::NeighbourAi::attackTriggerFor(level),
                     attack.count(level) ? "Attack" : "Attack1")
            << level;
    EXPECT_STREQ(nd::NeighbourAi::attackTriggerFor(0), "");
    EXPECT_STREQ(nd::NeighbourAi::attackTriggerFor(26), "");
}

struct NeighbourAiTest : NeighbourWorld {};

TEST_F(NeighbourAiTest, PatrolsAtOnceAndChasesFromExactlyTheChaseDistance) {
    enemyStart = {-5, 0, -2};
    start(1, {5.5f, 0, 2.5f});
    EXPECT_EQ(nd::NeighbourAi::instance.tryGet(), ai);
    EXPECT_EQ(ai->target(), player);
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
    EXPECT_TRUE(agent().hasPath());  // the first patrol frame picked a destination
    EXPECT_FLOAT_EQ(agent().speed, ai->walkSpeed);
    EXPECT_FLOAT_EQ(ai->current_Chase_Distance, ai->chase_Distance);

    ai->chase_Distance = glm::distance(enemyAt(), player->transform().position());
    frames(1);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    EXPECT_FLOAT_EQ(agent().speed, ai->runSpeed);
    EXPECT_FALSE(anim().getBool("walk"));
}

// A chase ends once the player is farther than the chase distance; the distance a level script
// raised falls back to the base one and the next patrol frame picks a destination at once.
TEST_F(NeighbourAiTest, AChaseThatEndsRestoresTheChaseDistance) {
    start(1, {2, 0, 2});
    ai->enemyState = NeighbourAii::CHASE;
    ai->current_Chase_Distance = 1;
    ai->chase_Distance = 2;
    frames(1);
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
    EXPECT_FLOAT_EQ(ai->chase_Distance, 1);
    EXPECT_FALSE(anim().getBool("run"));
    frames(1);
    EXPECT_LT(ai->patrolTimer(), ai->patrol_for_this_time);
}

TEST_F(NeighbourAiTest, AFriendlyFollowerStandsIdleWithinReach) {
    start(1, {-1.5f, 0, 0});  // within reach, outside the trigger volume
    ai->IsEnemy = false;
    ai->enemyState = NeighbourAii::CHASE;
    frames(1);
    EXPECT_TRUE(anim().getBool("idle"));
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    put({-5, 0, 2});
    frames(10);
    EXPECT_FALSE(anim().getBool("idle"));
    EXPECT_TRUE(anim().getBool("run"));
}

// A friendly follower (the children of the last level) catches nobody: the player in its volume
// in plain reach stays in play, however long, and no attack view comes on, even where it had
// noticed the player before it turned friendly.
TEST_F(NeighbourAiTest, AFriendlyFollowerCatchesNobody) {
    start(1, {-2.2f, 0, 0});
    ai->IsEnemy = false;
    ai->noticeLead = 0;
    ai->walkSpeed = ai->runSpeed = 0;
    seconds(3);
    EXPECT_FALSE(ai->caught());
    EXPECT_FALSE(attackCamera->activeSelf());
    EXPECT_TRUE(player->activeSelf());
    EXPECT_FALSE(gm().isOver);
}

TEST_F(NeighbourAiTest, HitAndSwitchedOffItChangesNothing) {
    enemyStart = {-5, 0, -2};
    start(1, {5.5f, 0, 2.5f});
    ai->GotHit = true;
    put({-3.5f, 0, -2});
    frames(30);
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);
    ai->GotHit = false;
    frames(1);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
}

// Patrol picks reach far past the house and the chase aims at a player the closed door shuts
// off: the neighbour stays on the mesh all along, waits at the door, and goes through once it
// opens.
TEST_F(NeighbourAiTest, NeverLeavesTheMeshAndAClosedDoorStopsIt) {
    enemyStart = {-5, 0, -2};
    start(1, {5.5f, 0, 2.5f});
    ai->patrol_for_this_time = 0.5f;
    ai->walkSpeed = 2;
    ai->chase_Distance = ai->current_Chase_Distance = 3;
    const auto onMesh = [&] {
        nd::Vec3 p;
        return nav.samplePosition(enemyAt(), 0.15f, p);
    };
    bool stayed = true;
    for (int i = 0; i < 60 * 20; ++i) {
        frames(1);
        stayed = stayed && onMesh() && enemyAt().x < -0.3f;
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL);

    ai->chase_Distance = ai->current_Chase_Distance = 10;
    put({2, 0, 0});  // within the chase distance, behind the door
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        stayed = stayed && onMesh() && enemyAt().x < -0.3f;
    }
    EXPECT_TRUE(stayed);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    EXPECT_FALSE(ai->caught());
    EXPECT_LT(glm::distance(enemyAt(), nd::Vec3(-0.5f, 0, 0)), 1.0f);  // waiting at the door

    doorLeaf->setActive(false);
    seconds(3);
    EXPECT_TRUE(ai->caught());
}

// Fear mode: every destination pick sends the neighbour to its flee point at its run speed; a
// player farther than the chase distance does not stop it (each frame's chase step gives up and
// the next pick sends it fleeing again).
TEST_F(NeighbourAiTest, InFearModeItRunsToItsNewDestination) {
    enemyStart = {-5, 0, -2};
    start(1, {5.5f, 0, 2.5f});
    nd::GameObject* refuge = engine.world().createObject("Refuge");
    refuge->transform().setPosition({-4.5f, 0, 2.2f});
    ai->EnemyNewDestination = refuge;
    ai->chase_Distance = ai->current_Chase_Distance = 3;
    ai->runSpeed = 2;
    ai->isEnemyFeelFear = true;
    ai->patrol_for_this_time = 0.1f;
    frames(10);
    EXPECT_FLOAT_EQ(agent().speed, ai->runSpeed);
    seconds(4);
    EXPECT_LT(glm::distance(enemyAt(), refuge->transform().position()), 0.6f);
}

// Put into ATTACK by a caller: it stands, turns a tenth of the way toward the player once per
// wait_before_attack, and chases again once the player is beyond reach plus the margin.
TEST_F(NeighbourAiTest, TheAttackStepStandsTurnsAndGivesUpBeyondItsReach) {
    start(1, {-5.5f, 0, 0});  // 2.5 m to the neighbour's left (it faces +z)
    ai->walkSpeed = ai->runSpeed = 0;
    ai->wait_before_attack = 0.5f;
    enemy->transform().setRotation(nd::Quat(1, 0, 0, 0));
    ai->enemyState = NeighbourAii::ATTACK;
    frames(1);
    EXPECT_TRUE(agent().isStopped());
    EXPECT_NEAR(enemy->transform().eulerAngles().y, 360 - 9.0f, 0.5f);  // the primed timer
    seconds(0.4f);
    EXPECT_NEAR(enemy->transform().eulerAngles().y, 360 - 9.0f, 0.5f);
    seconds(0.2f);
    EXPECT_NEAR(enemy->transform().eulerAngles().y, 360 - 17.1f, 0.5f);
    EXPECT_EQ(ai->enemyState, NeighbourAii::ATTACK);
    put({-3, 0, 4});  // 4 m: beyond 1.8 + 2
    frames(1);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
}

// In level 10 only entering the volume catches: a player already inside when the door opens
// switches the attack view on, and nothing more.
TEST_F(NeighbourAiTest, InLevelTenStayingInTheVolumeDoesNotCatch) {
    enemyStart = {-0.5f, 0, 0};
    start(10, {0.45f, 0, 0});
    ai->walkSpeed = ai->runSpeed = 0;
    seconds(0.5f);
    doorLeaf->setActive(false);
    seconds(1);
    EXPECT_TRUE(attackCamera->activeSelf());
    EXPECT_FALSE(ai->caught());
    EXPECT_TRUE(player->activeSelf());
}

struct CatchCase {
    const char* name;
    nd::Vec3 enemy, player;
    bool doorOpen;
    bool caught;
};

class NeighbourCatch : public NeighbourAiTest, public ::testing::WithParamInterface<CatchCase> {};

// The player within the neighbour's reach on the other side of the wall or of the closed door
// is safe; through the open doorway it is caught.
TEST_P(NeighbourCatch, OnlyInPlainReach) {
    const CatchCase& c = GetParam();
    enemyStart = c.enemy;
    start(1, c.player);
    ai->walkSpeed = ai->runSpeed = 0;
    doorLeaf->setActive(!c.doorOpen);
    seconds(1);
    EXPECT_EQ(ai->caught(), c.caught);
    EXPECT_EQ(attackCamera->activeSelf(), c.caught);
    EXPECT_EQ(player->activeSelf(), !c.caught);
}

INSTANTIATE_TEST_SUITE_P(
    Neighbour, NeighbourCatch,
    ::testing::Values(CatchCase{"ThroughTheWall", {-0.5f, 0, 2}, {0.45f, 0, 2}, false, false},
                      CatchCase{"ThroughTheClosedDoor", {-0.5f, 0, 0}, {0.45f, 0, 0}, false, false},
                      CatchCase{"ThroughTheOpenDoor", {-0.5f, 0, 0}, {0.45f, 0, 0}, true, true},
                      CatchCase{"InTheSameRoom", {-3, 0, 0}, {-2.2f, 0, 0}, false, true}),
    [](const auto& p) { return std::string(p.param.name); });

// Caught: the player goes at once, the caught view after 4 s, the lost level after 9 s with
// time stopped over that view; a second contact meanwhile changes nothing, and the level ends
// once.
TEST_F(NeighbourAiTest, TheCaughtSequenceEndsTheLevelOnce) {
    start(1, {-2.2f, 0, 0});
    ai->noticeLead = 0;  // the lead before a catch has a test of its own
    seconds(0.1f);  // the catch falls within these frames
    ASSERT_TRUE(ai->caught());
    EXPECT_TRUE(anim().isTriggerSet("Attack"));
    EXPECT_FALSE(ai->enabled());
    EXPECT_TRUE(enemy->getComponent<nd::Rigidbody>()->freezeRotation);
    seconds(1.9f);
    player->setActive(true);  // back in reach: no second catch
    seconds(1.9f);            // 3.9 s
    EXPECT_TRUE(player->activeSelf());
    EXPECT_TRUE(body->activeSelf());
    seconds(0.3f);  // 4.2 s
    EXPECT_TRUE(body->activeSelf()) << "the caught view shows him as he looks";
    EXPECT_TRUE(anim().getBool("carry"));
    EXPECT_TRUE(caughtAnim->activeSelf());
    EXPECT_FALSE(attackCamera->activeSelf());
    EXPECT_FALSE(shown("/Canvas/pnGameOver"));
    seconds(4.7f);  // 8.9 s
    EXPECT_FALSE(gm().isOver);
    seconds(0.3f);
    EXPECT_TRUE(gm().isOver);
    EXPECT_TRUE(shown("/Canvas/pnGameOver"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(caughtAnim->activeInHierarchy()) << "the loss stands over the caught view";
    gm().LevelComplete();
    EXPECT_FALSE(shown("/Canvas/pnLevelComplete"));
}

// A shown object of the running world, hidden.
nd::GameObject* hiddenObject(nd::World& w, const char* name) {
    nd::GameObject* o = w.createObject(name);
    o->setActive(false);
    return o;
}

// The cue shows the moment he notices the player, from afar or walked into while he patrols;
// the player in his reach is caught only once the lead since then is over, and the cue goes
// with the catch.
TEST_F(NeighbourAiTest, TheCueOfHisNoticeComesBeforeTheCatch) {
    for (const bool fromAfar : {true, false}) {
        SCOPED_TRACE(fromAfar ? "noticed from afar" : "walked into");
        enemyStart = {-3, 0, 0};
        start(1, {-3, 0, 3});
        ai->chase_Distance = ai->current_Chase_Distance = fromAfar ? 10 : 0.1f;
        ai->walkSpeed = ai->runSpeed = 0;
        nd::GameObject* cue = hiddenObject(engine.world(), "NoticedCue");
        ai->NoticedCue = cue;
        ai->enemyState = NeighbourAii::PATROL;
        frames(2);
        EXPECT_EQ(ai->enemyState, fromAfar ? NeighbourAii::CHASE : NeighbourAii::PATROL);
        EXPECT_EQ(cue->activeSelf(), fromAfar);
        put({-2.2f, 0, 0});
        frames(2);
        EXPECT_TRUE(cue->activeSelf());
        seconds(ai->noticeLead - 0.1f);
        EXPECT_FALSE(ai->caught()) << "not before the lead";
        seconds(0.2f);
        EXPECT_TRUE(ai->caught());
        EXPECT_FALSE(cue->activeSelf());
    }
}

// While a panel waits for an answer he stands where he is and catches nobody, even a player in
// his reach; once it is closed he goes on. The cue, out of reach, goes after its time.
TEST_F(NeighbourAiTest, APanelOpenHoldsHimStill) {
    enemyStart = {-5, 0, -2};
    start(1, {5.5f, 0, 2.5f});  // beyond his chase distance, behind the door
    nd::GameObject* cue = hiddenObject(engine.world(), "NoticedCue");
    ai->NoticedCue = cue;
    nd::GameObject* panel = hiddenObject(engine.world(), "Panel");
    nd::ModalPanel::show(*panel);
    ASSERT_TRUE(nd::ModalPanel::anyOpen());
    const nd::Vec3 at = enemyAt();
    seconds(2);
    EXPECT_EQ(enemyAt(), at);
    put({-4.5f, 0, -2});  // in his reach
    seconds(2);
    EXPECT_EQ(ai->enemyState, NeighbourAii::PATROL) << "nothing noticed under the panel";
    EXPECT_FALSE(ai->caught());
    EXPECT_FALSE(cue->activeSelf());

    nd::ModalPanel::hide(*panel);
    frames(2);
    EXPECT_EQ(ai->enemyState, NeighbourAii::CHASE);
    EXPECT_TRUE(cue->activeSelf());
    // Away again at once: the cue goes after its time.
    ai->runSpeed = 0;
    put({5.5f, 0, 2.5f});
    seconds(ai->noticedCueTime + 0.1f);
    EXPECT_FALSE(cue->activeSelf());
    EXPECT_FALSE(ai->caught());
}

// A notice a panel opens over (a level showing its dialog as he sees the player) is taken again
// once the panel closes: the cue shows then, and the player has the whole lead to get away.
TEST_F(NeighbourAiTest, ANoticeUnderAPanelIsTakenAgainWhenItCloses) {
    enemyStart = {-3, 0, 0};
    start(1, {-3, 0, 3});
    ai->chase_Distance = ai->current_Chase_Distance = 10;
    ai->walkSpeed = ai->runSpeed = 0;
    nd::GameObject* cue = hiddenObject(engine.world(), "NoticedCue");
    ai->NoticedCue = cue;
    ai->enemyState = NeighbourAii::PATROL;
    frames(2);
    ASSERT_EQ(ai->enemyState, NeighbourAii::CHASE);
    ASSERT_TRUE(cue->activeSelf());
    nd::GameObject* panel = hiddenObject(engine.world(), "Panel");
    nd::ModalPanel::show(*panel);
    frames(1);
    EXPECT_FALSE(cue->activeSelf()) << "no cue over the panel";
    put({-2.2f, 0, 0});  // in his reach
    seconds(ai->noticeLead + 1);
    EXPECT_FALSE(ai->caught());

    nd::ModalPanel::hide(*panel);
    frames(2);
    EXPECT_TRUE(cue->activeSelf()) << "noticed again";
    seconds(ai->noticeLead - 0.1f);
    EXPECT_FALSE(ai->caught()) << "the lead counts from the panel's close";
    seconds(0.2f);
    EXPECT_TRUE(ai->caught());
}

// The level's first patrol goals come before the random ones, one each patrol period.
TEST_F(NeighbourAiTest, ItWalksTheGivenPatrolPointsFirst) {
    enemyStart = {-5, 0, -2};
    start(1, {5.5f, 0, 2.5f});
    std::vector<nd::Vec3> points{{-4, 0, 2}, {-2, 0, -2}};
    for (const nd::Vec3& p : points) {
        nd::GameObject* marker = engine.world().createObject("Point");
        marker->transform().setPosition(p);
        ai->patrolPoints.emplace_back(marker);
    }
    ai->walkSpeed = 0;
    ai->patrol_for_this_time = 3;
    ai->chase_Distance = ai->current_Chase_Distance = 1;
    seconds(3.1f);  // the period begun at the start ends: the first point is the goal
    ai->walkSpeed = 3;
    seconds(2.8f);
    EXPECT_LT(glm::distance(enemyAt(), points[0]), 0.3f);
    seconds(2.9f);
    EXPECT_LT(glm::distance(enemyAt(), points[1]), 0.3f);
}

}  // namespace ndtest
