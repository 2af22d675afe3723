/*
 * Passes the game's integer settings to and from the one StoredSettings store and decides when
 * they reach the disk. Writes stay in memory until commit(); while a CommitTogether is alive,
 * commit() only notes the request, and the outermost destructor carries it out.
 */
#include "game_flow/StoredKeys.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/services/StoredSettings.h"

namespace nd {

int StoredKey::read() const { return StoredSettings::instance().getInt(name, defaultValue); }

int StoredKey::readOr(int fallback) const {
    return StoredSettings::instance().getInt(name, fallback);
}

// Needs lowest <= highest, as std::clamp does.
int StoredKey::readWithin(int lowest, int highest) const {
    return std::clamp(read(), lowest, highest);
}

void StoredKey::write(int value) const { StoredSettings::instance().setInt(name, value); }

bool StoredKeys::chooseNeighbour(int n) {
    if (n < 1 || n > kNeighbourCount) return false;
    // Rewrites all five keys, so an earlier choice is cleared: n = 3 stores 0, 0, 1, 0, 0.
    for (int i = 0; i < kNeighbourCount; ++i) Character[i].write(i + 1 == n ? 1 : 0);
    return true;
}

int StoredKeys::chosenNeighbour() {
    for (int i = 0; i < kNeighbourCount; ++i)
        if (Character[i].read() == 1) return i + 1;
    return 0;
}

int StoredKeys::saturatingAdd(int a, int b) {
    // Summed in the wider type, since int overflow is undefined: the largest int plus 150 clamps
    // back to the largest int.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

int StoredKeys::addCoins(int coins) {
    const int owned = saturatingAdd(score.read(), coins);
    score.write(owned);
    return owned;
}

bool StoredKeys::commit() {
    if (togetherDepth_ > 0) {
        commitWanted_ = true;
        return true;
    }
    return StoredSettings::instance().commit();
}

StoredKeys::CommitTogether::CommitTogether() {
    ++togetherDepth_;
}

StoredKeys::CommitTogether::~CommitTogether() {
    // Inner scopes only lower the depth. The exchange also clears the request, so the next scope
    // starts without one.
    if (--togetherDepth_ > 0 || !std::exchange(commitWanted_, false)) return;
    StoredSettings::instance().commit();
}

}  // namespace nd
