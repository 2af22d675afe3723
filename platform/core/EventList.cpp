/*
 * Raises a wired event by running its calls in list order. Targets and components are looked up at
 * the moment of the call, and a missing one is thrown inside the guard.
 */
#include "platform/core/EventList.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/World.h"

namespace nd {

void EventList::invoke() const {
    // Copy: a bound operation may rewire this very list.
    const std::vector<EventCall> calls = calls_;
    for (const EventCall& call : calls) {
        // Read anew for each call, so a target removed by an earlier call counts as missing.
        GameObject* target = call.target.tryGet();
        const char* name = call.op ? call.op->name.c_str() : "event";
        World::guarded(target, nullptr, name, [&] {
            if (!target) call.target.get();  // throws with what was missing
            Component* c = call.cls ? target->getComponent(*call.cls) : nullptr;
            if (!c)
                throw MissingReference("missing component " +
                                       (call.cls ? call.cls->name : std::string("?")) + " on " +
                                       target->path());
            // A call wired without an argument passes 0.
            call.op->call(*c, call.arg.value_or(0));
        });
    }
}

}  // namespace nd
