/*
 * Registers the test components with the reflection layer, giving each field and callable
 * operation the string name it is reached by. Door's list sits in one static function that its
 * registration block calls.
 */
#include "TestComponents.h"

using sftest::Door;
using sftest::Holder;
using sftest::SlidingDoor;

void sftest::Hint::reflect(nd::RecordBuilder<Hint>& r) {
    r.field("text", &Hint::text).field("level", &Hint::level).field("marker", &Hint::marker);
}

void Door::reflectBase(nd::ClassBuilder<Door>& r) {
    r.field("speed", &Door::speed).op("Open", &Door::Open).op("OpenTo", &Door::OpenTo);
}

ND_COMPONENT(Door) { Door::reflectBase(r); }

// SlidingDoor has no members of its own, so naming Door as the base is all it registers.
ND_COMPONENT(SlidingDoor) { r.base<Door>(); }

ND_COMPONENT(Holder) {
    r.field("flag", &Holder::flag)
        .field("count", &Holder::count)
        .field("speed", &Holder::speed)
        .field("label", &Holder::label)
        .field("offset", &Holder::offset)
        .field("tint", &Holder::tint)
        .field("mode", &Holder::mode)
        .field("target", &Holder::target)
        .field("door", &Holder::door)
        .field("items", &Holder::items)
        .field("numbers", &Holder::numbers)
        .field("hint", &Holder::hint)
        .field("hints", &Holder::hints)
        .field("onUse", &Holder::onUse);
}
