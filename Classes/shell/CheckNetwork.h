#pragma once
// The network kind before a request: asked synchronously of the reachability
// probe for the probe host (build setting "NetworkProbeHost"; without it,
// the general internet connection). Callers compare the code with 0 (no
// network) and 2 (Wi-Fi). Main thread.
class CheckNetwork {
 public:
  // 0 none, 2 Wi-Fi, 1 3G, 3 2G, 5 4G or cellular of unknown radio, 10 unknown.
  static long chexkNetwork();
  // Whether the probe reaches anything at all.
  static bool isExistenceNetwork();

  // The code for one of the probe's statuses (0..5; others are unknown).
  static long codeForStatus(int probeStatus);
};
