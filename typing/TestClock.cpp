/*
 * Advances a test run by one second of elapsed, remaining and shown clock time.
 */
#include "typing/TestClock.h"

namespace kw::TestClock {

void tick(TestRun &run)
{
    // At zero seconds, borrow a minute first, so 3:00 ticks to 2:59.
    if (run.clockSeconds == 0) {
        run.clockMinutes -= 1;
        run.clockSeconds = 60;
    }
    run.elapsedSeconds += 1;
    run.remainingSeconds -= 1;
    run.clockSeconds -= 1;
}

} // namespace kw::TestClock
