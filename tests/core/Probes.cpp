/*
 * Registers the probes' fields and operations under string names, which is how tests reach Tick or
 * everySecond through invoke and callOperation.
 */
#include "Probes.h"

using ndtest::Recorder;
using ndtest::Ticker;

ND_COMPONENT(Recorder) { r.field("id", &Recorder::id); }

ND_COMPONENT(Ticker) {
    r.field("target", &Ticker::target)
        .field("peer", &Ticker::peer)
        .field("list", &Ticker::list)
        .field("speed", &Ticker::speed)
        .op("Tick", &Ticker::Tick)
        .op("TickWith", &Ticker::TickWith)
        .op("UseTarget", &Ticker::UseTarget)
        .op("everySecond", &Ticker::everySecond);
}
