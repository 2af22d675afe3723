/*
 * Lists the brief's fields and its one operation for lookup by name, and passes a hint page's
 * request, with its reward id unchanged, to the live HintsManager, itself found by name.
 */
#include "game_flow/LevelBrief.h"

#include "game_flow/ComponentByName.h"
#include "platform/core/Reflection.h"

namespace nd {

ND_COMPONENT(LevelBrief) {
    r.field("mission", &LevelBrief::mission)
        .field("spawn", &LevelBrief::spawn)
        .required()
        .field("hints", &LevelBrief::hints)
        .field("hintPages", &LevelBrief::hintPages)
        .field("hintPictures", &LevelBrief::hintPictures)
        .op("HintRewardedAd", &LevelBrief::HintRewardedAd);
}

void LevelBrief::HintRewardedAd(int i) {
    ComponentByName::live("HintsManager", "LevelBrief.HintRewardedAd").call("HintRewardedAd", i);
}

}  // namespace nd
