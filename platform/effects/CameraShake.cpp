/*
 * Sums the noise of the running shakes every frame and writes it on top of the object's rest pose.
 * A shake enters through begin, is faded and moved along its noise by advance, read by sample, and
 * dropped once faded out. step takes the rest pose first, then writes the shaken pose and
 * remembers exactly what it wrote, so that captureRest and restore can tell that write from
 * someone else's.
 */
#include "platform/effects/CameraShake.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace nd {

ND_COMPONENT(CameraShake) {
    r.field("seed", &CameraShake::seed)
        .field("positionInfluence", &CameraShake::positionInfluence)
        .field("rotationInfluence", &CameraShake::rotationInfluence)
        .op("StopAll", &CameraShake::stopAll);
}

// ---- handle ------------------------------------------------------------------------------

void CameraShake::Handle::stop(float fadeOutTime) {
    CameraShake* owner = owner_.tryGet();
    Shake* s = owner ? owner->find(id_) : nullptr;
    if (!s) return;
    if (fadeOutTime > 0) {
        // The fade falls from where it stands at the full-scale rate: a shake at fade 0.5 stopped
        // with 2 s is gone after 1 s.
        s->sustained = false;
        s->fadingOut = true;
        s->fadeOutTime = fadeOutTime;
        return;
    }
    // Erasing moves the elements of shakes_, so s must not be used from here on; handles keep an
    // id for the same reason.
    std::erase_if(owner->shakes_, [&](const Shake& x) { return x.id == id_; });
    if (owner->shakes_.empty()) owner->restore();
}

bool CameraShake::Handle::active() const {
    const CameraShake* owner = owner_.tryGet();
    return owner && owner->find(id_);
}

float CameraShake::Handle::amplitude() const {
    const CameraShake* owner = owner_.tryGet();
    const Shake* s = owner ? owner->find(id_) : nullptr;
    return s ? s->magnitude * s->fade : 0.0f;
}

// ---- shakes ------------------------------------------------------------------------------

CameraShake::Handle CameraShake::shakeOnce(float magnitude, float roughness, float fadeInTime,
                                           float fadeOutTime) {
    return begin(magnitude, roughness, fadeInTime, fadeOutTime, false);
}

CameraShake::Handle CameraShake::startShake(float magnitude, float roughness, float fadeInTime) {
    // The fade-out time of 0 is never read: a sustained shake fades out only through Handle::stop,
    // which sets its own.
    return begin(magnitude, roughness, fadeInTime, 0, true);
}

CameraShake::Handle CameraShake::begin(float magnitude, float roughness, float fadeIn,
                                       float fadeOut, bool sustained) {
    if (!isActiveAndEnabled()) return {};
    // Seeded once, at the first shake: a later change of seed has no effect, and stopAll or
    // disabling does not restart the sequence.
    if (!seeded_) {
        random_.seed(std::uint32_t(seed));
        seeded_ = true;
    }
    Shake s;
    s.id = nextId_++;
    s.magnitude = magnitude;
    s.roughness = roughness;
    s.fadeInTime = fadeIn;
    s.fadeOutTime = fadeOut;
    s.sustained = sustained;
    // Separate statements fix the order of the draws, which argument evaluation would leave open
    // and the same-seed promise needs.
    const float px = random_.range(0.0f, 1000.0f);
    const float py = random_.range(0.0f, 1000.0f);
    const float pz = random_.range(0.0f, 1000.0f);
    s.phase = {px, py, pz};
    s.noise = GradientNoise(random_.next());
    shakes_.push_back(s);
    return Handle(this, s.id);
}

void CameraShake::stopAll() {
    shakes_.clear();
    restore();
}

CameraShake::Shake* CameraShake::find(std::uint32_t id) {
    for (Shake& s : shakes_)
        if (s.id == id) return &s;
    return nullptr;
}

const CameraShake::Shake* CameraShake::find(std::uint32_t id) const {
    return const_cast<CameraShake*>(this)->find(id);
}

void CameraShake::advance(Shake& s, float dt) {
    if (s.fadingOut) {
        s.fade = s.fadeOutTime > 0 ? s.fade - dt / s.fadeOutTime : 0.0f;
    } else if (s.fade < 1) {
        // With a fade-in of 0.5 s and steps of 0.25 s the fade goes 0.5, then 1. A shake that is
        // not sustained turns round there, so full strength shows for one step even with no
        // fade-out time.
        s.fade = s.fadeInTime > 0 ? std::min(1.0f, s.fade + dt / s.fadeInTime) : 1.0f;
        if (s.fade >= 1 && !s.sustained) s.fadingOut = true;
    }
    s.fade = std::max(0.0f, s.fade);
    // The noise slows down with the fade: roughness 4, a step of 0.25 s and fade 0.5 move it by
    // 0.5, not 1.
    s.tick += dt * s.roughness * s.fade;
}

Vec3 CameraShake::sample(const Shake& s) const {
    // One noise serves all three axes; the separate phases keep them from moving in step.
    const float x = s.noise.sample(s.tick + s.phase.x);
    const float y = s.noise.sample(s.tick + s.phase.y);
    const float z = s.noise.sample(s.tick + s.phase.z);
    return Vec3{x, y, z} * (s.magnitude * s.fade);
}

// ---- pose --------------------------------------------------------------------------------

void CameraShake::update() {
    step(gameObject().world().time().deltaTime);
}

void CameraShake::step(float dt) {
    if (shakes_.empty()) {
        restore();
        return;
    }
    captureRest();
    for (Shake& s : shakes_) advance(s, dt);
    // Tests fadingOut too, since a shake still at fade 0 may be just starting.
    std::erase_if(shakes_, [](const Shake& s) { return s.fadingOut && s.fade <= 0; });
    if (shakes_.empty()) {
        restore();
        return;
    }
    ShakeOffset sum;
    for (const Shake& s : shakes_) {
        const Vec3 n = sample(s);
        sum.position += n * positionInfluence;
        sum.rotation += n * rotationInfluence;
    }
    offset_ = sum;
    Transform& t = transform();
    t.setLocalPosition(restPosition_ + offset_.position);
    // Multiplied on the right, so the offset turns about the rest pose's own axes.
    t.setLocalRotation(restRotation_ * eulerToQuat(offset_.rotation));
    // Read back rather than kept from the sum: setLocalRotation normalizes, and the later
    // comparisons are exact.
    writtenPosition_ = t.localPosition();
    writtenRotation_ = t.localRotation();
    applied_ = true;
}

// Position and turn are each taken as the new rest only when someone else wrote them: a look
// controller that sets the camera's turn every frame leaves the shaken position alone, which
// would otherwise become the next rest and wander off frame by frame.
void CameraShake::captureRest() {
    const Transform& t = transform();
    // With rest x at 1 and 1.2 written, finding 1.2 keeps the rest at 1, while finding 3 makes 3
    // the new rest.
    if (!applied_ || t.localPosition() != writtenPosition_) restPosition_ = t.localPosition();
    if (!applied_ || t.localRotation() != writtenRotation_) restRotation_ = t.localRotation();
}

void CameraShake::restore() {
    offset_ = {};
    // step comes here on every idle frame; returning early keeps a still camera from being marked
    // as changed each time.
    if (!applied_) return;
    applied_ = false;
    Transform& t = transform();
    // What someone else wrote since stands.
    if (t.localPosition() == writtenPosition_) t.setLocalPosition(restPosition_);
    if (t.localRotation() == writtenRotation_) t.setLocalRotation(restRotation_);
}

void CameraShake::onDisable() {
    stopAll();
}

}  // namespace nd
