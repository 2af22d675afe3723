#pragma once
// Stand-ins for the classes the verbs reach by name (tests/verbs/HookNames.h), registered under
// those names in this test program only: each counts the calls of its operations and keeps its
// fields. Those named Level... enroll as level scripts when they start.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace ndtest {

class StandIn : public nd::Component {
public:
    static constexpr int kSlots = 8;
    std::map<std::string, int, std::less<>> calls;
    bool bools[kSlots] = {};
    std::int32_t ints[kSlots] = {};
    float floats[kSlots] = {};
    nd::Ref<nd::GameObject> objects[kSlots];

    void start() override;
    int called(std::string_view op) const {
        auto it = calls.find(op);
        return it == calls.end() ? 0 : it->second;
    }
    // A field of the stand-in's table by name.
    bool& boolean(std::string_view field);
    std::int32_t& integer(std::string_view field);
    float& real(std::string_view field);
    nd::Ref<nd::GameObject>& object(std::string_view field);
};

// Adds the stand-in registered as `className` to `object`.
StandIn* addStandIn(nd::GameObject& object, std::string_view className);

}  // namespace ndtest
