#pragma once
// The library's debug switch: one process-wide flag that the application
// sets at launch. Nothing in the library behaves differently by it.
class KLALogger {
 public:
  static void setDebugMode(bool debug);
  static bool isDebugMode();
};
