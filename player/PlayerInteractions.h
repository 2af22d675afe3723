#pragma once
// What the player looks at and what the use key does with it. Every frame a ray from the camera
// finds the object in the middle of the view; its tag picks a row: an item to take into the
// hand (the world object goes 0.5 s later, the hand model shows after its delay) or a fixture
// to work (doors, the switch, drawers, the fire alarm). The pick-up control shows while a row's
// target is in range; the use key is key F, which the pick-up control holds.
//
// The range test measures over x and y only (not z), as the game always has. An item that was
// just taken is no longer a target: a second press within the 0.5 s before it goes would take
// it twice (a battery counted twice, the item just taken dropped again).
//
// The aim forgives: a part of a fixture (the alarm's backplate, a door's panel) answers for the
// fixture, the nearest tagged object above the part hit. The target a control would use is
// outlined while it is aimed at. A message about a fixture ("Locked...") shows for a few seconds
// and goes sooner when the player looks away from it or another message comes; one message at
// a time.
#include <cstdint>
#include <optional>
#include <string_view>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace nd {

class Animator;
class AudioSource;
class Camera;
class SC_FPSController;

class PlayerInteractions : public Component {
public:
    static inline Ref<PlayerInteractions> instance =
        instanceRef<PlayerInteractions>("PlayerInteractions.instance");

    // This frame's ray: the object hit and where (empty when it met nothing).
    std::optional<RaycastHit> hit;
    float Raycastrange = 0;
    float DetectedRange = 0;
    Ref<GameObject> HandApple, HandCocaCola, HandBubbleGun, HandLaserGun, HandWaterGun, HandFryPan,
        HandNapkin, HandMap, HandTorch, HandPlates, HandWaterBottle, HandMedicine, HandOilPump,
        HandStoreKeyWhite, HandStoreKeyRed, HandStoreKeyGreen, HandPowder;
    Ref<AudioSource> TVSound;
    Ref<Animator> PlayerHandsAnimator;
    bool HasObjectInHand = false;
    bool SecondChanceLvl3 = false;
    Ref<GameObject> HandObject;
    Ref<GameObject> DrawlBtn;
    Ref<GameObject> DrawlObj;
    Ref<GameObject> PickUpButton;
    Ref<GameObject> ThrowButton;
    Ref<GameObject> FireButton;
    Ref<GameObject> TorchLight;
    Ref<GameObject> KeyTakenMsg;  // "you have the white key"
    bool IsWhiteKeyinHand = false;
    bool IsTorchInHand = false;
    std::int32_t batterycount = 0;
    bool IsLevel7DoorClosed = true;
    bool IsLevel10DoorClosed = true;

    void start() override;
    void update() override;
    void onDestroy() override;

    // Hand poses on the controller: each makes its flag the only one set.
    void ObjectsPoseTrue();
    void GunPoseTrue();
    void FryPanTrue();
    void TorchPoseTrue();
    void OilSprayPose();
    void AppleIdlePoseFalse();
    // The hands' reach towards the item.
    void PickupFrontTrue();
    void PickupFrontFalse();
    Sequence PickupFrontFalsee();

    // The hand-item sequences: the model shows after its delay and becomes HandObject.
    Sequence AppleOn();
    Sequence CocaColaOn();
    Sequence PlatesOn();
    Sequence PowderOn();
    Sequence MapOn();
    Sequence WaterBottleOn();
    Sequence TorchOn();
    Sequence OilPumpOn();
    Sequence FryPanOn();
    Sequence MedicineOn();
    Sequence BubbleGunOn();
    Sequence LaserGunOn();
    Sequence WaterGunOn();
    Sequence WhiteKeyOn();
    Sequence RedKeyOn();
    Sequence GreenKeyOn();
    Sequence NapkinOn();
    // Tells the level two seconds after an apple or a cola can was taken (levels won so answer).
    Sequence LevelComp();

    // The hand emptied after a throw, and after a drop (the new item's pose stays).
    void ThrowObject();
    void ThrowObjects();

    // The drawer control: opens the drawer last aimed at, or closes it when open.
    void DrawlBtnFunc();
    Sequence WaitForOpenDoor();
    Sequence OpentoClosedDoor();

    // Seconds a message stays unless the player looks away first.
    static constexpr float kMessageTime = 3.0f;
    // The message shown now (null when none), and what it is about (null for none in particular).
    GameObject* message() const;
    GameObject* messageAbout() const { return messageAbout_.tryGet(); }
    // The object outlined because it is aimed at (null when none).
    GameObject* aimOutlined() const { return aimOutlined_.tryGet(); }
    // The fixture or item a part hit by the ray belongs to: itself or the nearest object above
    // it whose tag has a row; null when none has.
    static GameObject* targetOf(GameObject& hitObject);

    // The use key as the frame procedure reads it.
    static constexpr std::string_view kUseKey = "F";
    // True when the ray's target with this tag has a row: an item to take or a fixture to work.
    static bool reactsTo(std::string_view tag);

    // The decision table's rows and the hand-item sequences' table (in the source).
    enum class Row;
    struct HandItem;

private:

    void batteryCheck();
    bool taken(std::string_view tag, GameObject& item, int level);
    bool taken(std::string_view tag, GameObject& item);
    void used(std::string_view tag, GameObject& fixture);
    void nameAction(const char* action);
    void act(Row row, GameObject& target);
    void take();
    void takeWithControls(GameObject& target);
    void removeTaken(GameObject& target);
    Sequence handItemOn(const HandItem& item);
    void advanceHint();
    void keyDoor(GameObject& door);
    void simpleDoor(GameObject& door);
    void fixtureDoor(GameObject& door);
    int managerLevel() const;
    SC_FPSController* controller() const;
    Camera* rayCamera() const;
    void setShown(const Ref<GameObject>& object, bool shown) const;
    void showMessage(const Ref<GameObject>& message, GameObject* about);
    void keepMessage(GameObject* aimed);
    void outlineAimed(GameObject* target);

    Ref<Camera> camera_;
    Ref<GameObject> message_;
    Ref<GameObject> messageAbout_;
    double messageShownAt_ = 0;
    Ref<GameObject> aimOutlined_;
};

}  // namespace nd
