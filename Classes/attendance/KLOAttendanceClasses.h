#pragma once
// Puts the attendance screens that other code opens by class name into the
// class registry (the home grid's items, the "me" page), and declares the
// leave feature's screens the attendance page opens while they are still
// to come. Idempotent; called from the application delegate's registration.
class KLOAttendanceClasses {
 public:
  static void registerClasses();
};
