/*
 * Registers CallProbe's operations under the names UiFixture::bind looks up.
 */
#include "UiFixture.h"

namespace ndtest {

ND_COMPONENT(CallProbe) {
    r.op("Count", &CallProbe::Count).op("CountWith", &CallProbe::CountWith);
}

}  // namespace ndtest
