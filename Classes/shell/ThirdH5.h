#pragma once
// The application's rotation rule for every screen, tab bar and navigation
// controller: portrait only, except the landscape web-application container
// and the system video player, which turn to all four orientations. A plain
// screen tests itself for the landscape container and the screen on view
// (getCurrentVC) for the player; a navigation controller tests its visible
// screen, a tab bar the visible screen of its selected controller.
//
// Stateless; main thread only.
#include <memory>

namespace kit {
class ViewController;
}

class ThirdH5 {
 public:
  // Installs the rule for every screen (idempotent).
  static void install();
  // The screen on view: from the key window (or the first normal-level
  // window when the key one is not normal), down the first subviews to the
  // last; its screen when it has one, else the window's root.
  static std::shared_ptr<kit::ViewController> getCurrentVC();

  static bool shouldAutorotate(const kit::ViewController& controller);
  static unsigned supportedInterfaceOrientations(const kit::ViewController& controller);
};
