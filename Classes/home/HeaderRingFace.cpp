/*
 * Puts the tap recogniser on the host first, so a host without a size still gets one, and adds the
 * two rings only when width and height are both non-zero.
 */
#include "home/HeaderRingFace.h"

#include "ui/GestureRecognizer.h"
#include "ui/Image.h"

bool HeaderRingFace::build(kit::View& host, const HeaderAction& action, std::shared_ptr<kit::GestureRecognizer>& tap,
                           std::shared_ptr<kit::ImageView>& thickRing, std::shared_ptr<HalfRingView>& thinRing) {
  tap = std::make_shared<kit::TapGestureRecognizer>([&action](kit::GestureRecognizer& sender) {
    if (action) action(HeaderSender{&sender, nullptr});
  });
  host.addGestureRecognizer(tap);
  const double w = host.bounds().width(), h = host.bounds().height();
  // On this return both ring pointers stay as the caller passed them.
  if (w == 0 || h == 0) return false;

  thickRing = std::make_shared<kit::ImageView>(kit::Rect(0, 1, 92.666664, 74));
  thickRing->setImage(kit::Image::imageNamed(DakaView::kRingPicture));
  thickRing->setAlpha(0.25);
  host.addSubview(thickRing);
  thinRing = std::make_shared<HalfRingView>(kit::Rect((w - 90) / 2, 2, 90, 90));
  host.addSubview(thinRing);
  return true;
}
