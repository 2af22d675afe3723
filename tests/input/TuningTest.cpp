// The player's tuning of the look: scaled and turned over where it is latched, so every writer
// (the touch look area, the mouse, the driver) gets it; the stick is left alone.
#include <gtest/gtest.h>

#include "InputFixture.h"

namespace {

using ndtest::InputFixture;

TEST(LookTuning, ScalesAndTurnsOverTheLookNotTheStick) {
    struct Case {
        float scale;
        bool invert;
        float x, y;  // latched from a write of 2 and -1
    };
    const Case cases[] = {{1, false, 2, -1}, {2.5f, false, 5, -2.5f}, {0.25f, true, 0.5f, 0.25f},
                          {1, true, 2, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.invert ? " inverted" : ""));
        InputFixture f;
        f.touch.setTuning({c.scale, c.invert, false, 1});
        f.touch.setAxis("Mouse X", 2);
        f.touch.setAxis("Mouse Y", -1);
        f.touch.setAxis("Horizontal", 0.5f);
        f.frame();
        EXPECT_FLOAT_EQ(f.touch.getAxis("Mouse X"), c.x);
        EXPECT_FLOAT_EQ(f.touch.getAxis("Mouse Y"), c.y);
        EXPECT_FLOAT_EQ(f.touch.getAxis("Horizontal"), 0.5f);
        // Forgetting the input (focus lost) keeps the player's tuning.
        f.touch.reset();
        EXPECT_EQ(f.touch.tuning().lookScale, c.scale);
        f.touch.setTuning({});
    }
}

}  // namespace
