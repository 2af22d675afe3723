/*
 * Checks when values written to the touch axes become readable: a write shows only after the next
 * f.frame(). Horizontal and Vertical then keep their last value over further frames, while Mouse X
 * and Mouse Y sum the writes made between two samples and drop to 0 on a frame without any.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "InputFixture.h"

namespace {

using ndtest::InputFixture;

TEST(TouchAxes, StickKeepsItsValueUntilWrittenAgain) {
    InputFixture f;
    f.touch.setAxis("Horizontal", 0.75f);
    f.touch.setAxis("Vertical", -1);
    EXPECT_EQ(f.touch.getAxis("Horizontal"), 0) << "latched at the frame sample";
    f.frame();
    f.frame();
    EXPECT_FLOAT_EQ(f.touch.getAxis("Horizontal"), 0.75f);
    EXPECT_FLOAT_EQ(f.touch.getAxis("Vertical"), -1);
    // Two stick writes before one sample replace each other, so the later 0 wins and 0.25 is never
    // seen.
    f.touch.setAxis("Horizontal", 0.25f);
    f.touch.setAxis("Horizontal", 0);  // stick let go
    f.touch.setAxis("Vertical", std::numeric_limits<float>::quiet_NaN());
    f.frame();
    EXPECT_EQ(f.touch.getAxis("Horizontal"), 0);
    EXPECT_FLOAT_EQ(f.touch.getAxis("Vertical"), -1) << "a non-finite write is ignored";
    EXPECT_EQ(f.touch.getAxis("Unknown"), 0);
}

TEST(TouchAxes, LookDeltasAddUpAndLastOneFrame) {
    InputFixture f;
    f.touch.setAxis("Mouse X", 2);
    f.touch.setAxis("Mouse X", 3);
    f.touch.setAxis("Mouse Y", -1.5f);
    f.frame();
    EXPECT_FLOAT_EQ(f.touch.getAxis("Mouse X"), 5);
    EXPECT_FLOAT_EQ(f.touch.getAxis("Mouse Y"), -1.5f);
    f.frame();
    EXPECT_EQ(f.touch.getAxis("Mouse X"), 0);
    EXPECT_EQ(f.touch.getAxis("Mouse Y"), 0);
    f.touch.setAxis("Mouse X", 1);
    f.frame();
    EXPECT_FLOAT_EQ(f.touch.getAxis("Mouse X"), 1);
}

}  // namespace
