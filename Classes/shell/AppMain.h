#pragma once
// What the process entry does, kept here so the cold-start test starts the
// application exactly as the program does: the application delegate is
// made by its class name "AppDelegate" and handed to the application
// object, whose launch runs the delegate's launch steps; then the main run
// loop serves until the application terminates.
//
// Main thread only (the thread that first asked for the main run loop).
#include <memory>

#include "foundation/Value.h"

class AppDelegate;

class AppMain {
 public:
  // Launches the application with the delegate named "AppDelegate";
  // null when it could not be made or the application launched before.
  static std::shared_ptr<AppDelegate> launch(const kit::Value& launchOptions = kit::Value());
  // Serves the main run loop until the application terminates; 0.
  static int runUntilTerminated();
};
