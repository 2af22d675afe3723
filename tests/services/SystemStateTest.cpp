/*
 * Checks two pieces of process-wide state, internet reachability and the pointer lock. Both
 * outlive a test, so each test sets the state it needs and puts a neutral one back.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/services/CommandLine.h"
#include "platform/services/InternetReachability.h"
#include "platform/services/PointerLock.h"

namespace nd {
namespace {

TEST(InternetOption, OnAndOffSetReachabilityAnythingElseIsAnError) {
    Log::get().setEchoToStderr(false);
    Log::get().clearErrors();
    struct Case {
        std::vector<std::string> arguments;
        bool before, accepted, after;
    };
    // "maybe" is tried from both starting states, so a refusal that forced either one would be
    // caught. Matching is case-sensitive, and a missing option is accepted without changing
    // anything.
    const Case cases[] = {
        {{"--internet", "off"}, true, true, false},
        {{"--internet=on"}, false, true, true},
        {{}, false, true, false},
        {{"--internet", "maybe"}, true, false, true},
        {{"--internet", "maybe"}, false, false, false},
        {{"--internet", "ON"}, false, false, false},
    };
    for (const Case& c : cases) {
        Log::get().clearErrors();
        setInternetReachable(c.before);
        EXPECT_EQ(applyInternetOption(CommandLine(c.arguments)), c.accepted);
        EXPECT_EQ(internetReachable(), c.after);
        EXPECT_EQ(Log::get().errors().size(), c.accepted ? 0u : 1u);
    }
    setInternetReachable(true);
    Log::get().setEchoToStderr(true);
}

TEST(PointerLock, HandlerSeesEveryRequestAndSystemChangesAreOnlyRecorded) {
    std::vector<bool> seen;
    setPointerLockHandler([&](bool locked) { seen.push_back(locked); });
    lockPointer();
    EXPECT_TRUE(pointerLocked());
    // Updates the state without calling the handler, so `seen` gets no entry for it.
    notePointerLockState(false);  // e.g. the window lost focus
    EXPECT_FALSE(pointerLocked());
    releasePointerLock();
    // Releasing an unlocked pointer still reaches the handler, hence the second false.
    releasePointerLock();
    EXPECT_FALSE(pointerLocked());
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false}));

    // The handler refers to the local `seen`, so it must be removed before the test ends.
    setPointerLockHandler({});
    lockPointer();  // headless: state only
    EXPECT_TRUE(pointerLocked());
    EXPECT_EQ(seen.size(), 3u);
}

TEST(PointerLock, HandlerMayReplaceItselfWhileRunning) {
    int secondCalls = 0;
    // The handler is replaced during its own call, so the running function has to stay alive until
    // it returns. The first release runs the outer one, the second the inner, giving a count of 1.
    setPointerLockHandler([&](bool) { setPointerLockHandler([&](bool) { ++secondCalls; }); });
    releasePointerLock();
    releasePointerLock();
    EXPECT_EQ(secondCalls, 1);
    setPointerLockHandler({});
}

}  // namespace
}  // namespace nd
