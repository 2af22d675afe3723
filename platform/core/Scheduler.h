#pragma once
// Waiting sequences and timed calls. Both belong to the object of the component that started
// them: deactivating or removing that object stops them, a scene load discards those of every
// object that is not kept.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace nd {

class Component;
class GameObject;
struct Time;
struct OpInfo;

class Scheduler {
public:
    explicit Scheduler(const Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    SequenceId start(Component& owner, Sequence sequence);
    void stop(SequenceId id);
    void stopAll(const Component& owner);
    void stopAllOn(const GameObject& object);
    bool running(SequenceId id) const;
    std::size_t sequenceCount() const;

    void invoke(Component& owner, std::string_view operation, float delay, float interval);
    void cancelInvoke(const Component& owner, std::string_view operation = {});
    void cancelInvokesOn(const GameObject& object);
    bool isInvoking(const Component& owner, std::string_view operation) const;
    std::size_t timedCallCount() const;

    // Frame steps.
    void resumeSequences();
    void runTimedCalls();

private:
    struct Entry {
        SequenceId id = 0;
        Sequence::Handle handle;
        Ref<Component> owner;
        const GameObject* object = nullptr;
        bool cancelled = false;
    };
    struct TimedCall {
        Ref<Component> owner;
        const GameObject* object = nullptr;
        const OpInfo* op = nullptr;
        double due = 0;
        float interval = 0;  // > 0 repeats
        bool live = true;
    };
    // Runs the coroutine to its next wait; false when it is finished or was stopped.
    bool step(Entry& e);
    void cancel(Entry& e);
    void compact();

    const Time& time_;
    std::vector<std::unique_ptr<Entry>> sequences_;  // stable while a step starts more
    std::vector<TimedCall> calls_;
    SequenceId nextId_ = 1;
    std::vector<const Entry*> runningStack_;  // sequences inside resume(), innermost last
};

}  // namespace nd
