#pragma once
// The level screen's neighbour: shows the model of the chosen neighbour (the first of the
// stored "Character1".."Character5" that holds 1) and hides the other four, when it is created
// and again every frame, so other code that hides the chosen model is undone within a frame.
// Before any choice the models stay as the scene placed them.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nd {

class SelectNeighborGamePlay : public Component {
public:
    Ref<GameObject> Character1;
    Ref<GameObject> Character2;
    Ref<GameObject> Character3;
    Ref<GameObject> Character4;
    Ref<GameObject> Character5;

    void awake() override { apply(); }
    void update() override { apply(); }

    void Charact_1() { show(1); }
    void Charact_2() { show(2); }
    void Charact_3() { show(3); }
    void Charact_4() { show(4); }
    void Charact_5() { show(5); }

private:
    void apply();
    void show(int n);
};

}  // namespace nd
