// Held / pressed-this-frame rules, run through every writer: touch keys, touch buttons and the
// standard Fire1.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "InputFixture.h"

namespace {

using ndtest::InputFixture;

enum class Event { Press, Release };

// One step of a case: the events are written in order, the frame is sampled once, then held and
// down are compared.
struct Frame {
    std::vector<Event> before;  // events written before this frame's sample
    bool held;
    bool down;
};

// The frames run in order on one fixture, so what a frame expects depends on the ones before it.
struct Case {
    const char* name;
    std::vector<Frame> frames;
};

// A press counts even if its release arrives before the sample: that frame reads held and down,
// and the next one neither. A release followed by a press within one frame sets down again
// although held never reads false.
const std::vector<Case> kCases = {
    {"press then hold then release",
     {{{Event::Press}, true, true},
      {{}, true, false},
      {{}, true, false},
      {{Event::Release}, false, false}}},
    {"press and release between two frames",
     {{{Event::Press, Event::Release}, true, true}, {{}, false, false}}},
    {"press again while held is no new press",
     {{{Event::Press}, true, true}, {{Event::Press}, true, false}}},
    {"release and press again between two frames",
     {{{Event::Press}, true, true},
      {{Event::Release, Event::Press}, true, true},
      {{}, true, false}}},
    {"release without a press", {{{Event::Release}, false, false}, {{}, false, false}}},
};

// Wraps one input path in the same three calls, so that the whole case table runs on it unchanged.
struct Writer {
    const char* name;
    std::function<void(InputFixture&, Event)> write;
    std::function<bool(InputFixture&)> held;
    std::function<bool(InputFixture&)> down;
};

const std::vector<Writer> kWriters = {
    {"touch key",
     [](InputFixture& f, Event e) {
         e == Event::Press ? f.touch.pressKey("Space") : f.touch.releaseKey("Space");
     },
     [](InputFixture& f) { return f.touch.getKey("Space"); },
     [](InputFixture& f) { return f.touch.getKeyDown("Space"); }},
    {"touch button",
     [](InputFixture& f, Event e) {
         e == Event::Press ? f.touch.pressButton("Fire1") : f.touch.releaseButton("Fire1");
     },
     [](InputFixture& f) { return f.touch.getButton("Fire1"); },
     [](InputFixture& f) { return f.touch.getButtonDown("Fire1"); }},
    {"standard Fire1",
     [](InputFixture& f, Event e) {
         // Here a second Press stands for another pointer, not a repeat. The table still fits
         // because no case releases after pressing twice.
         e == Event::Press ? f.standard.pointerDown() : f.standard.pointerUp();
     },
     [](InputFixture& f) { return f.standard.getButton("Fire1"); },
     [](InputFixture& f) { return f.standard.getButtonDown("Fire1"); }},
};

TEST(ButtonLatch, HeldAndPressedThisFrameForEveryWriter) {
    for (const Writer& w : kWriters) {
        for (const Case& c : kCases) {
            // The inputs are process-wide, so each case needs a new fixture to clear what the last
            // one left held.
            InputFixture f;
            for (std::size_t i = 0; i < c.frames.size(); ++i) {
                for (Event e : c.frames[i].before) w.write(f, e);
                f.frame();
                SCOPED_TRACE(std::string(w.name) + ": " + c.name + ", frame " +
                             std::to_string(i + 1));
                EXPECT_EQ(w.held(f), c.frames[i].held);
                EXPECT_EQ(w.down(f), c.frames[i].down);
            }
        }
    }
}

TEST(ButtonLatch, StateChangesOnlyAtTheFrameSample) {
    InputFixture f;
    f.touch.pressKey("T");
    f.standard.pointerDown();
    EXPECT_FALSE(f.touch.getKeyDown("T"));
    EXPECT_FALSE(f.standard.getButton("Fire1"));
    f.frame();
    // This comes after the sample, so both reads below still show the press.
    f.touch.releaseKey("T");
    EXPECT_TRUE(f.touch.getKey("T")) << "a release mid-frame shows only from the next frame";
    EXPECT_TRUE(f.touch.getKeyDown("T"));
}

TEST(ButtonLatch, NamesAreIndependent) {
    InputFixture f;
    f.touch.pressKey("LeftShift");
    f.frame();
    EXPECT_TRUE(f.touch.getKey("LeftShift"));
    EXPECT_FALSE(f.touch.getKey("Space"));
    EXPECT_FALSE(f.touch.getButton("LeftShift")) << "keys and buttons are apart";
    EXPECT_FALSE(f.touch.getKey("NoSuchKey"));
}

TEST(StandardInput, Fire1FollowsEveryPointer) {
    InputFixture f;
    // An up without a down must not count as -1: the two downs would then make 1, and the first
    // lift below would already let go of Fire1.
    f.standard.pointerUp();  // a touch that began before the game saw it
    f.standard.pointerDown();
    f.standard.pointerDown();  // second finger
    f.frame();
    EXPECT_TRUE(f.standard.getButtonDown("Fire1"));
    f.standard.pointerUp();
    f.frame();
    EXPECT_TRUE(f.standard.getButton("Fire1")) << "one finger still down";
    EXPECT_FALSE(f.standard.getButtonDown("Fire1"));
    f.standard.pointerUp();
    f.frame();
    EXPECT_FALSE(f.standard.getButton("Fire1"));

    f.standard.pointerDown();
    f.standard.pointerDown();
    // Drops both pointers in one call. The presses came before the sample, so Fire1 still reads as
    // pressed for one frame and is gone in the next.
    f.standard.releaseAll();
    f.frame();
    EXPECT_TRUE(f.standard.getButtonDown("Fire1"));
    f.frame();
    EXPECT_FALSE(f.standard.getButton("Fire1"));
    EXPECT_FALSE(f.standard.getButton("Fire2")) << "the standard input has only Fire1";
}

}  // namespace
