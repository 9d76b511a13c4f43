#pragma once
// The row of every to-do list that can be approved in place: one to-do
// item on a card with a check box; a swipe to the left slides the card
// aside over a strip of two square buttons, "拒绝" and "批准". The row
// decides nothing: it tells its owner (menuActionDelegate, held weakly)
// about its check box, its buttons and its menu opening and closing.
//
// Geometry: the card is as high as the frame given at configuration (55);
// each button is as wide as that height; the card rests closed at x 0 or
// open at -height * menuCount, and a drag takes it at most 20 further left
// and 50 to the right.
//
// Shared (tables own their cells). Animations run on kit::Clock; their
// completions hold the cell. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/GestureRecognizer.h"
#include "ui/IndexPath.h"
#include "ui/TableViewCell.h"

namespace kit {
class Button;
class Control;
class Label;
class PanGestureRecognizer;
}  // namespace kit

class menuActionDelegate;

class TableMenuCell : public kit::TableViewCell, public kit::GestureRecognizerDelegate {
 public:
  static constexpr const char* kCardColor = "#f4f4f4";
  static constexpr const char* kUncheckedImage = "uncheck.png";
  static constexpr const char* kCheckedSkinImage = "blchecked@2x";
  static constexpr double kOverDrag = 20;    // past the open position, and the settle threshold
  static constexpr double kRightLimit = 50;  // how far right the card may go
  static constexpr double kSnapDuration = 0.2;
  static constexpr double kHideDuration = 0.3;
  static constexpr double kShowDuration = 0.5;

  explicit TableMenuCell(const std::string& reuseIdentifier);
  static std::shared_ptr<TableMenuCell> initWithStyle_reuseIdentifier(kit::TableViewCellStyle style,
                                                                      const std::string& reuseIdentifier);

  // Rebuilds the row for one item, closed; only the number of menu entries
  // matters.
  void configWithData_menuData_cellData_cellFrame(kit::IndexPath indexPath, const kit::Value& menuData,
                                                  const kit::Value& cellData, const kit::Rect& frame);
  // Opens or closes the menu from code, always animated; the handler runs
  // once the card is there (not at all when hiding a closed card).
  void setMenuHidden_animated_completionHandler(bool hidden, bool animated, std::function<void()> handler = {});
  void setMenuViewHidden(bool hidden);
  bool menuViewHidden() const { return menuViewHidden_; }

  // The keywords of an item: each entry's "businessColumnValue", joined by " ".
  static std::string getKeyWords(const kit::Value& keywords);
  // What the date label shows: the text without its last three characters
  // (the seconds); a shorter text as it is, none as "".
  static std::string dateText(const kit::Value& taskTime);

  // ---- outlets
  const std::shared_ptr<kit::View>& cellView() const { return cellView_; }
  const std::shared_ptr<kit::View>& menuView() const { return menuView_; }
  const std::shared_ptr<kit::Button>& checkBtn() const { return checkBtn_; }
  const std::shared_ptr<kit::Label>& titleLab() const { return titleLab_; }
  const std::shared_ptr<kit::Label>& detailLab() const { return detailLab_; }
  const std::shared_ptr<kit::Label>& dateLab() const { return dateLab_; }
  const std::shared_ptr<kit::PanGestureRecognizer>& panGesture() const { return pan_; }
  kit::IndexPath indexpathNum() const { return indexpathNum_; }
  int menuCount() const { return menuCount_; }
  double blstartX() const { return blstartX_; }
  double cellX() const { return cellX_; }
  void setMenuActionDelegate(std::weak_ptr<menuActionDelegate> delegate) { delegate_ = std::move(delegate); }
  std::shared_ptr<menuActionDelegate> actionDelegate() const { return delegate_.lock(); }

  // ---- gestures: only a mostly horizontal pan begins; others always may
  bool gestureRecognizerShouldBegin(kit::GestureRecognizer& recognizer) override;
  void setHighlighted_animated(bool on, bool animated) override;
  void setSelected_animated(bool on, bool animated) override;

  void checkBtnClick(kit::Control& sender);
  void menuBtnClick(kit::Control& sender);

 private:
  double openX() const { return -rowHeight_ * menuCount_; }
  void handlePan(kit::GestureRecognizer& recognizer);
  // Puts the card at x after clamping; at either limit it springs back to
  // the open or closed position.
  void cellViewMoveToX(double x);
  // Settles the card after a swipe moved the finger by d: open when it
  // began closed and went more than 20 left, closed when it began open and
  // went more than 20 right, else back where it began.
  void cellReset(double d);
  void placeCard(double x);
  void animateCardTo(double x, double duration, std::function<void()> then);
  void settleOpen();
  void settleClosed();
  void deselectIfSelected();
  std::shared_ptr<TableMenuCell> selfCell();

  std::shared_ptr<kit::View> cellView_;
  std::shared_ptr<kit::View> menuView_;
  std::shared_ptr<kit::Button> checkBtn_;
  std::shared_ptr<kit::Label> titleLab_, detailLab_, dateLab_;
  std::shared_ptr<kit::PanGestureRecognizer> pan_;
  std::weak_ptr<menuActionDelegate> delegate_;
  kit::IndexPath indexpathNum_;
  int menuCount_ = 0;
  double rowHeight_ = 55;
  double blstartX_ = 0;
  double cellX_ = 0;
  bool menuViewHidden_ = true;
  // Counts configurations; an animation's end for an earlier one does nothing.
  unsigned configuration_ = 0;
};
