#pragma once
// Puts the leave screens that other code opens by class name (the me page,
// the balances, the home grid) into the class registry. Idempotent; called
// from the application delegate's registration.
class LeaveClasses {
 public:
  static void registerClasses();
};
