#include "home/MesgCenterListViewController.h"

#include "home/MesgBoxRequestHelper.h"
#include "home/ScreenTable.h"
#include "ui/NavigationBar.h"
#include "ui/RefreshFooterView.h"
#include "ui/RefreshHeaderView.h"

MesgCenterListViewController::MesgCenterListViewController() = default;

void MesgCenterListViewController::loadView() {
  ViewController::loadView();
  table_ = ScreenTable::addToView(*view());
}

void MesgCenterListViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  messages_ = kit::Value::array();
  auto self = selfAsList<MesgCenterListViewController>();
  table_->setDataSource(self);
  table_->setDelegate(self);

  header_ = kit::RefreshHeaderView::header();
  header_->setScrollView(table_);
  header_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));
  // The header begins once the table is in a window and then tells its
  // delegate; that first begin is the load below, not a second one.
  skipHeaderBegin_ = true;
  header_->beginRefreshing();
  footer_ = kit::RefreshFooterView::footer();
  footer_->setScrollView(table_);
  footer_->setDelegate(std::weak_ptr<kit::RefreshViewDelegate>(self));

  page_ = 1;
  getSysMesDataWithTypeId(chancleID_);

  std::weak_ptr<MesgCenterListViewController> weak = self;
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithTitle_style_target_action(
      "清空", kit::BarButtonItemStyle::Done, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->makeSureClearBeforeClearChanleList();
      }));
}

void MesgCenterListViewController::refreshViewBeginRefreshing(kit::RefreshView& refreshView) {
  if (&refreshView == header_.get() && skipHeaderBegin_) {
    skipHeaderBegin_ = false;
    return;
  }
  if (&refreshView == header_.get())
    page_ = 1;
  else if (&refreshView == footer_.get())
    page_ += 1;
  else
    return;
  getSysMesDataWithTypeId(chancleID_);
}

void MesgCenterListViewController::getSysMesDataWithTypeId(const std::optional<std::string>& typeCode) {
  kit::Value body = MesgBoxRequestHelper::userBody({{"typeCode", typeCode}, {"pageNo", std::to_string(page_)}});
  if (!body.isNil()) addListKeys(body);
  auto self = selfAsList<MesgCenterListViewController>();
  MesgBoxRequestHelper::send(
      "msgBox/getMsgListByType", body,
      [self](const kit::Value& reply) {
        self->endRefreshing();
        self->receiveList(reply);
      },
      [self] {
        self->endRefreshing();
        MesgBoxRequestHelper::showToast(MesgBoxRequestHelper::kFailedText);
      });
}

void MesgCenterListViewController::endRefreshing() {
  skipHeaderBegin_ = false;
  if (header_) header_->endRefreshing();
  if (footer_) footer_->endRefreshing();
}

void MesgCenterListViewController::receiveList(const kit::Value& reply) {
  if (!MesgBoxRequestHelper::checkReply(reply)) return;
  const kit::Value& content = reply["content"];
  const kit::Array& entries = content.asArray();
  if (entries.empty()) MesgBoxRequestHelper::showToast(kNoMoreText);
  if (page_ == 1) messages_ = kit::Value(kit::Array(entries));
  else
    for (const auto& entry : entries) messages_.append(entry);
  table_->reloadData();
}

void MesgCenterListViewController::tableView_commitEditingStyle_forRowAtIndexPath(kit::TableView&,
                                                                                 kit::TableViewCellEditingStyle style,
                                                                                 kit::IndexPath indexPath) {
  if (style != kit::TableViewCellEditingStyle::Delete) return;
  deletaMessage(indexPath.section);
}

void MesgCenterListViewController::deletaMessage(long index) {
  if (index < 0 || index >= static_cast<long>(messages_.count())) return;
  // The entry itself is what goes once the server confirms, wherever it
  // has moved to in the meantime.
  const kit::Value entry = entryAt(index);
  const kit::Value& id = entry["id"];
  std::optional<std::string> msgId = id.isString() ? id.stringOrNil()
                                     : id.isNumber() ? std::optional<std::string>(std::to_string(id.asInteger()))
                                                     : std::nullopt;
  kit::Value body = MesgBoxRequestHelper::userBody({{"msgId", msgId}});
  auto self = selfAsList<MesgCenterListViewController>();
  MesgBoxRequestHelper::send("msgBox/deleteMsgById", body, [self, entry](const kit::Value& reply) {
    if (!MesgBoxRequestHelper::checkReply(reply)) return;
    kit::Array& list = self->messages_.mutableArray();
    for (auto it = list.begin(); it != list.end(); ++it)
      if (*it == entry) {
        list.erase(it);
        break;
      }
    self->table_->reloadData();
  });
}

void MesgCenterListViewController::makeSureClearBeforeClearChanleList() {
  clearAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      "提示", "确定清空当前全部消息吗", selfAsList<kit::AlertViewDelegate>(), "取消", {"确定"});
  clearAlert_->show();
}

void MesgCenterListViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  if (buttonIndex == 1) clearMessagesOfType(chancleID_);
}

void MesgCenterListViewController::clearMessagesOfType(const std::optional<std::string>&) {
  kit::Value body = MesgBoxRequestHelper::userBody({{"typeCode", chancleID_}});
  auto self = selfAsList<MesgCenterListViewController>();
  MesgBoxRequestHelper::send("msgBox/emptyMsgByType", body, [self](const kit::Value& reply) {
    if (!MesgBoxRequestHelper::checkReply(reply)) return;
    self->messages_ = kit::Value::array();
    self->table_->reloadData();
  });
}

long MesgCenterListViewController::numberOfSectionsInTableView(kit::TableView&) {
  return static_cast<long>(messages_.count());
}

bool MesgCenterListViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "chancleID") {
    chancleID_ = value.stringOrNil();
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

kit::Value MesgCenterListViewController::valueForKey(const std::string& key) const {
  if (key == "chancleID") return kit::Value(chancleID_);
  return ViewController::valueForKey(key);
}
