#pragma once
// The test clock: one tick is one second of test time. The session ticks
// once for every whole second its steady clock has counted.
#include "typing/TestRun.h"

namespace kw::TestClock {

constexpr int housekeepingIntervalMs = 1000;

// One tick: the shown seconds roll over from 00 to 59 with the minute.
void tick(TestRun &run);

// The time is over once the countdown has run and nothing remains.
inline bool isOver(const TestRun &run) { return run.elapsedSeconds != 0 && run.remainingSeconds == 0; }

} // namespace kw::TestClock
