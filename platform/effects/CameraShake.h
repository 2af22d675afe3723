#pragma once
// Shakes its object (the main camera) on top of its rest pose. Each shake follows smooth noise
// of its own, scaled by its magnitude and its fade; several add up. `roughness` is how fast the
// noise runs. Position offsets are magnitude × positionInfluence metres, rotation offsets
// magnitude × rotationInfluence degrees, both in the object's local frame.
//
// The rest pose is the local pose without the offset. Put the shake on an object nothing else
// moves (the camera under its look pivot); when something else does move it, the pose it was
// given becomes the new rest pose. When no shake is left, and when the component is switched
// off (which ends every shake), the object is put back on its rest pose.
//
// Same seed, same calls and same frame times give the same offsets.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/effects/GradientNoise.h"
#include "platform/services/Random.h"

namespace nd {

struct ShakeOffset {
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};  // Euler degrees
};

class CameraShake : public Component {
public:
    std::int32_t seed = 0;
    Vec3 positionInfluence{0.15f, 0.15f, 0.15f};
    Vec3 rotationInfluence{1, 1, 1};

    // A shake started with startShake (or shakeOnce); a no-op once the shake has ended.
    class Handle {
    public:
        Handle() = default;
        // Fades the shake out over `fadeOutTime` seconds (0: at once).
        void stop(float fadeOutTime = 0);
        bool active() const;
        // Magnitude times the present fade, 0 once ended.
        float amplitude() const;

    private:
        friend class CameraShake;
        Handle(CameraShake* owner, std::uint32_t id) : owner_(owner), id_(id) {}
        Ref<CameraShake> owner_;
        std::uint32_t id_ = 0;
    };

    // Fades in, then straight out again.
    Handle shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // Fades in and holds until stopped.
    Handle startShake(float magnitude, float roughness, float fadeInTime);
    void stopAll();

    std::size_t shakeCount() const { return shakes_.size(); }
    // The offset applied this frame.
    const ShakeOffset& currentOffset() const { return offset_; }

    void update() override;
    void onDisable() override;

    // One step of `dt` seconds; update() calls it with the frame's game time.
    void step(float dt);

private:
    struct Shake {
        std::uint32_t id = 0;
        float magnitude = 0;
        float roughness = 0;
        float fadeInTime = 0;
        float fadeOutTime = 0;
        float fade = 0;  // 0..1
        bool sustained = false;
        bool fadingOut = false;
        float tick = 0;  // position along the noise
        Vec3 phase{0, 0, 0};
        GradientNoise noise;
    };

    Handle begin(float magnitude, float roughness, float fadeIn, float fadeOut, bool sustained);
    Shake* find(std::uint32_t id);
    const Shake* find(std::uint32_t id) const;
    static void advance(Shake& s, float dt);
    Vec3 sample(const Shake& s) const;
    void captureRest();
    void restore();

    std::vector<Shake> shakes_;
    Random random_;
    bool seeded_ = false;
    std::uint32_t nextId_ = 1;
    ShakeOffset offset_;
    bool applied_ = false;  // the object carries an offset (or sits on the rest pose we gave it)
    Vec3 restPosition_{0, 0, 0};
    Quat restRotation_{1, 0, 0, 0};
    Vec3 writtenPosition_{0, 0, 0};
    Quat writtenRotation_{1, 0, 0, 0};
};

}  // namespace nd
