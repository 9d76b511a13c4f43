#pragma once
// What the three message lists share: the messages of one type page by
// page (a pull-down header asks for page 1 and replaces the list, a pull-up
// footer asks for the next page and appends it), swipe-to-delete of one
// message and "清空" of the whole type after a confirmation. Each list is a
// subclass that names its cell, row height and detail action.
//
// Shared screens; each is its table's data source and delegate, its
// refresh views' delegate and its alert's delegate. A request's blocks hold
// the screen until they have run, so a reply reaches a list the user has
// left. Everything runs on the main thread.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/AlertView.h"
#include "ui/RefreshView.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class RefreshHeaderView;
class RefreshFooterView;
}  // namespace kit

class MesgCenterListViewController : public kit::ViewController,
                                     public kit::TableViewDataSource,
                                     public kit::TableViewDelegate,
                                     public kit::RefreshViewDelegate,
                                     public kit::AlertViewDelegate {
 public:
  static constexpr const char* kNoMoreText = "没有更多数据啦";

  // The interface file: a plain table filling the screen.
  void loadView() override;
  // Empty list, the header (refreshing) and the footer, page 1 asked for,
  // and the "清空" button.
  void viewDidLoad() override;

  // Header: page 1; footer: the next page; then the list request.
  void refreshViewBeginRefreshing(kit::RefreshView& refreshView) override;
  // "msgBox/getMsgListByType" for the page in `page`.
  void getSysMesDataWithTypeId(const std::optional<std::string>& typeCode);
  // "msgBox/deleteMsgById" for the entry at the index; the entry goes once
  // the server confirms.
  void deletaMessage(long index);
  // The "确定清空当前全部消息吗" confirmation.
  void makeSureClearBeforeClearChanleList();
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;
  // "msgBox/emptyMsgByType" for chancleID (the argument is not used).
  void clearMessagesOfType(const std::optional<std::string>& ignored);

  // ---- table: one section per message, one row each
  long numberOfSectionsInTableView(kit::TableView& tableView) override;
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override { return 1; }
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override {
    return rowHeight();
  }
  double tableView_heightForHeaderInSection(kit::TableView& tableView, long section) override {
    return section == 0 ? 5 : 2.5;
  }
  double tableView_heightForFooterInSection(kit::TableView& tableView, long section) override { return 2.5; }
  kit::TableViewCellEditingStyle tableView_editingStyleForRowAtIndexPath(kit::TableView& tableView,
                                                                         kit::IndexPath indexPath) override {
    return kit::TableViewCellEditingStyle::Delete;
  }
  std::string tableView_titleForDeleteConfirmationButtonForRowAtIndexPath(kit::TableView& tableView,
                                                                          kit::IndexPath indexPath) override {
    return "删除";
  }
  void tableView_commitEditingStyle_forRowAtIndexPath(kit::TableView& tableView, kit::TableViewCellEditingStyle style,
                                                      kit::IndexPath indexPath) override;

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  const std::optional<std::string>& chancleID() const { return chancleID_; }
  void setChancleID(std::optional<std::string> id) { chancleID_ = std::move(id); }
  long page() const { return page_; }
  // The messages in the order the server sent them.
  const kit::Value& messages() const { return messages_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return table_; }
  const std::shared_ptr<kit::RefreshHeaderView>& header() const { return header_; }
  const std::shared_ptr<kit::RefreshFooterView>& footer() const { return footer_; }

 protected:
  MesgCenterListViewController();
  virtual double rowHeight() const = 0;
  // Keys the list request adds beside userName, typeCode and pageNo.
  virtual void addListKeys(kit::Value& body) const {}
  const kit::Value& entryAt(long index) const { return messages_[static_cast<std::size_t>(index)]; }
  template <class T>
  std::shared_ptr<T> selfAsList() {
    return std::dynamic_pointer_cast<T>(weak_from_this().lock());
  }

 private:
  void endRefreshing();
  void receiveList(const kit::Value& reply);

  std::optional<std::string> chancleID_;
  long page_ = 1;
  kit::Value messages_ = kit::Value::array();
  std::shared_ptr<kit::TableView> table_;
  std::shared_ptr<kit::RefreshHeaderView> header_;
  std::shared_ptr<kit::RefreshFooterView> footer_;
  std::shared_ptr<kit::AlertView> clearAlert_;
  bool skipHeaderBegin_ = false;
};
