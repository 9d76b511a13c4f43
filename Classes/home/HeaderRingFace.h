#pragma once
// What the home header's dial and its pending-approval view both start
// with: the tap recogniser that runs the view's action with itself as
// sender, and (for a view with a width and height) the outer ring picture
// a quarter opaque with the progress ring over it. Class operations only;
// main thread only.
#include <memory>

#include "home/DakaView.h"

class HeaderRingFace {
 public:
  // Gives the host its recogniser and, when it has a size, its two rings
  // (added in that order); whether it has a size. The recogniser reads the
  // action where the host keeps it, so the host must outlive it.
  static bool build(kit::View& host, const HeaderAction& action, std::shared_ptr<kit::GestureRecognizer>& tap,
                    std::shared_ptr<kit::ImageView>& thickRing, std::shared_ptr<HalfRingView>& thinRing);
};
