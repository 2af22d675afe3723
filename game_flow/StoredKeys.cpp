#include "game_flow/StoredKeys.h"

#include "platform/services/StoredSettings.h"

namespace nd {

int StoredKey::read() const { return StoredSettings::instance().getInt(name, defaultValue); }

int StoredKey::readOr(int fallback) const {
    return StoredSettings::instance().getInt(name, fallback);
}

void StoredKey::write(int value) const { StoredSettings::instance().setInt(name, value); }

bool StoredKeys::chooseNeighbour(int n) {
    if (n < 1 || n > kNeighbourCount) return false;
    for (int i = 0; i < kNeighbourCount; ++i) Character[i].write(i + 1 == n ? 1 : 0);
    return true;
}

int StoredKeys::chosenNeighbour() {
    for (int i = 0; i < kNeighbourCount; ++i)
        if (Character[i].read() == 1) return i + 1;
    return 0;
}

bool StoredKeys::commit() { return StoredSettings::instance().commit(); }

}  // namespace nd
