#pragma once
// A moving part of the house: a drawer or a door that opens and closes by interpolating its
// local position, its local rotation or both between a closed and an open pose over a fixed
// time, or leaves the motion to a scene animation (Animation). It plays an open or close sound
// and raises scene-wired events.
//
// With a `tagTarget`, bodies of that tag entering its trigger volume open it; it closes again
// 3 seconds after the last of them has left. A NavMeshObstacle on the same object blocks the
// navigation mesh while the door is closed.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/core/Sequence.h"

namespace nd {

class AudioSource;
class BoxCollider;

class Door : public Component {
public:
    enum class DoorActionType : std::int32_t {
        Animation = 0,  // this component moves nothing
        LerpPosition = 1,
        LerpRotation = 2,
        LerpPositionRotation = 3,
    };

    // Seconds from the last tagged body leaving the trigger volume to the close request.
    static constexpr float kCloseDelay = 3.0f;

    DoorActionType _DoorActionType = DoorActionType::Animation;
    float LerpDuration = 1;
    Vec3 FromRotation{0, 0, 0};  // closed local rotation, Euler degrees (taken at creation)
    Vec3 ToRotation{0, 0, 0};    // open local rotation, Euler degrees
    Vec3 FromPosition{0, 0, 0};  // closed local position (taken at creation)
    Vec3 ToPosition{0, 0, 0};    // open local position
    std::string OpenSound;
    std::string CloseSound;
    bool isOpen = false;
    EventList OnOpen;
    EventList OnClose;
    EventList OnOpenComplete;  // a rotation motion finished (opening or closing)
    std::string tagTarget;
    float volume = 1;

    void awake() override;
    void onEnable() override;

    void OpenDoor();
    void CloseDoor();

    void onTriggerEnter(const Contact& contact) override;
    void onTriggerExit(const Contact& contact) override;

    // A motion is running; requests are refused meanwhile.
    bool inMotion() const { return inCorutine; }
    // Tagged bodies now inside the trigger volume.
    std::size_t bodiesInside() const { return inside_.size(); }

private:
    Sequence positionMotion(bool opening);
    Sequence rotationMotion(bool opening);
    Sequence closeWhenLeft();
    void startMotions(bool opening);
    void blockNavigation(bool blocked);
    void pruneInside();
    void settleInterrupted();

    bool inCorutine = false;
    Ref<AudioSource> _source;
    Ref<BoxCollider> boxCollider;

    std::vector<Ref<GameObject>> inside_;
    bool openedByTrigger_ = false;
    SequenceId pendingClose_ = 0;
    SequenceId motions_[2] = {0, 0};
};

}  // namespace nd

ND_ENUM(nd::Door::DoorActionType, {"Animation", 0}, {"LerpPosition", 1}, {"LerpRotation", 2},
        {"LerpPositionRotation", 3});
