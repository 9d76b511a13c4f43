#pragma once
// The user's own applications still on their way ("我的申请"): one load of
// "myApplyListSaf" when the list is made, rows of MyReqTaskCell, and a tap
// asks the owner (delegate, weak) to open the request's time line.
// Placeholders lie on the list itself: the error one (1003) retries, the
// empty one (1004) does nothing.
//
// Shared; its request blocks hold it until they have run. Main thread only.
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/View.h"

class basicViewDelegate;

class BasicReferView : public kit::View, public kit::TableViewDataSource, public kit::TableViewDelegate {
 public:
  static constexpr const char* kMessage = "myApplyListSaf";
  static constexpr int kErrorPlaceholderTag = 1003;
  static constexpr int kEmptyPlaceholderTag = 1004;
  static constexpr const char* kErrorPlaceholderText = "小LO开小差了，请点击重试";
  static constexpr const char* kEmptyPlaceholderText = "亲,暂无申请";
  static constexpr const char* kEmptyReplyText = "请求失败，服务器响应超时,错误码:1409";
  static constexpr const char* kFailedText = "请求失败，服务器响应超时,错误码:1408";

  explicit BasicReferView(const kit::Rect& frame);
  // Builds the table and loads the list at once.
  static std::shared_ptr<BasicReferView> initWithFrame(const kit::Rect& frame);

  void getAllMyBLDataWithPage(int page);
  // kind 1: the error placeholder, 0: the empty one; hiding removes both.
  void showOrDismissErrorPage_tag(bool show, int kind);
  void removeErrorPageALL_tag(bool all, int kind);

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 55; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void setDelegate(std::weak_ptr<basicViewDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::TableView>& mTableView() const { return table_; }
  const kit::Value& mineListDataArry() const { return rows_; }

 private:
  std::shared_ptr<BasicReferView> selfList() { return std::static_pointer_cast<BasicReferView>(shared_from_this()); }
  void receive(const kit::Value& reply);

  std::shared_ptr<kit::TableView> table_;
  kit::Value rows_ = kit::Value::array();
  std::weak_ptr<basicViewDelegate> delegate_;
};
