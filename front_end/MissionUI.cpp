/*
 * Fills the panel with the current level's mission text once, at start, and from then on the two
 * buttons just hide and show that same panel. Reopening it therefore brings back whatever text
 * start left there.
 */
#include "front_end/MissionUI.h"

#include <stdexcept>
#include <string>

#include "game_flow/LevelScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"
#include "platform/ui/UiText.h"

namespace nd {

ND_COMPONENT(MissionUI) {
    r.field("txtMission", &MissionUI::txtMission)
        .required()
        .field("panelMission", &MissionUI::panelMission)
        .required()
        .field("missions", &MissionUI::missions)
        .op("btnCloseBriefing", &MissionUI::btnCloseBriefing)
        .op("btnOpenBriefing", &MissionUI::btnOpenBriefing);
}

// A level without a mission text keeps the panel open with what the text element holds, and
// says so once.
void MissionUI::start() {
    // The panel opens before the text is looked up, so a throw from the lookup finds it already
    // open.
    World::guarded(&gameObject(), this, "start", [&] { panelMission->setActive(true); });
    World::guarded(&gameObject(), this, "start", [&] {
        // Levels count from 1 and the list from 0: with three missions, level 3 reads element 2,
        // while levels 0 and 4 throw before the list is indexed.
        const int level = currentLevel();
        if (level < 1 || level > int(missions.size()))
            throw std::runtime_error("MissionUI.missions has no text for level " +
                                     std::to_string(level));
        txtMission->text = missions[std::size_t(level - 1)];
    });
}

void MissionUI::btnCloseBriefing() { panelMission->setActive(false); }

void MissionUI::btnOpenBriefing() { panelMission->setActive(true); }

}  // namespace nd
