#pragma once
// The progress HUD: a rounded translucent panel centred in its host view,
// showing a spinner or a custom view (or the labels only), a label and a
// smaller details label; both wrap at the panel's width. It covers its host
// while shown, so touches under it do not reach the host's controls, and it
// floats above the screen's content (View::floatsAboveContent), so a view
// added later (a placeholder) does not cover it. Shown and hidden animated or at
// once: an animated show or hide puts the final alpha in place at once and
// finishes when kit::Clock has moved by kAnimationDuration; a hidden HUD is
// hidden (isHidden) and, when removeFromSuperViewOnHide is set, leaves its
// host; by default it stays there, hidden.
//
// HUDs are shared views owned by their host (their superview). A delayed
// hide is a main-loop timer that holds the HUD weakly. Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/RunLoop.h"
#include "ui/View.h"

namespace kit {

class ActivityIndicator;
class Label;

class ProgressHUD : public View {
 public:
  enum class Mode { Indeterminate, CustomView, Text };
  static constexpr double kAnimationDuration = 0.3;

  // Covers the host's bounds; not yet added or shown.
  explicit ProgressHUD(const Rect& frame);
  static std::shared_ptr<ProgressHUD> initWithView(const std::shared_ptr<View>& host);
  ~ProgressHUD() override;

  // Makes a HUD over the host, adds it and shows it.
  static std::shared_ptr<ProgressHUD> showHUDAddedTo_animated(const std::shared_ptr<View>& host, bool animated);
  // Hides the top-most HUD of the host that is still shown; false when none.
  static bool hideHUDForView_animated(const std::shared_ptr<View>& host, bool animated);
  // Hides every shown HUD of the host; answers how many.
  static std::size_t hideAllHUDsForView_animated(const std::shared_ptr<View>& host, bool animated);
  // The top-most HUD of the host still shown, or null.
  static std::shared_ptr<ProgressHUD> HUDForView(const View& host);
  // Every HUD among the host's subviews (shown or hidden), bottom to top.
  static std::vector<std::shared_ptr<ProgressHUD>> allHUDsForView(const View& host);

  // ---- content
  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  const std::shared_ptr<View>& customView() const { return customView_; }
  void setCustomView(std::shared_ptr<View> view);
  const std::optional<std::string>& labelText() const { return labelText_; }
  void setLabelText(std::optional<std::string> text);
  const std::optional<std::string>& detailsLabelText() const { return detailsText_; }
  void setDetailsLabelText(std::optional<std::string> text);
  const std::shared_ptr<Label>& label() const { return label_; }
  const std::shared_ptr<Label>& detailsLabel() const { return detailsLabel_; }
  const std::shared_ptr<ActivityIndicator>& spinner() const { return spinner_; }
  // The rounded panel that holds the content.
  const std::shared_ptr<View>& panel() const { return panel_; }

  // ---- showing and hiding
  void show(bool animated);
  void hide(bool animated);
  // Hides when the clock has moved by delay seconds; showing again or
  // hiding sooner cancels it.
  void hide_afterDelay(bool animated, double delay);
  // Shown (or being shown), not on the way out.
  bool isShowing() const { return showing_; }
  bool removeFromSuperViewOnHide() const { return removeOnHide_; }
  void setRemoveFromSuperViewOnHide(bool on) { removeOnHide_ = on; }
  // Runs after a hide has finished.
  void setCompletionBlock(std::function<void()> block) { completion_ = std::move(block); }

  void layoutSubviews() override;

 private:
  void rebuildContent();
  void finishHide();
  void cancelDelayedHide();

  Mode mode_ = Mode::Indeterminate;
  std::shared_ptr<View> customView_;
  std::optional<std::string> labelText_;
  std::optional<std::string> detailsText_;
  std::shared_ptr<View> panel_;
  std::shared_ptr<Label> label_;
  std::shared_ptr<Label> detailsLabel_;
  std::shared_ptr<ActivityIndicator> spinner_;
  bool showing_ = false;
  bool removeOnHide_ = false;
  std::function<void()> completion_;
  RunLoop::TimerId delayedHide_ = 0;
  RunLoop::TimerId hideEnd_ = 0;
};

}  // namespace kit
