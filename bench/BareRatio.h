#pragma once
// Pairs a benchmark with its bare counterpart: the same work done with the
// bare library alone. The run prints, under whichever of the two ends
// second, the ratio of their wall-clock times per iteration measured in
// that same run (and of their CPU times, steadier on a busy machine), and
// a table of every pair at the end. Benchmarks pair by function name;
// runs of one argument pair with the runs of the same argument; repeated
// runs pair by their medians.
//
//   KTLO_BARE_PAIR(BM_Seal_DESAndMD5, BM_Seal_BareNettle, 1.2);
namespace bench {

// goal: the ratio the project's benchmark is to stay at or under (0: none).
// Returns a dummy for the static initialiser below.
int pairWithBare(const char* project, const char* bare, double goal);

}  // namespace bench

#define KTLO_BARE_PAIR(project, bare, goal) \
  [[maybe_unused]] static const int project##_##bare##_pair = ::bench::pairWithBare(#project, #bare, goal)
