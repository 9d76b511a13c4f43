#pragma once
// The list of the requests waiting for the current user's approval, as the
// to-do screen shows it for "全部": pages of "myTaskListSaf" (pull down for
// page 1, pull up for the next), swipe-menu rows with check boxes, single
// approval or rejection from a row's menu, batch approval of up to 100
// ticked rows from the batch bar, and removal of the rows the server has
// processed (the rows, selection and approvals of BLSwipeApprovalList). A
// tapped row goes to the owner (delegate, weak) with the whole item list.
// Placeholders and loading toasts go on the owner's view (this view's
// superview).
//
// Only the newest page request may change the rows: a page reply that
// arrives after a pull-down or a later page request is dropped.
//
// Shared; the table, the refresh views and the batch bar refer to it
// weakly; a request's blocks hold it until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "approvals/BLSwipeApprovalList.h"
#include "foundation/Value.h"
#include "ui/RefreshView.h"

namespace kit {
class RefreshHeaderView;
class RefreshFooterView;
}  // namespace kit

class allListPageDeleGate;

class AllBLpage : public BLSwipeApprovalList, public kit::RefreshViewDelegate {
 public:
  static constexpr const char* kListMessage = "myTaskListSaf";
  static constexpr int kErrorPlaceholderTag = 1001;
  static constexpr int kEmptyPlaceholderTag = 1002;
  static constexpr const char* kErrorPlaceholderText = "小LO开小差了，请点击重试";
  static constexpr const char* kEmptyPlaceholderText = "亲,暂无待办";
  static constexpr const char* kNoMoreText = "暂时没有更多待办啦";
  static constexpr const char* kPageEmptyReplyText = "请求失败，服务器响应超时,错误码:1405";
  static constexpr const char* kPageFailedText = "请求失败，服务器响应超时,错误码:1404";

  explicit AllBLpage(const kit::Rect& frame);
  // Builds the list; loads nothing.
  static std::shared_ptr<AllBLpage> initWithFrame(const kit::Rect& frame);

  // Empties the rows and the selection and asks for page 1 (the argument is
  // not used).
  void reloadTabWithstartPage(int page);
  // One page; 0 means the page counter.
  void getAllBLDataWithPage(int page);
  void dataFactory(const kit::Value& reply);
  // kind 1: the error placeholder, 0: the empty one; hiding removes both.
  void showOrDismissErrorPage_tag(bool show, int kind);
  void removeErrorPageALL_tag(bool all, int kind);

  // ---- refresh views: the header asks for page 1, the footer for the next
  void refreshViewBeginRefreshing(kit::RefreshView& refreshView) override;

  void setDelegate(std::weak_ptr<allListPageDeleGate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::TableView>& allblPageTab() const { return table_; }
  int page() const { return page_; }
  const std::shared_ptr<kit::RefreshHeaderView>& header() const { return header_; }
  const std::shared_ptr<kit::RefreshFooterView>& footer() const { return footer_; }

 protected:
  std::shared_ptr<kit::View> submissionPlace() const override { return ownerView(); }
  void submissionEnded() override { stopRefreshing(); }
  void rowTapped(const kit::Value& rows, kit::IndexPath indexPath) override;

 private:
  void build();
  std::shared_ptr<AllBLpage> selfPage();
  std::shared_ptr<kit::View> ownerView() const;
  void stopRefreshing();
  void receivePage(const kit::Value& reply);

  int page_ = 1;
  // Counts page requests; only the latest one's reply is used.
  unsigned pageGeneration_ = 0;
  std::weak_ptr<allListPageDeleGate> delegate_;
  std::shared_ptr<kit::RefreshHeaderView> header_;
  std::shared_ptr<kit::RefreshFooterView> footer_;
};
