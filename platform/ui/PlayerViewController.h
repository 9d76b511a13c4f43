#pragma once
// The system's full-screen video player screen ("AVPlayerViewController"),
// which web pages open for their videos. It shows nothing of its own here;
// what matters to the application is that it is a player, so that it may
// turn with the device (a subclass is a player too). Registered by name
// with the class registry when the application launches.
#include <string>

#include "ui/ViewController.h"

namespace kit {

class PlayerViewController : public ViewController {
 public:
  static constexpr const char* kClassName = "AVPlayerViewController";
  static void registerClass();

  std::string className() const override { return kClassName; }
};

}  // namespace kit
