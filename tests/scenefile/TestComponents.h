/*
 * Declares plain data components whose members range from scalars and text to references, lists, a
 * nested record and events. Door's operations only record that they ran, so a caller can check the
 * effect afterwards.
 */
#pragma once
// Small components that carry every kind of scene-settable field.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Reflection.h"

namespace sftest {

enum class Mode { LerpPosition, LerpRotation, Snap };

struct Hint {
    std::string text;
    std::int32_t level = 0;
    nd::Ref<nd::GameObject> marker;
    static void reflect(nd::RecordBuilder<Hint>& r);
};

struct Door : nd::Component {
    float speed = 1;
    int opened = 0;
    // Starts at -1, so a call of OpenTo(0) can be told from no call.
    int openedTo = -1;
    void Open() { ++opened; }
    void OpenTo(int step) { openedTo = step; }
    static void reflectBase(nd::ClassBuilder<Door>& r);
};

struct SlidingDoor : Door {};

struct Holder : nd::Component {
    bool flag = false;
    std::int32_t count = 0;
    float speed = 0;
    std::string label;
    nd::Vec3 offset{0, 0, 0};
    nd::Color tint{0, 0, 0, 0};
    Mode mode = Mode::LerpPosition;
    nd::Ref<nd::GameObject> target;
    nd::Ref<Door> door;
    std::vector<nd::Ref<nd::GameObject>> items;
    std::vector<std::int32_t> numbers;
    Hint hint;
    std::vector<Hint> hints;
    nd::EventList onUse;
};

}  // namespace sftest

// The numbers repeat the enumerators' own values, so reordering Mode means changing this list too.
ND_ENUM(sftest::Mode, {"LerpPosition", 0}, {"LerpRotation", 1}, {"Snap", 2});
