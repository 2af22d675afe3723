#pragma once
// Level 11: the computer in the study. After the opening the computer and the glowing area in
// front of it come on; standing in the area shows the password clue and the computer's box.
// While the password field shows, what is typed there is kept in `Password`; the computer's
// enter control compares it with the level's password (the whole text, capitals counting). The
// right one opens every door, sends the neighbour away and plays the closing cutscenes, the last
// of which wins the level.
#include <string>

#include "game_flow/InstanceRef.h"
#include "platform/core/Component.h"

namespace nd {

class Level11 : public Component {
  public:
    static inline Ref<Level11> instance = instanceRef<Level11>("Level11.instance");

    static constexpr float kCutScene2Delay = 1.5f;

    Ref<GameObject> Player;
    Ref<GameObject> Playerthings;
    Ref<GameObject> Enemy;
    Ref<GameObject> StoreRoomInterior;
    Ref<GameObject> Cutscene1;
    float Cutscene1Offtime = 8;
    Ref<GameObject> ClosedLowerRoomDoor;
    Ref<GameObject> ClosedMainDoor;
    Ref<GameObject> ClosedLeftUpperRoomDoor;
    Ref<GameObject> ClosedUpperRightRoomDoor;
    Ref<GameObject> ClosedUpperMostRightRoomDoor;
    Ref<GameObject> Cutscene2;
    float Cutscene2Offtime = 5;
    Ref<GameObject> Cutscene3;
    float Cutscene3Offtime = 4;
    Ref<GameObject> Cutscene4;
    float Cutscene4Offtime = 4;
    Ref<GameObject> Cutscene5;
    float Cutscene5Offtime = 4;
    Ref<GameObject> Cutscene6;
    float Cutscene6Offtime = 4;
    Ref<GameObject> Computer;
    Ref<GameObject> MagicEuraLight;
    Ref<GameObject> LevelUnlockInputField;
    Ref<GameObject> PasswordText;
    std::string Password;  // what is typed in the field
    // The computer's password, as the level's content gives it.
    std::string ComputerPassword;

    void start() override;
    void update() override;

    void Check_Password();
    void CutScene2();

    Sequence Cutscene1Off();
    Sequence CutScene2On();
    Sequence CutScene2off();
    Sequence CutScene3off();
    Sequence CutScene4off();
    Sequence CutScene5off();
    Sequence CutScene6off();
};

}  // namespace nd
