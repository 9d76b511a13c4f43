#pragma once
// A test program runs its tests one after another in one process as well as
// one per process. A singleton that keeps a user's or a test's state adds,
// when it is first made, how it forgets that state; the test harness runs
// them all between two tests, so the next one starts as a new process
// would. The application never runs them.
#include <functional>

namespace kit {

// Safe from any thread. The hooks run in the reverse order of their adding
// (the last made forgets first, as statics are destroyed), each once per
// run, on the main thread.
void addResetForTesting(std::function<void()> reset);
void runResetsForTesting();

}  // namespace kit
