#pragma once
// The neighbour: wanders to random reachable points of the navigation mesh (PATROL), runs after
// the player once the player is near enough (CHASE) and gives up when the player gets away. A
// player whose body touches the neighbour's trigger volume is caught: the attack view comes on
// (from where the player's eye was, at his face), four seconds later the caught view (he carries
// the player off in a sack), and nine seconds after the catch the level is lost through
// GameManager.GameOver(), over that last view. Both views stand clear of walls between them and
// him.
//
// Level scripts and the reactions to thrown things steer it by writing its public fields (chase
// distances, speeds, state, fear mode, GotHit) and by switching it off and on; while it is off
// its agent keeps its last destination and speed, and the contact handlers still run.
//
// Fair play, for every level: while a panel that waits for the player's answer is open (a
// dialog, the mission; ModalPanel) he stands still and catches nobody. When he starts to chase
// (he has noticed the player) `NoticedCue` shows for a moment, and no catch comes sooner than
// `noticeLead` seconds after it. His first patrol goals may be given (`patrolPoints`, walked in
// that order, one each patrol period) before the random ones.
//
// With IsEnemy off the same component drives a friendly follower: it follows the player, stands
// idle within reach, never attacks and catches nobody, whatever touches its volume.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <vector>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/core/Sequence.h"

namespace nd {

class Animator;
class NavMeshAgent;

enum class NeighbourAii : std::int32_t { PATROL = 0, CHASE = 1, ATTACK = 2 };

class NeighbourAi : public Component {
public:
    // The most recently created neighbour.
    static inline Ref<NeighbourAi> instance = instanceRef<NeighbourAi>("NeighbourAi.instance");

    // Seconds from the catch to the caught view, and from there to the lost level.
    static constexpr float kCaughtViewDelay = 4.0f;
    static constexpr float kGameOverDelay = 5.0f;
    // Seconds from his noticing the player to the first moment he may catch them, and how long
    // the cue that he has noticed them stays.
    static constexpr float kNoticeLead = 0.8f;
    static constexpr float kNoticedCueTime = 2.5f;

    NeighbourAii enemyState = NeighbourAii::PATROL;
    float walkSpeed = 0.5f;
    float runSpeed = 4;
    float chase_Distance = 10;
    float current_Chase_Distance = 10;
    float attack_Distance = 1.8f;
    float chase_After_Attack_Distance = 2;
    float patrol_Radius_Minimum = 20;
    float patrol_Radius_max = 60;
    float patrol_for_this_time = 15;
    float wait_before_attack = 3;
    Ref<GameObject> CaughtAnim;
    std::vector<Ref<GameObject>> MainMesh;
    bool GotHit = false;
    Ref<GameObject> AttackCamera;
    bool isEnemyFeelFear = false;
    Ref<GameObject> EnemyNewDestination;
    bool IsEnemy = true;
    Ref<GameObject> OffmeshLinks;
    std::vector<Ref<GameObject>> patrolPoints;
    Ref<GameObject> NoticedCue;
    float noticeLead = kNoticeLead;
    float noticedCueTime = kNoticedCueTime;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    void onTriggerEnter(const Contact& contact) override;
    void onTriggerStay(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;

    void Patrolll();
    void Chasee();
    void Attack();
    void SetNewRandomDestination();
    Sequence EnableCaughtAnim();
    Sequence GameOve();

    // The trigger the level's catch fires on the animation parameters ("Attack" or "Attack1";
    // empty for a level number outside 1..25).
    static const char* attackTriggerFor(int level);

    // Whether the caught sequence has started (it runs once).
    bool caught() const { return caught_; }
    float patrolTimer() const { return patrol_Timer; }
    float attackTimer() const { return attack_Timer; }
    GameObject* target() const { return Target.tryGet(); }
    // Nothing solid stands between the neighbour and the player's body.
    bool seesPlayer() const;
    // Whether he is standing still for an open panel.
    static bool heldByPanel();
    // Game time he last noticed the player (started a chase); negative before.
    float noticedAt() const { return noticedAt_; }

private:
    float distanceToPlayer() const;
    bool moving() const;
    void setAnimBool(const char* name, bool value);
    void fireAttackTrigger();
    void catchPlayer();
    void findTarget();
    void setOffMeshLinks(bool on);
    void placeView(GameObject& view, const Vec3& subject, std::initializer_list<Vec3> wanted) const;
    void showAttackView();
    void showCaughtView();
    void hold();
    void noticeChase();
    void noticeInReach();
    bool catchDue() const;

    Ref<Animator> anim;
    Ref<NavMeshAgent> navAgent;
    float patrol_Timer = 0;
    float attack_Timer = 0;
    Ref<GameObject> Target;
    bool caught_ = false;
    std::optional<Vec3> lungeTo_;  // where the catch's lunge ends
    NeighbourAii lastState_ = NeighbourAii::PATROL;
    float noticedAt_ = -1;
    bool catchWaiting_ = false;
    std::size_t nextPatrolPoint_ = 0;
};

}  // namespace nd

ND_ENUM(nd::NeighbourAii, {"PATROL", 0}, {"CHASE", 1}, {"ATTACK", 2});
