#pragma once
// Scenes by name. A load requested during a frame takes effect at the end of that frame: every
// object that is not kept is removed with its sequences and timed calls, then the new scene's
// objects are built and brought to life.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace nd {

class World;
class System;
class GameObject;

// Where scenes come from: the scene files, or a test's own builder.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool has(std::string_view name) const = 0;
    // Builds the scene's root objects into the world, not yet brought to life. Returns false
    // (after logging why) when the scene could not be read or had an error.
    virtual bool build(std::string_view name, World& world) = 0;
};

class SceneManager {
public:
    SceneManager(World& world, std::vector<System*>& systems) : world_(world), systems_(systems) {}

    void setSource(SceneSource* source) { source_ = source; }
    SceneSource* source() const { return source_; }

    // Request; takes effect at the end of the frame.
    void load(std::string_view name);
    // Unloads and loads at once (start-up, tests). Returns false for an unknown scene and for
    // one its source could not build without errors; then nothing of it is kept and no scene
    // is active.
    bool loadNow(std::string_view name);
    bool pending() const { return !pending_.empty(); }
    const std::string& pendingName() const { return pending_; }
    const std::string& activeScene() const { return active_; }
    std::uint64_t loadCount() const { return loads_; }

    // The frame's last step.
    void applyPending();

private:
    World& world_;
    std::vector<System*>& systems_;
    SceneSource* source_ = nullptr;
    std::string active_;
    std::string pending_;
    std::uint64_t loads_ = 0;
};

}  // namespace nd
