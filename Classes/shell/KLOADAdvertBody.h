#pragma once
// What both adverts show and how they count down: the launch picture, the
// advert picture over it, the skip/count button, the 1 s ticks and the
// self-ending. The launch view is one; the wake screen's view holds one.
//
// The owner learns of the end and of a tap through onEnd / onTap, which are
// called on the main loop. Timers hold the body weakly, so a body that is
// dropped stops counting. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ui/View.h"

namespace kit {
class Button;
class ImageView;
class Timer;
}  // namespace kit
class KLOADDataModel;

class KLOADAdvertBody : public kit::View {
 public:
  KLOADAdvertBody();
  ~KLOADAdvertBody() override;

  // The screen in portrait measure.
  static kit::Rect portraitFrame();
  // The launch picture for a screen height in points.
  static std::string launchPictureForHeight(double height);
  // The advert picture's height: the screen less the launch picture's band.
  static double advertHeightForScreenHeight(double height);

  // Stores the record, clears the count and the leading text, and loads
  // the picture; the count-down starts once the fetch ends either way.
  void setData(std::shared_ptr<KLOADDataModel> data);
  const std::shared_ptr<KLOADDataModel>& ADData() const { return ADData_; }

  const std::optional<std::string>& isSkip() const { return isSkip_; }
  const std::shared_ptr<kit::Timer>& countingTimer() const { return countingTimer_; }
  const std::shared_ptr<kit::ImageView>& launchImgView() const { return launchImgView_; }
  // The advert picture over the launch picture; null before setData.
  const std::shared_ptr<kit::ImageView>& adImageView() const { return adImageView_; }
  const std::shared_ptr<kit::Button>& skipBtn() const { return skipBtn_; }
  int counting() const { return counting_; }

  std::function<void()> onEnd;
  std::function<void()> onTap;

  // The steps, public for the owners and for tests that drive them.
  void willLoadAD();
  void createCountinfAndJumpButton();
  void refresh();
  void skip();
  void tapped();

 private:
  void buildBackground();
  void stopCounting();
  void end();

  std::shared_ptr<KLOADDataModel> ADData_;
  std::optional<std::string> isSkip_;
  std::shared_ptr<kit::Timer> countingTimer_;
  std::shared_ptr<kit::Timer> selfEnding_;
  std::shared_ptr<kit::ImageView> launchImgView_;
  std::shared_ptr<kit::ImageView> adImageView_;
  std::shared_ptr<kit::Button> skipBtn_;
  int counting_ = 0;
  unsigned loadGeneration_ = 0;
  bool ended_ = false;
  bool tappedOpen_ = false;
};
