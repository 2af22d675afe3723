// The follower's stages and the mission controller's kinds, the bomb's distance included.
#include <gtest/gtest.h>

#include "VerbsFixture.h"
#include "neighbour_world/MissionAI.h"
#include "neighbour_world/PlayerFollower.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/UiText.h"

namespace ndtest {

// The pointers are null until placeFollower runs, which the tests call after play.
struct CompanionsTest : VerbsFixture {
    nd::PlayerFollower* follower = nullptr;
    nd::Animator* npc = nullptr;

    // Puts the player at the origin and the follower gap units along x, with a reach of 1 and a
    // step of 0.1.
    void placeFollower(float gap) {
        nd::GameObject* kid = make("Kid");
        follower = kid->addComponent<nd::PlayerFollower>();
        npc = make("KidBody")->addComponent<nd::Animator>();
        follower->ThePlayer = playerBody;
        follower->TheNpc = &npc->gameObject();
        follower->AllowDistance = 1;
        follower->FollowSpeed = 0.1f;
        playerBody->transform().setPosition({0, 0, 0});
        kid->transform().setPosition({gap, 0, 0});
    }
    // Joins the names of all set flags, so comparing with "run" also proves that idle and bye are
    // off.
    std::string shows() {
        return std::string(npc->getBool("run") ? "run" : "") + (npc->getBool("idle") ? "idle" : "") +
               (npc->getBool("bye") ? "bye" : "");
    }
    // Measures from the origin, so it is the distance to the player only while the player stands
    // there.
    float gap() { return glm::length(follower->transform().position()); }
};

TEST_F(CompanionsTest, TheFollowerWalksUpStandsIdleAndWavesGoodbyeAfterTwoCheckIns) {
    play(5);
    placeFollower(3);
    frames(1);
    EXPECT_EQ(shows(), "run");
    EXPECT_NEAR(gap(), 2.9f, 1e-4f);  // one step a frame, whatever the frame time
    EXPECT_FLOAT_EQ(follower->currentfollow_Speed, 0.1f);
    // From 2.9 down to the reach of 1 takes about 19 steps of 0.1, so 30 frames leave time to stop
    // and turn idle.
    frames(30);
    EXPECT_EQ(shows(), "idle");
    EXPECT_LE(gap(), 1.0f);
    EXPECT_FLOAT_EQ(follower->currentfollow_Speed, 0);

    // CheckKid shortens the reach from 1 to 0.7 at once, while the stage in numm changes only
    // after a delay.
    follower->CheckKid();
    EXPECT_FLOAT_EQ(follower->AllowDistance, 0.7f);
    frames(1);
    EXPECT_EQ(shows(), "run");  // still stage 0 for 2 s: it closes in to 0.7
    // Just past the two-second delay, and long enough to close the gap to 0.7.
    seconds(2.1f);
    EXPECT_EQ(follower->numm, 1);
    // Within reach it stays idle even in a goodbye stage.
    EXPECT_EQ(shows(), "idle");
    // Farther away it waves instead of following.
    playerBody->transform().setPosition({-5, 0, 0});
    // The player is now about five units or more away, far beyond the reach. In stage 0 the
    // follower would walk; in stage 1 it has to stay exactly here.
    const nd::Vec3 before = follower->transform().position();
    frames(1);
    EXPECT_EQ(shows(), "bye");
    EXPECT_EQ(follower->transform().position(), before);

    follower->CheckKid();
    follower->CheckKid();  // a third changes nothing but the count
    seconds(2.1f);
    // num counts all three calls, while numm stops at 2.
    EXPECT_EQ(follower->num, 3);
    EXPECT_EQ(follower->numm, 2);
}

TEST_F(CompanionsTest, TheFollowerStopsOnThePlayerWhenNearerThanAStep) {
    play(5);
    placeFollower(1.05f);
    // The gap of 1.05 is just over the reach of 1, so one step is due, and a full step of 2 would
    // carry the follower past the player to -0.95. It has to land on the player instead.
    follower->FollowSpeed = 2;
    frames(1);
    EXPECT_EQ(follower->transform().position(), playerBody->transform().position());
}

struct MissionTest : VerbsFixture {
    nd::MissionAI* mission = nullptr;
    nd::GameObject* weapon = nullptr;
    nd::GameObject* joystick = nullptr;
    nd::GameObject* countdown = nullptr;
    nd::UiText* clock = nullptr;

    // Builds the mission and the objects it controls, then runs one frame so that its setup can be
    // checked. Objects the mission has to find, such as soldiers, are made before this call.
    void place(nd::Mission kind) {
        weapon = make("btnWeapon");
        joystick = make("moveJoystick");
        countdown = make("Countdown", "Untagged", false);
        // The mission is given the clock and not its parent, so a shown Countdown means that it
        // switched on the clock's parent object.
        clock = world().createObject("txtTimer", countdown)->addComponent<nd::UiText>();
        nd::GameObject* car = make("Car");
        // Created inactive so that the kind and the references are in place before the object goes
        // live; setActive below starts it.
        nd::GameObject* m = make("Mission", "Untagged", false);
        mission = m->addComponent<nd::MissionAI>();
        mission->mission = kind;
        mission->btnWeapon = weapon;
        mission->moveJoystick = joystick;
        mission->txtTimer = clock;
        mission->carSpecialCollider = car->addComponent<nd::BoxCollider>();
        m->setActive(true);
        frames(1);
    }
};

TEST_F(MissionTest, EachKindSetsUpAndEnds) {
    // soldiers is both the number of tagged objects to make and the expected enemiesToKill.
    struct Row {
        nd::Mission kind;
        int soldiers;
        bool weaponShown, joystickShown, countdownShown;
        int donesToWin;  // 0: MissionDone never wins by itself
    };
    const Row rows[] = {
        {nd::Mission::Mission1, 0, true, true, false, 1},
        {nd::Mission::Mission2, 0, false, true, true, 1},
        {nd::Mission::Mission3, 3, true, false, false, 3},
        {nd::Mission::Mission3, 0, true, false, false, 1},  // no soldier: the first report wins
        {nd::Mission::Mission4, 0, true, true, true, 1},
        {nd::Mission::Mission5, 0, false, true, false, 0},
        {nd::Mission::Mission6, 2, true, true, false, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(int(row.kind));
        play(5);
        for (int i = 0; i < row.soldiers; ++i) make("Soldier", "Soldier");
        place(row.kind);
        EXPECT_EQ(weapon->activeSelf(), row.weaponShown);
        EXPECT_EQ(joystick->activeSelf(), row.joystickShown);
        EXPECT_EQ(countdown->activeSelf(), row.countdownShown);
        EXPECT_EQ(mission->enemiesToKill, row.soldiers);
        // The win has to come with the last report and not sooner: with three soldiers, reports
        // one and two leave won() false. A row with 0 skips the loop.
        for (int i = 1; i <= row.donesToWin; ++i) {
            mission->MissionDone();
            frames(1);
            EXPECT_EQ(won(), i == row.donesToWin);
        }
    }
}

TEST_F(MissionTest, TheCountdownTicksEverySecondAfterTwoAndLosesAtZero) {
    play(5);
    place(nd::Mission::Mission2);
    EXPECT_EQ(mission->timer, 30);
    // The first tick falls at 2 s and takes 30 to 29. The extra 0.05 s keeps this and the later
    // checks clear of the moment of a tick.
    seconds(2.05f);
    EXPECT_EQ(mission->timer, 29);
    EXPECT_EQ(clock->text, "29");
    // Now at 30.05 s, 28 further ticks have brought 29 down to 1. One more second reaches 0, and
    // that tick loses the game.
    seconds(28);
    EXPECT_EQ(mission->timer, 1);
    EXPECT_FALSE(lost());
    seconds(1);
    EXPECT_EQ(clock->text, "0");
    EXPECT_TRUE(lost());
}

TEST_F(MissionTest, TheBombSparesAPlayerEightUnitsAwayOrMore) {
    // The two distances straddle the limit, and 8 itself still counts as far enough.
    for (float distance : {7.99f, 8.0f}) {
        SCOPED_TRACE(distance);
        play(5);
        nd::GameObject* shown = make("_Time_Bomb");
        nd::GameObject* spot = make("_bombPlacingPosition");
        spot->transform().setPosition({10, 0, 0});
        // Offset from the bomb's spot at x = 10, so a distance measured from the origin would
        // spare the player in both rounds and fail the first.
        playerBody->transform().setPosition({10 + distance, 0, 0});
        place(nd::Mission::Mission5);
        nd::GameObject* bombTemplate = make("Bomb", "Untagged", false);
        bombTemplate->transform().setLocalScale({3, 3, 3});
        mission->timeBomb = bombTemplate;
        mission->explosion = make("Blast", "Untagged", false);
        nd::GameObject* pieces = make("Pieces");
        world().createObject("Piece", pieces);
        mission->explosionObjects = pieces;
        mission->pnBlood = make("pnBlood", "Untagged", false);

        mission->MissionDone();
        // The second report must not place another bomb, so the count below is two and not three.
        mission->MissionDone();  // once per component
        EXPECT_FALSE(shown->activeSelf());
        ASSERT_EQ(world().resolvePath("/Bomb").size(), 2u);  // the template and one copy
        // Just after 15 s the copy is gone and the template remains.
        seconds(15.05f);
        EXPECT_EQ(world().resolvePath("/Bomb").size(), 1u);
        // The blast gives a rigid body to the group object and to its child piece.
        EXPECT_TRUE(pieces->getComponent<nd::Rigidbody>());
        EXPECT_FLOAT_EQ(pieces->children()[0]->getComponent<nd::Rigidbody>()->drag, 1);
        // The explosion does not settle the game at once; the outcome is read four seconds later.
        EXPECT_FALSE(won() || lost());
        seconds(4);
        // Exactly one outcome has to hold: the near player loses and sees pnBlood, the far one
        // wins without it.
        EXPECT_EQ(lost(), distance < 8);
        EXPECT_EQ(won(), distance >= 8);
        EXPECT_EQ(mission->pnBlood->activeSelf(), distance < 8);
    }
}

}  // namespace ndtest
