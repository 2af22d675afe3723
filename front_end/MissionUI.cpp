#include "front_end/MissionUI.h"

#include <stdexcept>
#include <string>

#include "game_flow/LevelBrief.h"
#include "game_flow/LevelScript.h"
#include "game_flow/ModalPanel.h"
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

// The current level's text comes from the brief on its root. A screen that still lists the
// texts must have one for the level: without it the panel stays open with what the text element
// holds, and says so once. An empty level (no brief, no list) shows the element's own text.
void MissionUI::start() {
    World::guarded(&gameObject(), this, "start", [&] {
        // The mission makes way for a dialog and comes back after it.
        if (auto* modal = panelMission->getComponent<ModalPanel>()) modal->stepsAside = true;
        else panelMission->addComponent<ModalPanel>()->stepsAside = true;
        ModalPanel::show(*panelMission);
    });
    World::guarded(&gameObject(), this, "start", [&] {
        const int level = currentLevel();
        if (LevelBrief* brief = LevelBrief::current.tryGet(); brief && level >= 1)
            levelEntry(missions, level) = brief->mission;
        if (missions.empty()) return;
        if (level < 1 || level > int(missions.size()))
            throw std::runtime_error("MissionUI.missions has no text for level " +
                                     std::to_string(level));
        txtMission->text = missions[std::size_t(level - 1)];
    });
}

// The panel is a modal one: opened while a dialog is up, it waits for the dialog's close, and a
// dialog asked for while it is open comes first.
void MissionUI::btnCloseBriefing() { ModalPanel::hide(*panelMission); }

void MissionUI::btnOpenBriefing() { ModalPanel::show(*panelMission); }

}  // namespace nd
