/*
 * Runs one advert from its record to its end. setData resets the state and calls willLoadAD, whose
 * fetch handler calls createCountinfAndJumpButton; that starts either a repeating one-second timer
 * or a single self-ending one. The last tick, the self-ending timer and a permitted skip all meet
 * in end(), while a tap on the picture stops the timers and reports through onTap instead.
 * Callbacks take a weak reference and do nothing once the body is gone.
 */
#include "shell/KLOADAdvertBody.h"

#include <algorithm>

#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "foundation/Timer.h"
#include "net/RemoteImageCache.h"
#include "shell/KLOADDataModel.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

bool is(const std::optional<std::string>& text, const char* value) { return text && *text == value; }

}  // namespace

KLOADAdvertBody::KLOADAdvertBody() : kit::View(portraitFrame()) { buildBackground(); }

KLOADAdvertBody::~KLOADAdvertBody() { stopCounting(); }

// The shorter side is taken as the width, so a screen reporting 568 x 320 still gives a 320 x 568
// frame.
kit::Rect KLOADAdvertBody::portraitFrame() {
  const kit::Rect s = kit::Screen::bounds();
  return {0, 0, std::min(s.width(), s.height()), std::max(s.width(), s.height())};
}

std::string KLOADAdvertBody::launchPictureForHeight(double height) {
  if (height == 480) return "Default_960.png";
  if (height == 736) return "Default.png";
  if (height == 568) return "Default_1136.png";
  return "Default_667h.png";
}

// For example 736 gives 604, 667 gives 547, and 568 falls to the last line and gives 466.
double KLOADAdvertBody::advertHeightForScreenHeight(double height) {
  if (height == 736) return height - 132;
  if (height == 667) return height - 120;
  return height - 102;
}

void KLOADAdvertBody::buildBackground() {
  setBackgroundColor(kit::Color::clear());
  launchImgView_ = std::make_shared<kit::ImageView>(bounds());
  launchImgView_->setUserInteractionEnabled(true);
  launchImgView_->setImage(kit::Image::imageNamed(launchPictureForHeight(kit::Screen::bounds().height())));
  addSubview(launchImgView_);
}

void KLOADAdvertBody::setData(std::shared_ptr<KLOADDataModel> data) {
  ADData_ = std::move(data);
  // Cleared before loading, since a tap on the previous advert would otherwise keep the new count
  // from starting.
  tappedOpen_ = false;
  counting_ = 0;
  isSkip_ = std::nullopt;
  willLoadAD();
}

void KLOADAdvertBody::willLoadAD() {
  if (!ADData_) return;
  if (adImageView_) adImageView_->removeFromSuperview();
  const double w = bounds().width();
  adImageView_ = std::make_shared<kit::ImageView>(
      kit::Rect(0, 0, w, advertHeightForScreenHeight(kit::Screen::bounds().height())));
  // On the launch picture, below the button that the count-down adds later.
  launchImgView_->addSubview(adImageView_);
  // The closures below end up in objects this body owns or in the image cache; a strong reference
  // there would keep the body alive.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  if (is(ADData_->isJump, "1")) {
    adImageView_->setUserInteractionEnabled(true);
    adImageView_->addGestureRecognizer(std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
      if (auto self = std::static_pointer_cast<KLOADAdvertBody>(weak.lock())) self->tapped();
    }));
  }
  // The picture never holds up the count-down for long: the fetch runs on
  // the cache's worker and its end, success or not, starts the count.
  const unsigned generation = ++loadGeneration_;
  auto fetched = [weak, generation](const kit::RemoteImageCache::Result& result) {
    auto self = std::static_pointer_cast<KLOADAdvertBody>(weak.lock());
    // Every willLoadAD with a record raises loadGeneration_, so a late result of an earlier load
    // is dropped here. Otherwise it would put the old picture on the new advert and restart the
    // count.
    if (!self || self->loadGeneration_ != generation) return;
    if (result.ok()) {
      std::string error;
      if (auto image = kit::Image::imageWithData(*result.bytes, 1, &error)) self->adImageView_->setImage(image);
      else kit::Log::warning("advert", "picture not decoded: " + error);
    }
    // Reached also when the fetch or the decoding failed: the advert then runs with the launch
    // picture alone.
    self->createCountinfAndJumpButton();
  };
  const std::string url = ADData_->imageURL.value_or("");
  // Without an address the same handler is called directly, so the count starts before willLoadAD
  // returns.
  if (url.empty()) fetched(kit::RemoteImageCache::Result{});
  else kit::RemoteImageCache::shared().load(url, fetched);
}

void KLOADAdvertBody::createCountinfAndJumpButton() {
  // A tap while the picture was still coming stopped the count for good.
  if (!ADData_ || tappedOpen_) return;
  // A second call would otherwise leave the earlier timer running beside the new one.
  stopCounting();
  // The leading text of the button means "skip"; for any flag other than "1" it is empty and the
  // button only shows the count.
  isSkip_ = is(ADData_->isSkip, "1") ? "跳过" : "";
  counting_ = kit::intValue(ADData_->showTime.value_or(""));
  const bool showsTime = is(ADData_->isShowTime, "1");
  std::weak_ptr<kit::Object> weak = weak_from_this();
  // The button is left out only when both flags are exactly "0"; a missing flag is not "0" and
  // keeps it.
  if (!(is(ADData_->isSkip, "0") && is(ADData_->isShowTime, "0"))) {
    if (skipBtn_) skipBtn_->removeFromSuperview();
    skipBtn_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
    skipBtn_->setFrame({kit::Screen::bounds().width() - 78, 32, 60, 33});
    skipBtn_->setTitleColor_forState(kit::Color::whiteColor(), kit::ControlStateNormal);
    skipBtn_->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    skipBtn_->setBackgroundColor(kit::Color::rgba(0, 0, 0, 0.6));
    skipBtn_->layer().cornerRadius = 5;
    skipBtn_->layer().masksToBounds = true;
    skipBtn_->setTitle_forState(*isSkip_, kit::ControlStateNormal);
    skipBtn_->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control&) {
          if (auto self = std::static_pointer_cast<KLOADAdvertBody>(weak.lock())) self->skip();
        },
        kit::ControlEventTouchUpInside);
    launchImgView_->addSubview(skipBtn_);
  }
  if (showsTime) {
    if (skipBtn_) skipBtn_->setTitle_forState(kit::format("%@ %d", {kit::Value(*isSkip_), kit::Value(counting_)}),
                                              kit::ControlStateNormal);
    countingTimer_ = kit::Timer::scheduled(1, true, [weak](kit::Timer&) {
      if (auto self = std::static_pointer_cast<KLOADAdvertBody>(weak.lock())) self->refresh();
    });
    // The first tick comes at once instead of after a second. With showTime "3" it shows 3, the
    // ticks after 1, 2 and 3 seconds show 2, 1 and 0, and the last of them ends the advert.
    countingTimer_->fire();
  } else {
    // No ticks here, so counting_ keeps its value: a showTime of "3" ends the advert after 3.1
    // seconds.
    selfEnding_ = kit::Timer::scheduled(counting_ + 0.1, false, [weak](kit::Timer&) {
      if (auto self = std::static_pointer_cast<KLOADAdvertBody>(weak.lock())) self->end();
    });
  }
}

// Shows the count before lowering it, so 0 is still displayed; the same call then brings the count
// to -1 and ends the advert.
void KLOADAdvertBody::refresh() {
  if (skipBtn_)
    skipBtn_->setTitle_forState(kit::format("%@ %d", {kit::Value(isSkip_.value_or("")), kit::Value(counting_)}),
                                kit::ControlStateNormal);
  --counting_;
  if (counting_ <= -1) {
    stopCounting();
    end();
  }
}

void KLOADAdvertBody::skip() {
  // The button also exists as a mere count display, and pressing it must then do nothing.
  if (!ADData_ || !is(ADData_->isSkip, "1")) return;
  stopCounting();
  end();
}

void KLOADAdvertBody::tapped() {
  // Remembered so that a fetch ending after the tap does not start the count. end() is not called,
  // so the owner hears onTap and no onEnd from here.
  tappedOpen_ = true;
  stopCounting();
  if (onTap) onTap();
}

// Works with no timer set, so the destructor and repeated calls can use it freely. Both timers are
// dropped, whichever of them was running.
void KLOADAdvertBody::stopCounting() {
  if (countingTimer_) countingTimer_->invalidate();
  if (selfEnding_) selfEnding_->invalidate();
  countingTimer_.reset();
  selfEnding_.reset();
}

void KLOADAdvertBody::end() {
  // Several paths lead here, and ended_ is not set back, so onEnd runs at most once in the life of
  // a body.
  if (ended_) return;
  ended_ = true;
  // Keep ourselves alive while the owner takes us off the screen.
  auto keep = shared_from_this();
  if (onEnd) onEnd();
}
