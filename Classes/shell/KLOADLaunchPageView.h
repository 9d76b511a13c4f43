#pragma once
// The launch advert: an overlay on the key window over the launch picture.
// Type 0 (launch) ends by asking the application delegate for the tabs;
// type 1 posts "ADPageDismiss". A tap on a jumping advert runs
// clickBackground with the view. Created and held by the application
// delegate (launchImgView); main thread only.
#include <functional>
#include <memory>

#include "shell/KLOADAdvertBody.h"

class KLOADLaunchPageView : public KLOADAdvertBody {
 public:
  using ClickBlock = std::function<void(KLOADLaunchPageView& view)>;

  // The background alone, type 0.
  KLOADLaunchPageView();
  static std::shared_ptr<KLOADLaunchPageView> initWithType(long type);

  long adType() const { return adType_; }
  void setClickImageView(ClickBlock block) { clickBackground_ = std::move(block); }
  const ClickBlock& clickBackground() const { return clickBackground_; }

  void removeSelf();

 private:
  long adType_ = 0;
  ClickBlock clickBackground_;
};
