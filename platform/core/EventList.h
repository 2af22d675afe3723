#pragma once
// A scene-wired event: a list of bound operations (object, class, operation, optional int),
// raised by a button's press or a door's opening. Each call runs behind the exception boundary.
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace nd {

class GameObject;
struct ClassInfo;
struct OpInfo;

struct EventCall {
    Ref<GameObject> target;
    const ClassInfo* cls = nullptr;
    const OpInfo* op = nullptr;
    std::optional<int> arg;
};

class EventList {
public:
    void add(EventCall call) { calls_.push_back(std::move(call)); }
    void clear() { calls_.clear(); }
    const std::vector<EventCall>& calls() const { return calls_; }
    std::vector<EventCall>& calls() { return calls_; }
    bool empty() const { return calls_.empty(); }
    void invoke() const;

private:
    std::vector<EventCall> calls_;
};

}  // namespace nd
