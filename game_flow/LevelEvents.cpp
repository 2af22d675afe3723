/*
 * Holds a table of function pointers, one row per level and one column per event. Registration
 * fills it during static initialisation, and tellLevel later reads a slot and calls it, an empty
 * slot counting as not answered.
 */
#include "game_flow/LevelEvents.h"

#include <array>
#include <stdexcept>
#include <string>

#include "game_flow/LevelScript.h"

namespace nd {

namespace {

constexpr int kLevels = 25;
// Must name the last event of the enum: one added after it would index past the row.
constexpr int kEvents = int(LevelEvent::NeighbourAttacking) + 1;

using Table = std::array<std::array<LevelAnswer, kEvents>, kLevels + 1>;

Table& answers() {
    // Built on first use, so it exists whichever answers file registers first.
    static Table table{};
    return table;
}

LevelAnswer answerOf(int level, LevelEvent event) {
    if (level < 1 || level > kLevels) return nullptr;
    return answers()[std::size_t(level)][std::size_t(event)];
}

}  // namespace

LevelAnswers& LevelAnswers::on(LevelEvent event, LevelAnswer answer) {
    LevelAnswer& slot = answers()[std::size_t(level_)][std::size_t(event)];
    if (slot)
        throw std::logic_error("level " + std::to_string(level_) + " answers event " +
                               std::to_string(int(event)) + " twice");
    slot = answer;
    return *this;
}

bool LevelAnswers::has(int level, LevelEvent event) { return answerOf(level, event) != nullptr; }

bool registerLevelAnswers(int level, void (*fill)(LevelAnswers&)) {
    // Checked here because on() indexes the table by level unchecked.
    if (level < 1 || level > kLevels)
        throw std::logic_error("answers for level " + std::to_string(level) + ", not 1 to 25");
    LevelAnswers a(level);
    fill(a);
    return true;
}

bool tellLevel(int level, LevelEventInfo& info) {
    LevelAnswer answer = answerOf(level, info.event);
    return answer && answer(info);
}

bool tellLevel(LevelEventInfo& info) { return tellLevel(currentLevel(), info); }

}  // namespace nd
