#include "neighbour_world/Door.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scheduler.h"
#include "platform/core/World.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"

namespace nd {

ND_COMPONENT(Door) {
    r.field("_DoorActionType", &Door::_DoorActionType)
        .field("LerpDuration", &Door::LerpDuration)
        .field("FromRotation", &Door::FromRotation)
        .field("ToRotation", &Door::ToRotation)
        .field("FromPosition", &Door::FromPosition)
        .field("ToPosition", &Door::ToPosition)
        .field("OpenSound", &Door::OpenSound)
        .field("CloseSound", &Door::CloseSound)
        .field("isOpen", &Door::isOpen)
        .field("OnOpen", &Door::OnOpen)
        .field("OnClose", &Door::OnClose)
        .field("OnOpenComplete", &Door::OnOpenComplete)
        .field("tagTarget", &Door::tagTarget)
        .field("volume", &Door::volume)
        .op("OpenDoor", &Door::OpenDoor)
        .op("CloseDoor", &Door::CloseDoor);
}

namespace {

float frameTime() { return Engine::current().time().deltaTime; }

Vec3 wrapDegrees(Vec3 e) {
    for (int i = 0; i < 3; ++i) {
        e[i] = std::fmod(e[i], 360.0f);
        if (e[i] < 0) e[i] += 360.0f;
        if (e[i] >= 360.0f) e[i] = 0;
    }
    return e;
}

// The part moves from now on: the renderer must not merge it into its static buffer.
void markMovable(GameObject& o) {
    bool changed = false;
    for (MeshRenderer* m : o.getComponents<MeshRenderer>())
        if (m->isStatic) m->isStatic = false, changed = true;
    for (GameObject* child : o.children()) markMovable(*child);
    if (changed) MeshRenderer::markStaticSetChanged();
}

}  // namespace

void Door::awake() {
    _source = gameObject().getComponent<AudioSource>();
    boxCollider = gameObject().getComponent<BoxCollider>();
    if (!_source) {
        AudioSource* added = gameObject().addComponent<AudioSource>();
        added->playOnAwake = false;
        added->volume = volume;
        _source = added;
    }
    FromPosition = transform().localPosition();
    FromRotation = wrapDegrees(transform().localEulerAngles());
    markMovable(gameObject());
    blockNavigation(!isOpen);
}

void Door::onEnable() { settleInterrupted(); }

// Deactivating the object stops its motions where they are; the part is put at the end pose of
// the motion that was cut short, so the door takes requests again instead of refusing them for
// good.
void Door::settleInterrupted() {
    if (!inCorutine) return;
    Scheduler& scheduler = gameObject().world().scheduler();
    for (SequenceId id : motions_)
        if (id && scheduler.running(id)) return;
    const bool position = _DoorActionType == DoorActionType::LerpPosition ||
                          _DoorActionType == DoorActionType::LerpPositionRotation;
    const bool rotation = _DoorActionType == DoorActionType::LerpRotation ||
                          _DoorActionType == DoorActionType::LerpPositionRotation;
    if (position) transform().setLocalPosition(isOpen ? ToPosition : FromPosition);
    if (rotation) transform().setLocalRotation(eulerToQuat(isOpen ? ToRotation : FromRotation));
    if (boxCollider) boxCollider->setEnabled(true);
    inCorutine = false;
}

void Door::OpenDoor() {
    settleInterrupted();
    if (isOpen || inCorutine) return;
    isOpen = true;
    OnOpen.invoke();
    if (!OpenSound.empty() && _source) _source->playOneShot(OpenSound);
    blockNavigation(false);
    startMotions(true);
}

void Door::CloseDoor() {
    settleInterrupted();
    if (!isOpen || inCorutine) return;
    isOpen = false;
    openedByTrigger_ = false;
    OnClose.invoke();
    if (!CloseSound.empty() && _source) _source->playOneShot(CloseSound);
    blockNavigation(true);
    startMotions(false);
}

void Door::startMotions(bool opening) {
    motions_[0] = motions_[1] = 0;
    switch (_DoorActionType) {
    case DoorActionType::LerpPosition:
        motions_[0] = startSequence(positionMotion(opening));
        break;
    case DoorActionType::LerpRotation:
        motions_[1] = startSequence(rotationMotion(opening));
        break;
    case DoorActionType::LerpPositionRotation:
        motions_[0] = startSequence(positionMotion(opening));
        motions_[1] = startSequence(rotationMotion(opening));
        break;
    case DoorActionType::Animation:
        break;
    }
}

// The loop ends at the first frame whose elapsed time reaches the duration, without drawing it:
// the part rests within one frame's step of the end pose.
Sequence Door::positionMotion(bool opening) {
    const Vec3 a = opening ? FromPosition : ToPosition;
    const Vec3 b = opening ? ToPosition : FromPosition;
    float elapsed = 0;
    while (elapsed < LerpDuration) {
        inCorutine = true;
        const float t = std::clamp(elapsed / LerpDuration, 0.0f, 1.0f);
        transform().setLocalPosition(a + (b - a) * t);
        elapsed += frameTime();
        co_await nextFrame();
    }
    if (boxCollider) boxCollider->setEnabled(true);
    inCorutine = false;
}

Sequence Door::rotationMotion(bool opening) {
    const Quat from = eulerToQuat(opening ? FromRotation : ToRotation);
    Quat to = eulerToQuat(opening ? ToRotation : FromRotation);
    // The short way round, as a normalised linear interpolation of the two rotations takes it.
    if (glm::dot(from, to) < 0) to = -to;
    float elapsed = 0;
    while (elapsed < LerpDuration) {
        inCorutine = true;
        const float t = std::clamp(elapsed / LerpDuration, 0.0f, 1.0f);
        transform().setLocalRotation(glm::normalize(from * (1 - t) + to * t));
        elapsed += frameTime();
        co_await nextFrame();
    }
    inCorutine = false;
    if (boxCollider) boxCollider->setEnabled(true);
    OnOpenComplete.invoke();
}

void Door::blockNavigation(bool blocked) {
    if (NavMeshObstacle* obstacle = gameObject().getComponent<NavMeshObstacle>())
        obstacle->setEnabled(blocked);
}

void Door::pruneInside() {
    std::erase_if(inside_, [](const Ref<GameObject>& o) { return !o || !o->activeInHierarchy(); });
}

void Door::onTriggerEnter(const Contact& contact) {
    if (tagTarget.empty() || !contact.other || !contact.other->compareTag(tagTarget)) return;
    pruneInside();
    if (std::find(inside_.begin(), inside_.end(), contact.other) == inside_.end())
        inside_.emplace_back(contact.other);
    if (pendingClose_) {
        stopSequence(pendingClose_);
        pendingClose_ = 0;
    }
    if (isOpen) return;
    OpenDoor();
    if (isOpen) openedByTrigger_ = true;
}

// A door the trigger opened closes once the last tagged body has been gone for the delay (not a
// fixed time after opening, which would swing it shut on a body still in the doorway).
void Door::onTriggerExit(const Contact& contact) {
    if (tagTarget.empty() || !contact.other || !contact.other->compareTag(tagTarget)) return;
    std::erase_if(inside_, [&](const Ref<GameObject>& o) { return o == contact.other; });
    pruneInside();
    if (!inside_.empty() || !openedByTrigger_) return;
    if (pendingClose_) stopSequence(pendingClose_);
    pendingClose_ = startSequence(closeWhenLeft());
}

Sequence Door::closeWhenLeft() {
    co_await wait(kCloseDelay);
    // A motion longer than the delay is let finish rather than leaving the door open for good.
    while (inCorutine) co_await nextFrame();
    pendingClose_ = 0;
    if (openedByTrigger_) CloseDoor();
}

}  // namespace nd
