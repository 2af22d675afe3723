#pragma once
// A rectangle on the screen in pixels. Screen pixels start at the bottom-left corner with y up,
// as the anchors do; the window layer flips its top-down touch coordinates.
#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace nd {

struct UiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }

    // Half-open, so a point on the edge between two neighbours belongs to one of them.
    bool contains(glm::vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }

    UiRect intersect(const UiRect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min());
        const glm::vec2 hi = glm::min(max(), o.max());
        return {lo.x, lo.y, std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)};
    }

    bool operator==(const UiRect&) const = default;
};

}  // namespace nd
