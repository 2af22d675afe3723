#include "neighbour_world/NeighbourAi.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game_flow/GameManager.h"
#include "game_flow/LevelEvents.h"
#include "game_flow/LevelScript.h"
#include "game_flow/ModalPanel.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"

namespace nd {

ND_COMPONENT(NeighbourAi) {
    r.field("enemyState", &NeighbourAi::enemyState)
        .field("walkSpeed", &NeighbourAi::walkSpeed)
        .field("runSpeed", &NeighbourAi::runSpeed)
        .field("chase_Distance", &NeighbourAi::chase_Distance)
        .field("current_Chase_Distance", &NeighbourAi::current_Chase_Distance)
        .field("attack_Distance", &NeighbourAi::attack_Distance)
        .field("chase_After_Attack_Distance", &NeighbourAi::chase_After_Attack_Distance)
        .field("patrol_Radius_Minimum", &NeighbourAi::patrol_Radius_Minimum)
        .field("patrol_Radius_max", &NeighbourAi::patrol_Radius_max)
        .field("patrol_for_this_time", &NeighbourAi::patrol_for_this_time)
        .field("wait_before_attack", &NeighbourAi::wait_before_attack)
        .field("CaughtAnim", &NeighbourAi::CaughtAnim)
        .field("MainMesh", &NeighbourAi::MainMesh)
        .field("GotHit", &NeighbourAi::GotHit)
        .field("AttackCamera", &NeighbourAi::AttackCamera)
        .field("isEnemyFeelFear", &NeighbourAi::isEnemyFeelFear)
        .field("EnemyNewDestination", &NeighbourAi::EnemyNewDestination)
        .field("IsEnemy", &NeighbourAi::IsEnemy)
        .field("OffmeshLinks", &NeighbourAi::OffmeshLinks)
        .field("patrolPoints", &NeighbourAi::patrolPoints)
        .field("NoticedCue", &NeighbourAi::NoticedCue)
        .field("noticeLead", &NeighbourAi::noticeLead)
        .field("noticedCueTime", &NeighbourAi::noticedCueTime)
        .op("Patrolll", &NeighbourAi::Patrolll)
        .op("Chasee", &NeighbourAi::Chasee)
        .op("Attack", &NeighbourAi::Attack)
        .op("SetNewRandomDestination", &NeighbourAi::SetNewRandomDestination)
        .op("EnableCaughtAnim", &NeighbourAi::EnableCaughtAnim)
        .op("GameOve", &NeighbourAi::GameOve);
}

namespace {

constexpr const char* kPlayerTag = "Player";

float frameTime() { return Engine::current().time().deltaTime; }
float gameTime() { return float(Engine::current().time().time); }

// Height of the neighbour's eyes above its feet, for the line of sight of a catch.
constexpr float kEyeHeight = 1.5f;
// Height of the middle of his face, where the attack view looks.
constexpr float kFaceHeight = 1.62f;

// Where the line of sight aims at the player: the middle of its capsule, else its position.
Vec3 bodyPoint(const GameObject& player) {
    if (const auto* mover = player.getComponent<CharacterController>())
        return player.transform().transformPoint(mover->center);
    return player.transform().position();
}

// Walks up the parents, so a hit on a child collider counts as a hit on its root. A null object is
// within nothing.
bool isWithin(const GameObject* o, const GameObject& root) {
    for (; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

// The player's eye: its camera (tagged MainCamera) or 1.6 m above its feet.
Vec3 eyeOf(const GameObject& player) {
    Vec3 eye = player.transform().position() + Vec3(0, 1.6f, 0);
    std::vector<const GameObject*> open{&player};
    while (!open.empty()) {
        const GameObject* o = open.back();
        open.pop_back();
        if (o->compareTag("MainCamera")) return o->transform().position();
        for (const GameObject* c : o->children()) open.push_back(c);
    }
    return eye;
}

// How far from `from` toward `to` the way is clear of solids other than those of `self` and
// `other` (the caught player, whose body is still there when the view is placed).
float clearDistance(const GameObject& self, const GameObject* other, Vec3 from, const Vec3& to) {
    const PhysicsWorld* physics = PhysicsWorld::currentOrNull();
    const float whole = glm::distance(from, to);
    if (!physics || whole < 1e-4f) return whole;
    const Vec3 d = (to - from) / whole;
    float travelled = 0;
    for (int tries = 0; tries < 4; ++tries) {
        const auto hit = physics->raycast(from, d, whole - travelled);
        if (!hit) return whole;
        travelled += hit->distance;
        if (!isWithin(hit->object, self) && !(other && isWithin(hit->object, *other)))
            return travelled;
        from = hit->point + d * 0.01f;
        travelled += 0.01f;
    }
    return travelled;
}

// How near to where the player stood the lunge ends.
constexpr float kLungeStop = 0.5f;

// Keeps a view this far in front of the first solid it would stand in or behind.
constexpr float kViewClearance = 0.25f;

}  // namespace

// The level picks the catch's clip (reply 1: "Attack"); any other level's is "Attack1".
const char* NeighbourAi::attackTriggerFor(int level) {
    LevelEventInfo attacking{LevelEvent::NeighbourAttacking};
    tellLevel(level, attacking);
    if (attacking.reply == 1) return "Attack";
    return level >= 1 && level <= 25 ? "Attack1" : "";
}

void NeighbourAi::awake() {
    instance = this;
    anim = gameObject().getComponent<Animator>();
    navAgent = gameObject().getComponent<NavMeshAgent>();
    findTarget();
}

void NeighbourAi::findTarget() {
    if (!Target) Target = gameObject().world().findWithTag(kPlayerTag);
}

// Both timers start full, so the first patrol step picks a destination without waiting 15 s and
// the first attack step turns at once. The configured chase distance is kept in
// current_Chase_Distance, for Chasee to restore after a script has changed it.
void NeighbourAi::start() {
    enemyState = NeighbourAii::PATROL;
    patrol_Timer = patrol_for_this_time;
    attack_Timer = wait_before_attack;
    current_Chase_Distance = chase_Distance;
}

void NeighbourAi::update() {
    if (GotHit) return;
    // The player may have been hidden when the neighbour was created (a level's opening).
    findTarget();
    if (!Target) return;
    if (heldByPanel()) {
        hold();
        return;
    }
    const NeighbourAii before = enemyState;
    if (enemyState == NeighbourAii::PATROL) Patrolll();
    if (enemyState == NeighbourAii::CHASE) Chasee();
    if (enemyState == NeighbourAii::ATTACK && IsEnemy) Attack();
    // A chase begun now (or set by a level since the last frame) is his noticing the player.
    if (enemyState != NeighbourAii::PATROL &&
        (before == NeighbourAii::PATROL || lastState_ == NeighbourAii::PATROL))
        noticeChase();
    lastState_ = enemyState;
    if (NoticedCue && NoticedCue->activeSelf() && gameTime() - noticedAt_ > noticedCueTime)
        NoticedCue->setActive(false);

    // A level without a catch answers; a friendly follower catches nobody.
    if (!IsEnemy || tellLevel(LevelEvent::NeighbourCatching, {}, this) || !AttackCamera || !AttackCamera->activeInHierarchy()) return;
    catchPlayer();
}

float NeighbourAi::distanceToPlayer() const {
    return glm::distance(transform().position(), Target->transform().position());
}

bool NeighbourAi::moving() const {
    if (!navAgent) return false;
    const Vec3 v = navAgent->velocity();
    return v.x != 0 || v.y != 0 || v.z != 0;
}

void NeighbourAi::setAnimBool(const char* name, bool value) {
    if (anim) anim->setBool(name, value);
}

void NeighbourAi::setOffMeshLinks(bool on) {
    if (OffmeshLinks) OffmeshLinks->setActive(on);
}

// Lifts the stop that Attack may have left on the agent, then walks with the off-mesh links
// switched off; Chasee switches them on again.
void NeighbourAi::Patrolll() {
    setOffMeshLinks(false);
    navAgent->setStopped(false);
    navAgent->speed = walkSpeed;

    patrol_Timer += frameTime();
    if (patrol_Timer > patrol_for_this_time) {
        SetNewRandomDestination();
        patrol_Timer = 0;
    }
    if (moving())
        setAnimBool(isEnemyFeelFear ? "run" : "walk", true);
    else
        setAnimBool("walk", false);

    // The chase starts at exactly chase_Distance and ends only beyond it, so a player standing on
    // the limit doesn't make the state flip back and forth.
    if (distanceToPlayer() <= chase_Distance) {
        setAnimBool("walk", false);
        enemyState = NeighbourAii::CHASE;
    }
}

void NeighbourAi::SetNewRandomDestination() {
    if (isEnemyFeelFear) {
        enemyState = NeighbourAii::CHASE;
        navAgent->setDestination(EnemyNewDestination->transform().position());
        return;
    }
    // The level's first patrol goals, in order, before the random ones.
    while (nextPatrolPoint_ < patrolPoints.size()) {
        const Ref<GameObject>& point = patrolPoints[nextPatrolPoint_++];
        if (!point) continue;
        navAgent->setDestination(point->transform().position());
        return;
    }
    Random& random = Random::global();
    const float r = random.range(patrol_Radius_Minimum, patrol_Radius_max);
    Vec3 p;
    do {
        // One draw per statement: the order of a call's arguments is the compiler's to choose,
        // and the patrol must be the same whichever compiler built the game.
        p.z = random.range(-1.0f, 1.0f);
        p.y = random.range(-1.0f, 1.0f);
        p.x = random.range(-1.0f, 1.0f);
    } while (glm::dot(p, p) > 1.0f);
    const Vec3 candidate = transform().position() + r * p;
    Vec3 onMesh = candidate;
    if (NavigationSystem* nav = NavigationSystem::current())
        nav->samplePosition(candidate, r, onMesh);
    // A point off the mesh is refused by the agent, which keeps its old path.
    navAgent->setDestination(onMesh);
}

void NeighbourAi::Chasee() {
    setOffMeshLinks(true);
    navAgent->setStopped(false);
    navAgent->speed = runSpeed;

    const Vec3 goal = isEnemyFeelFear && EnemyNewDestination
                          ? EnemyNewDestination->transform().position()
                          : Target->transform().position();
    // Set again every frame, because the player moves.
    navAgent->setDestination(goal);

    if (moving()) {
        setAnimBool("run", true);
        if (!IsEnemy) setAnimBool("idle", false);
    } else {
        setAnimBool("run", false);
    }

    const float distance = distanceToPlayer();
    if (distance <= attack_Distance) {
        // A follower within reach stands idle; this comes after the moving() test so that it
        // overrides the "run" set there.
        if (!IsEnemy) {
            setAnimBool("idle", true);
            setAnimBool("run", false);
            setAnimBool("walk", false);
        }
    } else if (distance > chase_Distance) {
        setAnimBool("run", false);
        enemyState = NeighbourAii::PATROL;
        patrol_Timer = patrol_for_this_time;
        if (chase_Distance != current_Chase_Distance) chase_Distance = current_Chase_Distance;
    }
}

// Holds the agent still every frame until the player is farther than the two distances together,
// 1.8 + 2 = 3.8 units by default.
void NeighbourAi::Attack() {
    navAgent->setVelocity({0, 0, 0});
    navAgent->setStopped(true);

    attack_Timer += frameTime();
    // Once per wait_before_attack seconds the neighbour turns a tenth of the way towards the
    // player. Dropping the height difference keeps it upright, and the length test avoids
    // normalizing a zero vector when the player is straight above or below.
    if (attack_Timer > wait_before_attack) {
        Vec3 toPlayer = Target->transform().position() - transform().position();
        toPlayer.y = 0;
        if (glm::dot(toPlayer, toPlayer) > 1e-8f) {
            const Quat look = lookRotation(glm::normalize(toPlayer));
            transform().setRotation(glm::slerp(transform().rotation(), look, 0.1f));
        }
        attack_Timer = 0;
    }
    if (distanceToPlayer() > attack_Distance + chase_After_Attack_Distance)
        enemyState = NeighbourAii::CHASE;
}

bool NeighbourAi::heldByPanel() { return ModalPanel::anyOpen(); }

// Standing still where he is: no walking, no turning to a new state, no catch. A notice the
// panel came over is withdrawn (its cue too): once the panel closes he notices the player anew,
// with the cue and the whole lead, rather than catching them the moment they can move.
void NeighbourAi::hold() {
    if (NoticedCue && NoticedCue->activeSelf()) NoticedCue->setActive(false);
    if (noticedAt_ >= 0) {
        noticedAt_ = -1;
        lastState_ = NeighbourAii::PATROL;
    }
    if (!navAgent) return;
    navAgent->setVelocity({0, 0, 0});
    navAgent->setStopped(true);
    setAnimBool("walk", false);
    setAnimBool("run", false);
}

// He has noticed the player: the cue shows, and the catch waits its lead.
void NeighbourAi::noticeChase() {
    if (!IsEnemy || isEnemyFeelFear) return;
    noticedAt_ = gameTime();
    if (NoticedCue) NoticedCue->setActive(true);
}

// A player in his reach is noticed at once, if he had not yet.
void NeighbourAi::noticeInReach() {
    if (enemyState != NeighbourAii::PATROL || !IsEnemy) return;
    enemyState = NeighbourAii::CHASE;
    lastState_ = enemyState;
    noticeChase();
}

bool NeighbourAi::catchDue() const {
    return noticedAt_ >= 0 && gameTime() - noticedAt_ >= noticeLead;
}

// Casts a ray from the eyes to the player's body. With no physics world there is nothing to block
// the view, so the answer is true; with no player it is false.
bool NeighbourAi::seesPlayer() const {
    const GameObject* player = Target.tryGet();
    if (!player) return false;
    const PhysicsWorld* physics = PhysicsWorld::currentOrNull();
    if (!physics) return true;
    Vec3 from = transform().position() + Vec3(0, kEyeHeight, 0);
    const Vec3 to = bodyPoint(*player);
    // Parts of the neighbour itself are looked past; the first other solid decides.
    for (int tries = 0; tries < 4; ++tries) {
        const Vec3 d = to - from;
        const float length = glm::length(d);
        // Also keeps the division by length below away from zero.
        if (length < 1e-4f) return true;
        const auto hit = physics->raycast(from, d / length, length);
        if (!hit) return true;
        if (isWithin(hit->object, *player)) return true;
        if (!isWithin(hit->object, gameObject())) return false;
        // Restarts 0.01 units past the neighbour's own part, so the next ray doesn't meet the same
        // surface. After four own parts in a row the player counts as unseen.
        from = hit->point + d / length * 0.01f;
    }
    return false;
}

// A view of the neighbour: `view` goes along the way from `subject` (a point on him) toward the
// nearest of `wanted` that is clear, stopped short of any wall on that way, and looks back at
// `subject`; so nothing solid stands between the view and him.
void NeighbourAi::placeView(GameObject& view, const Vec3& subject,
                            std::initializer_list<Vec3> wanted) const {
    Vec3 best = subject;
    float bestReach = -1;
    for (const Vec3& w : wanted) {
        const float whole = glm::distance(subject, w);
        const float clear = clearDistance(gameObject(), Target.tryGet(), subject, w);
        const float reach = clear >= whole ? whole : std::max(0.0f, clear - kViewClearance);
        if (reach <= bestReach + 1e-3f) continue;
        bestReach = reach;
        best = whole > 1e-4f ? subject + (w - subject) * (reach / whole) : w;
    }
    view.transform().setPosition(best);
    view.transform().setRotation(lookRotation(subject - best));
}

// The attack view: from where the player's eye was, facing the neighbour's face as he lunges.
void NeighbourAi::showAttackView() {
    if (!AttackCamera) return;
    if (const GameObject* player = Target.tryGet()) {
        // He lunges: turned to the player, up to half a metre from where they stood.
        Vec3 toPlayer = player->transform().position() - transform().position();
        toPlayer.y = 0;
        Vec3 lunge = transform().position();
        if (glm::dot(toPlayer, toPlayer) > 1e-8f) {
            const float reach = glm::length(toPlayer);
            const Vec3 way = toPlayer / reach;
            transform().setRotation(lookRotation(way));
            if (reach > kLungeStop) lunge += way * (reach - kLungeStop);
        }
        lungeTo_ = lunge;
        const Vec3 face = lunge + Vec3(0, kFaceHeight, 0);
        Vec3 eye = eyeOf(*player);
        // Close up his face fills the picture: the view stands at least 1 m off.
        const Vec3 away = eye - face;
        if (glm::length(away) < 1.0f && glm::length(away) > 1e-4f)
            eye = face + glm::normalize(away) * 1.0f;
        placeView(*AttackCamera, face, {eye});
        // The view is his: it comes along on his lunge and ends where it was placed.
        AttackCamera->transform().translate(transform().position() - lunge);
    }
    AttackCamera->setActive(true);
}

// The caught view: the neighbour as he looks, with the player in a sack over his shoulder,
// from in front of him, a little to one side (whichever side has room).
void NeighbourAi::showCaughtView() {
    if (!CaughtAnim) return;
    CaughtAnim->setActive(true);
    if (GameObject* view = CaughtAnim->findChild("CaughtCamera")) {
        const Vec3 at = transform().position();
        const Vec3 ahead = transform().forward(), right = transform().right();
        const Vec3 middle = at + Vec3(0, 1.3f, 0);
        const Vec3 up(0, 0.35f, 0);
        placeView(*view, middle,
                  {middle + ahead * 2.6f + right * 1.0f + up, middle + ahead * 2.6f - right * 1.0f + up,
                   middle + ahead * 2.2f + up, middle + right * 2.2f + up,
                   middle - right * 2.2f + up});
    }
}

void NeighbourAi::fireAttackTrigger() {
    const char* trigger = attackTriggerFor(currentLevel());
    if (anim && *trigger) anim->setTrigger(trigger);
}

// The catch: the level's attack trigger, the attack view and the caught sequence, once.
void NeighbourAi::catchPlayer() {
    if (caught_) return;
    if (NoticedCue) NoticedCue->setActive(false);
    fireAttackTrigger();
    showAttackView();
    startSequence(EnableCaughtAnim());
}

// A player he has not noticed yet is noticed first: the catch waits for the notice's lead (a
// held-back entry catches from the volume once the lead is over). Nothing catches while a panel
// holds him.
void NeighbourAi::onTriggerEnter(const Contact& contact) {
    if (!IsEnemy || !contact.other || !contact.other->compareTag(kPlayerTag)) return;
    findTarget();
    // A trigger volume reaches through a thin wall or a closed door; a catch needs the player
    // in plain reach. Staying in the volume tries again every step.
    if (heldByPanel() || !seesPlayer()) return;
    if (!catchDue()) {
        noticeInReach();
        catchWaiting_ = true;  // the entry catches once the lead is over
        return;
    }
    catchPlayer();
}

// Staying in the volume switches the attack view on; the next frame's catch check then starts
// the caught sequence (not in a level that answers NeighbourCatching, where only entering the
// volume catches).
void NeighbourAi::onTriggerStay(const Contact& contact) {
    if (caught_ || !IsEnemy || !contact.other || !contact.other->compareTag(kPlayerTag)) return;
    findTarget();
    if (heldByPanel() || !seesPlayer()) return;
    if (!catchDue()) {
        // Not caught before he has noticed the player and the lead is over.
        noticeInReach();
        return;
    }
    if (catchWaiting_) {
        catchWaiting_ = false;
        catchPlayer();
        return;
    }
    if (anim) anim->setTrigger("Attack");
    if (AttackCamera && !AttackCamera->activeSelf()) showAttackView();
}

void NeighbourAi::onTriggerExit(const Contact& contact) {
    if (!contact.other || !contact.other->compareTag(kPlayerTag)) return;
    catchWaiting_ = false;
    enemyState = NeighbourAii::CHASE;
}

// Hidden or caught, he has nothing more to tell the player.
void NeighbourAi::onDisable() {
    if (GameObject* cue = NoticedCue.tryGet()) cue->setActive(false);
}

Sequence NeighbourAi::EnableCaughtAnim() {
    if (caught_) co_return;
    caught_ = true;
    if (GameManager* gm = GameManager::instance.tryGet()) gm->catchBegins();
    if (GameObject* player = Target.tryGet()) player->setActive(false);
    if (auto* body = gameObject().getComponent<Rigidbody>()) body->freezeRotation = true;
    // He ends his lunge where the attack view expects him, and stays there.
    if (navAgent && lungeTo_) {
        navAgent->setStopped(false);
        navAgent->setDestination(*lungeTo_);
    }
    setEnabled(false);

    co_await wait(kCaughtViewDelay);
    setAnimBool("carry", true);
    showCaughtView();
    if (AttackCamera) AttackCamera->setActive(false);
    startSequence(GameOve());
}

// The loss panel comes up over the caught view, which stays as the level's last picture.
Sequence NeighbourAi::GameOve() {
    co_await wait(kGameOverDelay);
    if (GameManager::instance) GameManager::instance->GameOver();
    Engine::current().time().timeScale = 0;
}

}  // namespace nd
