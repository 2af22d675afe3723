/*
 * Runs coroutine sequences and delayed operation calls against the frame clock. start() steps a
 * sequence to its first suspension at once; resumeSequences() later continues those whose time or
 * frame has come, and runTimedCalls() fires the calls that are due. Callbacks may start or cancel
 * other entries in the middle of a pass, so cancelling only marks or empties an entry, and removal
 * waits until the pass is over.
 */
#include "platform/core/Scheduler.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace nd {

namespace {
const Time* gClock = nullptr;
// Lets a time count as reached when summed frame times fall a rounding error short of it.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

double SequenceClock::gameTime() { return gClock ? gClock->time : 0.0; }
std::uint64_t SequenceClock::frame() { return gClock ? gClock->frameCount : 0; }

Scheduler::~Scheduler() {
    for (auto& e : sequences_)
        if (e->handle) e->handle.destroy();
    // Cleared only if it is this scheduler's clock, so another scheduler's stays in use.
    if (gClock == &time_) gClock = nullptr;
}

// ---- sequences ---------------------------------------------------------------------------

SequenceId Scheduler::start(Component& owner, Sequence sequence) {
    gClock = &time_;
    Sequence::Handle h = sequence.release();
    if (!h) return 0;
    // release() passed ownership of the coroutine here, so a refused one has to be destroyed by
    // hand.
    if (!owner.gameObject().activeInHierarchy()) {
        h.destroy();
        Log::get().error(owner.gameObject().path() + " " + owner.className() +
                         ": cannot start a sequence on an inactive object");
        return 0;
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->handle = h;
    entry->owner.reset(&owner);
    entry->object = &owner.gameObject();
    // Entries live on the heap, so this reference holds while the body starts further sequences
    // and the vector grows.
    Entry& e = *entry;
    sequences_.push_back(std::move(entry));
    const SequenceId id = e.id;
    step(e);
    return id;
}

// Resumes once and returns false when the sequence has ended and its coroutine is destroyed. A
// nested start() pushes on top of the stack, so the stack holds every sequence now executing.
bool Scheduler::step(Entry& e) {
    runningStack_.push_back(&e);
    e.handle.resume();
    runningStack_.pop_back();
    auto& promise = e.handle.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            World::reportError(e.object, e.owner.tryGet(), "sequence", ex.what());
        } catch (...) {
            World::reportError(e.object, e.owner.tryGet(), "sequence", "unknown exception");
        }
    }
    // A sequence cancelled while it was running ends here, now that control has left its body.
    if (e.cancelled || promise.error || e.handle.done()) {
        e.handle.destroy();
        e.handle = {};
        return false;
    }
    return true;
}

void Scheduler::cancel(Entry& e) {
    e.cancelled = true;
    if (!e.handle) return;
    // A sequence that stops itself (or an outer one) is destroyed when it next suspends.
    if (std::find(runningStack_.begin(), runningStack_.end(), &e) != runningStack_.end()) return;
    // The entry stays in place with an empty handle, because resumeSequences() may be walking the
    // vector by index.
    e.handle.destroy();
    e.handle = {};
}

void Scheduler::stop(SequenceId id) {
    for (auto& e : sequences_)
        if (e->id == id && e->handle) cancel(*e);
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : sequences_)
        if (e->handle && !e->cancelled && e->owner.tryGet() == &owner) cancel(*e);
}

void Scheduler::stopAllOn(const GameObject& object) {
    for (auto& e : sequences_)
        if (e->handle && !e->cancelled && e->object == &object) cancel(*e);
}

bool Scheduler::running(SequenceId id) const {
    for (const auto& e : sequences_)
        if (e->id == id) return e->handle && !e->cancelled;
    return false;
}

std::size_t Scheduler::sequenceCount() const {
    std::size_t n = 0;
    for (const auto& e : sequences_) n += e->handle && !e->cancelled;
    return n;
}

void Scheduler::resumeSequences() {
    gClock = &time_;
    // The count is fixed first: sequences started during the loop have already taken their first
    // step and wait for the next pass.
    const std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Entry& e = *sequences_[i];
        if (!e.handle || e.cancelled) continue;
        const auto& p = e.handle.promise();
        // With wakeAt 2.0 and a time of 1.9999999995, the sum is 2.0000000005, so the sequence
        // resumes in this frame.
        const bool ready = p.wake == Sequence::promise_type::Wake::Time
                               ? time_.time + kTimeEpsilon >= p.wakeAt
                               : time_.frameCount >= p.wakeFrame;
        if (ready) step(e);
    }
    compact();
}

void Scheduler::compact() {
    // The stack holds pointers to entries, so none may be erased while a sequence is executing.
    if (!runningStack_.empty()) return;
    std::erase_if(sequences_, [](const auto& e) { return !e->handle; });
}

// ---- timed calls -------------------------------------------------------------------------

void Scheduler::invoke(Component& owner, std::string_view operation, float delay, float interval) {
    // Resolved now, so a wrong name is logged when the call is made and not when it falls due.
    const OpInfo* op = owner.classInfo().op(operation);
    if (!op || op->takesInt) {
        Log::get().error(owner.gameObject().path() + " " + owner.className() + ": no operation '" +
                         std::string(operation) + "' without arguments for a timed call");
        return;
    }
    TimedCall call;
    call.owner.reset(&owner);
    call.object = &owner.gameObject();
    call.op = op;
    // A negative delay counts as zero: -1 at time 5 is due at 5 and fires in the next
    // runTimedCalls().
    call.due = time_.time + std::max(0.0f, delay);
    call.interval = interval;
    calls_.push_back(std::move(call));
}

void Scheduler::cancelInvoke(const Component& owner, std::string_view operation) {
    // An empty operation name cancels all of the owner's calls. They are only marked, since
    // runTimedCalls() may be holding indexes into the vector.
    for (auto& t : calls_)
        if (t.live && t.owner.tryGet() == &owner && (operation.empty() || t.op->name == operation))
            t.live = false;
}

void Scheduler::cancelInvokesOn(const GameObject& object) {
    for (auto& t : calls_)
        if (t.live && t.object == &object) t.live = false;
}

bool Scheduler::isInvoking(const Component& owner, std::string_view operation) const {
    for (const auto& t : calls_)
        if (t.live && t.owner.tryGet() == &owner && t.op->name == operation) return true;
    return false;
}

std::size_t Scheduler::timedCallCount() const {
    std::size_t n = 0;
    for (const auto& t : calls_) n += t.live;
    return n;
}

void Scheduler::runTimedCalls() {
    // Calls due this frame, earliest first (ties in the order they were made).
    std::vector<std::size_t> due;
    // Indexes are kept instead of pointers, because a callback that calls invoke() can reallocate
    // the vector. Calls added that way wait for the next pass.
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (calls_[i].live && calls_[i].due <= time_.time + kTimeEpsilon) due.push_back(i);
    std::stable_sort(due.begin(), due.end(),
                     [&](std::size_t a, std::size_t b) { return calls_[a].due < calls_[b].due; });
    for (std::size_t i : due) {
        if (!calls_[i].live) continue;  // cancelled by an earlier call this frame
        Component* owner = calls_[i].owner.tryGet();
        const OpInfo* op = calls_[i].op;
        // Rescheduled before the call, so a cancelInvoke() from inside the callback sticks. The
        // interval is added to the due time, not the current time, so lateness doesn't build up:
        // due 2.0 with interval 0.5, run at 3.2, fires once and moves to 2.5, which fires in the
        // next pass.
        if (calls_[i].interval > 0)
            calls_[i].due += calls_[i].interval;
        else
            calls_[i].live = false;
        // An owner that is inactive when its call falls due loses the call for good, even a
        // repeating one; reactivating it doesn't bring the call back.
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            calls_[i].live = false;
            continue;
        }
        World::guarded(&owner->gameObject(), owner, op->name.c_str(), [&] { op->call(*owner, 0); });
    }
    std::erase_if(calls_, [](const TimedCall& t) { return !t.live; });
}

}  // namespace nd
