#include "game_flow/ScoreScript.h"

#include <string>

#include "game_flow/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflection.h"
#include "platform/services/Random.h"
#include "platform/ui/UiText.h"

namespace nd {

ND_COMPONENT(ScoreScript) {
    r.field("scoreobjects", &ScoreScript::scoreobjects)
        .field("curentindex", &ScoreScript::curentindex)
        .field("score", &ScoreScript::score)
        .field("currentscore", &ScoreScript::currentscore)
        .field("textScore", &ScoreScript::textScore)
        .op("Coinsadd", &ScoreScript::Coinsadd)
        .op("NewRandomObject", &ScoreScript::NewRandomObject);
}

void ScoreScript::start() {
    instance = this;
    score = StoredKeys::score.read();
    show();
}

void ScoreScript::update() {
    score = StoredKeys::score.read();
    show();
}

// The award builds on the stored count, not on the read-out of the last frame, and is committed
// at once: coins are never lost to another writer or to the game being closed.
void ScoreScript::Coinsadd() {
    const int award = Random::global().range(kMinAward, kMaxAwardExclusive);
    Log::get().info("coins awarded: " + std::to_string(award));
    score = StoredKeys::addCoins(award);
    currentscore = award;
    StoredKeys::commit();
    show();
    currentscore = 0;
}

void ScoreScript::NewRandomObject() {
    const int count = static_cast<int>(scoreobjects.size());
    if (count > 0) {
        const int j = Random::global().range(0, count);
        if (curentindex >= 0 && curentindex < count) scoreobjects[curentindex]->setActive(false);
        curentindex = j;
        scoreobjects[j]->setActive(true);
    }
    Coinsadd();
}

void ScoreScript::show() { textScore->text = std::to_string(score); }

}  // namespace nd
