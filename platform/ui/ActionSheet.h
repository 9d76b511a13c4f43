#pragma once
// The action sheet: a title and a column of buttons rising from the bottom
// of the screen. Indexes: the destructive button first (0) when there is
// one, then the other buttons in order, then the cancel button last. It is
// shown in the alerts' overlay window (see AlertView); a tap on a button
// tells the delegate clickedButtonAtIndex, then willDismiss, and didDismiss
// when the dismissal has run (kDismissDuration on kit::Clock). Shown
// sheets are listed for tests and the simulator.
//
// While shown a sheet is held by the shown list; its delegate is weak.
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/View.h"

namespace kit {

class ActionSheet;
class Button;
class Label;
class TabBar;

class ActionSheetDelegate {
 public:
  virtual ~ActionSheetDelegate() = default;
  virtual void actionSheet_clickedButtonAtIndex(ActionSheet& sheet, long buttonIndex) {}
  virtual void actionSheetCancel(ActionSheet& sheet) {}
  virtual void willPresentActionSheet(ActionSheet& sheet) {}
  virtual void didPresentActionSheet(ActionSheet& sheet) {}
  virtual void actionSheet_willDismissWithButtonIndex(ActionSheet& sheet, long buttonIndex) {}
  virtual void actionSheet_didDismissWithButtonIndex(ActionSheet& sheet, long buttonIndex) {}
};

class ActionSheet : public View {
 public:
  static constexpr double kDismissDuration = 0.2;

  ActionSheet();
  static std::shared_ptr<ActionSheet> initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::optional<std::string> title, std::weak_ptr<ActionSheetDelegate> delegate,
      std::optional<std::string> cancelButtonTitle, std::optional<std::string> destructiveButtonTitle,
      std::vector<std::string> otherButtonTitles = {});
  ~ActionSheet() override;

  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title);

  long addButtonWithTitle(const std::string& title);
  long numberOfButtons() const { return static_cast<long>(buttonTitles_.size()); }
  std::string buttonTitleAtIndex(long index) const;
  long cancelButtonIndex() const { return cancelIndex_; }
  void setCancelButtonIndex(long index) { cancelIndex_ = index; }
  long destructiveButtonIndex() const { return destructiveIndex_; }
  void setDestructiveButtonIndex(long index) { destructiveIndex_ = index; }
  long firstOtherButtonIndex() const;
  long indexOfButtonWithTitle(const std::string& title) const;
  std::shared_ptr<Button> buttonAtIndex(long index) const;

  std::weak_ptr<ActionSheetDelegate> delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<ActionSheetDelegate> delegate) { delegate_ = std::move(delegate); }
  void setClickedBlock(std::function<void(ActionSheet&, long)> block) { clicked_ = std::move(block); }

  // Where it is shown from does not change how it looks here.
  void showInView(const std::shared_ptr<View>& view);
  void showFromTabBar(const std::shared_ptr<TabBar>& bar);
  void dismissWithClickedButtonIndex_animated(long buttonIndex, bool animated);
  void clickButtonAtIndex(long buttonIndex);
  bool isShown() const { return shown_; }

  static std::vector<std::shared_ptr<ActionSheet>> shownSheets();

 private:
  void show();
  void build();
  void finishDismiss(long buttonIndex);

  std::optional<std::string> title_;
  std::vector<std::string> buttonTitles_;
  long cancelIndex_ = -1;
  long destructiveIndex_ = -1;
  std::weak_ptr<ActionSheetDelegate> delegate_;
  std::function<void(ActionSheet&, long)> clicked_;
  bool shown_ = false;
  bool dismissing_ = false;
  std::shared_ptr<Label> titleLabel_;
  std::vector<std::shared_ptr<Button>> buttons_;
};

}  // namespace kit
