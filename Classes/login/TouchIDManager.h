#pragma once
// The one-time fingerprint check with its consent prompt: it decides
// whether lock pages offer the fingerprint ("touchIDIsOK") and records that
// the check ran ("touchIDIsChecked"; logout clears it, so each sign-in
// checks again). No state of its own; each call uses a new context.
// The prompt's answer arrives on the checker's queue and is handled on the
// main thread. Main thread only.

class TouchIDManager {
 public:
  // The argument is not used.
  static void isTouchIDAvilableWithTips(bool tips);
};
