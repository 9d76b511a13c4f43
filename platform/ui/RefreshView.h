#pragma once
// The base of the pull-to-refresh header and the pull-up load-more footer
// that ride on a scroll view (a table, usually). Dragging the content past
// the edge by the view's threshold arms it ("release"); letting go while
// armed starts refreshing: the content's inset grows so the view stays in
// sight, and the delegate and the begin block are told, with the view, so
// that one delegate can tell the header from the footer. endRefreshing
// gives the inset back and, once the content has glided back to rest
// (kit::Clock), tells the delegate and the end block. Every change of state
// is told too.
//
// The scroll view keeps the refresh view as a subview; the refresh view
// refers to its scroll view and its delegate weakly. Made shared (header(),
// footer()): the end call after the glide holds it weakly. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/ScrollView.h"

namespace kit {

class Label;
class RefreshView;

enum class RefreshState { Normal, Pulling, Refreshing, WillRefresh };
enum class RefreshViewKind { Header, Footer };

// Optional operations, all with empty defaults.
class RefreshViewDelegate {
 public:
  virtual ~RefreshViewDelegate() = default;
  virtual void refreshViewBeginRefreshing(RefreshView& refreshView) {}
  virtual void refreshViewEndRefreshing(RefreshView& refreshView) {}
  virtual void refreshView_stateChange(RefreshView& refreshView, RefreshState state) {}
};

class RefreshView : public View {
 public:
  using Block = std::function<void(RefreshView& refreshView)>;
  using StateBlock = std::function<void(RefreshView& refreshView, RefreshState state)>;

  static constexpr double kHeight = 64;

  ~RefreshView() override;

  RefreshViewKind kind() const { return kind_; }
  bool isHeader() const { return kind_ == RefreshViewKind::Header; }

  // Puts this view on the scroll view (leaving the one before); none takes
  // it off.
  void setScrollView(const std::shared_ptr<ScrollView>& scrollView);
  std::shared_ptr<ScrollView> scrollView() const { return scrollView_.lock(); }

  const std::weak_ptr<RefreshViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<RefreshViewDelegate> delegate) { delegate_ = std::move(delegate); }
  void setBeginRefreshingBlock(Block block) { beginBlock_ = std::move(block); }
  void setEndRefreshingBlock(Block block) { endBlock_ = std::move(block); }
  void setStateChangeBlock(StateBlock block) { stateBlock_ = std::move(block); }

  RefreshState state() const { return state_; }
  bool isRefreshing() const { return state_ == RefreshState::Refreshing || state_ == RefreshState::WillRefresh; }
  // Starts refreshing as a pull would, gliding the view into sight; a view
  // not on a scroll view in a window waits for one (WillRefresh).
  void beginRefreshing();
  // Back to normal; the end calls follow once the content is at rest.
  void endRefreshing();

  // How far past the edge the content must be pulled to arm the view.
  double threshold() const { return threshold_; }
  void setThreshold(double points) { threshold_ = points; }
  // How far the content is past this view's edge now (0 when not).
  double overscroll() const;

  // The text of the status label in each state.
  const std::shared_ptr<Label>& statusLabel() const { return statusLabel_; }
  void setTitle_forState(const std::string& title, RefreshState state);
  std::string titleForState(RefreshState state) const;

  void willMoveToSuperview(View* newSuperview) override;
  void didMoveToWindow() override;

 protected:
  explicit RefreshView(RefreshViewKind kind);

 private:
  void observe(ScrollView& scrollView, ScrollView::Event event);
  void place();
  void setState(RefreshState state);
  void startRefreshing(bool reveal);
  void detach();
  // The scroll view's insets without what this view added.
  EdgeInsets baseInset(const ScrollView& scrollView) const;
  double visibleHeight(const ScrollView& scrollView) const;

  RefreshViewKind kind_;
  std::weak_ptr<ScrollView> scrollView_;
  ScrollView::ObserverId observer_ = 0;
  std::weak_ptr<RefreshViewDelegate> delegate_;
  Block beginBlock_, endBlock_;
  StateBlock stateBlock_;
  RefreshState state_ = RefreshState::Normal;
  double threshold_ = kHeight;
  double addedInset_ = 0;
  unsigned endGeneration_ = 0;
  std::shared_ptr<Label> statusLabel_;
  std::map<RefreshState, std::string> titles_;
};

}  // namespace kit
