#pragma once
// The level screen of the game-flow tests with what the verbs meet in a level: the player and
// its controller, the neighbour with its brain, the dialogs and hints, and in each level root
// that level's script (level 7's root carries the medicine script beside its own), all as
// stand-ins that count what the verbs do to them.
#include <string>
#include <string_view>
#include <vector>

#include "../game_flow/FlowFixture.h"
#include "StandIns.h"
#include "platform/audio/AudioClipRegistry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/World.h"

namespace ndtest {

// The scripts each level root carries.
inline std::vector<std::string_view> scriptsOfLevel(int level) {
    switch (level) {
        case 2: return {"Level2_CutScene1"};
        case 3: return {"Level3_CutScene1"};
        case 6: return {"Level6_CutScene1"};
        case 7: return {"Level7_CutScene1", "Level14_CutScene1"};
        case 8: return {"Level8"};
        case 9: return {"Level9"};
        case 10: return {"Level10"};
        case 11: return {"Level11"};
        case 13: return {"Level13_CutScene1"};
        case 14: return {"Level14_CutScene1"};
        case 15: return {"Level15_CutScene1"};
        case 16: return {"Level16"};
        case 17: return {"Level17"};
        case 18: return {"Level18_CutScene1"};
        case 20: return {"Level20_CutScene1"};
        case 21: return {"Level21"};
        case 22: return {"Level22"};
        case 23: return {"Level23"};
        case 25: return {"Level25"};
        default: return {};
    }
}

struct VerbsFixture : FlowFixture {
    nd::GameObject* playerBody = nullptr;
    nd::GameObject* neighbour = nullptr;
    StandIn* interactions = nullptr;
    StandIn* controller = nullptr;
    StandIn* brain = nullptr;
    StandIn* dialogs = nullptr;
    StandIn* hints = nullptr;
    std::vector<StandIn*> levelScripts;
    // Test content added to the level screen as it is built.
    std::function<void(nd::World&)> content;
    nd::RecordingAudioBackend sound;
    nd::AudioSystem audio{&sound};

    VerbsFixture() {
        engine.addSystem(&audio);
        nd::AudioClipRegistry::get().add("chime", 1.6f);
        scenes.extra = [this](std::string_view scene, nd::World& w) {
            if (scene != "GamePlay") return;
            levelScripts.clear();
            for (std::size_t i = 0; i < scenes.levelRoots.size(); ++i)
                for (std::string_view name : scriptsOfLevel(int(i) + 1)) {
                    nd::GameObject* o = w.createObject(std::string(name), scenes.levelRoots[i], false);
                    levelScripts.push_back(addStandIn(*o, name));
                }
            playerBody = w.createObject("PlayerBody", nullptr, false);
            playerBody->setTag("Player");
            interactions = addStandIn(*playerBody, "PlayerInteractions");
            controller = addStandIn(*playerBody, "SC_FPSController");
            neighbour = w.createObject("Enemy", nullptr, false);
            neighbour->setTag("Enemy");
            brain = addStandIn(*neighbour, "NeighbourAi");
            nd::GameObject* ui = w.createObject("Dialogs", nullptr, false);
            dialogs = addStandIn(*ui, "dialoges");
            hints = addStandIn(*ui, "HintsManager");
            hints->object("YouMissedPan") = FlowScenes::child(w, ui, "YouMissedPan", false);
            if (content) content(w);
        };
    }

    // The live script stand-in of that class (the current level's).
    StandIn& script(std::string_view className) {
        for (StandIn* s : levelScripts)
            if (s->className() == className && s->gameObject().activeInHierarchy()) return *s;
        throw std::logic_error("no live script " + std::string(className));
    }
    nd::World& world() { return engine.world(); }
    nd::GameObject* make(const char* name, const char* tag = "Untagged", bool active = true) {
        nd::GameObject* o = world().createObject(name);
        o->setTag(tag);
        o->setActive(active);
        return o;
    }
    static nd::Contact touching(nd::GameObject* other) {
        nd::Contact c;
        c.other = other;
        return c;
    }
    bool lost() { return shown("/Canvas/pnGameOver"); }
    bool won() { return shown("/Canvas/pnLevelComplete"); }
};

}  // namespace ndtest
