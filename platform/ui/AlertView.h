#pragma once
// The alert: a title, a message, buttons (the cancel button first, index
// 0, when there is one; the others in order), an optional plain or secure
// text field, a tag, and a delegate told which button was tapped. show()
// puts it in the overlay window above the app's windows (level alert, a
// dimmed backdrop that takes every touch); the newest alert is on top and
// the ones below wait hidden. A tap on a button tells the delegate
// clickedButtonAtIndex, then willDismiss, and didDismiss when the dismissal
// has run (kDismissDuration on kit::Clock). Shown alerts are listed for
// tests and the simulator, which read and answer them.
//
// While shown an alert is held by the shown list; its delegate is weak.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/View.h"

namespace kit {

class AlertView;
class Button;
class Label;
class TextField;
class Window;

enum class AlertViewStyle { Default, SecureTextInput, PlainTextInput, LoginAndPasswordInput };

class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void alertView_clickedButtonAtIndex(AlertView& alert, long buttonIndex) {}
  virtual void alertViewCancel(AlertView& alert) {}
  virtual void willPresentAlertView(AlertView& alert) {}
  virtual void didPresentAlertView(AlertView& alert) {}
  virtual void alertView_willDismissWithButtonIndex(AlertView& alert, long buttonIndex) {}
  virtual void alertView_didDismissWithButtonIndex(AlertView& alert, long buttonIndex) {}
  // Asked when shown and as the text fields change (input styles only).
  virtual bool alertViewShouldEnableFirstOtherButton(AlertView& alert) { return true; }
};

class AlertView : public View {
 public:
  static constexpr double kDismissDuration = 0.2;
  static constexpr double kWidth = 270;

  AlertView();
  AlertView(std::optional<std::string> title, std::optional<std::string> message,
            std::weak_ptr<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
            std::vector<std::string> otherButtonTitles);
  static std::shared_ptr<AlertView> initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::optional<std::string> title, std::optional<std::string> message,
      std::weak_ptr<AlertViewDelegate> delegate, std::optional<std::string> cancelButtonTitle,
      std::vector<std::string> otherButtonTitles = {});
  ~AlertView() override;

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);
  const std::optional<std::string>& message() const { return message_; }
  void setMessage(std::optional<std::string> message);

  // ---- buttons
  long addButtonWithTitle(const std::string& title);
  long numberOfButtons() const { return static_cast<long>(buttonTitles_.size()); }
  // Empty for an index out of range.
  std::string buttonTitleAtIndex(long index) const;
  // -1: none.
  long cancelButtonIndex() const { return cancelIndex_; }
  void setCancelButtonIndex(long index);
  long firstOtherButtonIndex() const;
  // -1 when no button has the title.
  long indexOfButtonWithTitle(const std::string& title) const;
  // The button views, by index (while built: from show() on).
  std::shared_ptr<Button> buttonAtIndex(long index) const;

  // ---- text input
  AlertViewStyle alertViewStyle() const { return style_; }
  void setAlertViewStyle(AlertViewStyle style);
  // Null for an index the style has no field for.
  std::shared_ptr<TextField> textFieldAtIndex(long index) const;

  std::weak_ptr<AlertViewDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<AlertViewDelegate> delegate) { delegate_ = std::move(delegate); }
  // A block told the tapped index after the delegate's clickedButtonAtIndex.
  void setClickedBlock(std::function<void(AlertView&, long)> block) { clicked_ = std::move(block); }

  // ---- showing
  void show();
  // As a tap on the button would, without clickedButtonAtIndex.
  void dismissWithClickedButtonIndex_animated(long buttonIndex, bool animated);
  // What a tap on a button does: clickedButtonAtIndex, then the dismissal.
  void clickButtonAtIndex(long buttonIndex);
  bool isShown() const { return shown_; }

  // Shown alerts, oldest first (the last one is on top).
  static std::vector<std::shared_ptr<AlertView>> shownAlerts();
  // The overlay window alerts and action sheets are shown in.
  static std::shared_ptr<Window> overlayWindow();
  // Hides the overlay window when nothing is left on it.
  static void updateOverlayWindow();

  void layoutSubviews() override;

 private:
  void build();
  void refreshFirstOtherButton();
  void finishDismiss(long buttonIndex);

  std::optional<std::string> title_, message_;
  std::vector<std::string> buttonTitles_;
  long cancelIndex_ = -1;
  AlertViewStyle style_ = AlertViewStyle::Default;
  std::weak_ptr<AlertViewDelegate> delegate_;
  std::function<void(AlertView&, long)> clicked_;
  bool shown_ = false;
  bool dismissing_ = false;
  std::shared_ptr<Label> titleLabel_, messageLabel_;
  std::vector<std::shared_ptr<TextField>> fields_;
  std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace kit
