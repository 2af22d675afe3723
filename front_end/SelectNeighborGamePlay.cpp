/*
 * The stored choice and the five button operations all end in show, which leaves one model active.
 * The operations store nothing, so once a choice is stored the next update puts its model back
 * over a button's pick.
 */
#include "front_end/SelectNeighborGamePlay.h"

#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(SelectNeighborGamePlay) {
    r.field("Character1", &SelectNeighborGamePlay::Character1)
        .required()
        .field("Character2", &SelectNeighborGamePlay::Character2)
        .required()
        .field("Character3", &SelectNeighborGamePlay::Character3)
        .required()
        .field("Character4", &SelectNeighborGamePlay::Character4)
        .required()
        .field("Character5", &SelectNeighborGamePlay::Character5)
        .required()
        .op("Charact_1", &SelectNeighborGamePlay::Charact_1)
        .op("Charact_2", &SelectNeighborGamePlay::Charact_2)
        .op("Charact_3", &SelectNeighborGamePlay::Charact_3)
        .op("Charact_4", &SelectNeighborGamePlay::Charact_4)
        .op("Charact_5", &SelectNeighborGamePlay::Charact_5);
}

void SelectNeighborGamePlay::apply() {
    // Zero stands for no stored choice, and the models are then not touched.
    if (const int chosen = StoredKeys::chosenNeighbour()) show(chosen);
}

void SelectNeighborGamePlay::show(int n) {
    Ref<GameObject>* models[] = {&Character1, &Character2, &Character3, &Character4, &Character5};
    for (int i = 1; i <= StoredKeys::kNeighbourCount; ++i) {
        GameObject& model = **models[i - 1];
        // This runs every frame, so setActive is called just for a model in the wrong state. With
        // n = 2 and model 1 showing, only models 1 and 2 are switched.
        if (model.activeSelf() != (i == n)) model.setActive(i == n);
    }
}

}  // namespace nd
