#include "approvals/BLSwipeApprovalList.h"

#include <algorithm>

#include "approvals/AlertviewWithInputTF.h"
#include "approvals/BLApprovalSubmission.h"
#include "approvals/CheckControlBoard.h"
#include "approvals/TableMenuCell.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(int style, const std::optional<std::string>& text, const std::shared_ptr<kit::View>& place, int delay) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(style, text, place, delay);
}

// The two menu entries every row is configured with.
kit::Value menuEntries() {
  kit::Value entries = kit::Value::array();
  for (int i = 1; i <= 2; ++i)
    entries.append(kit::Value::dictionary({{"stateNormal", kit::format("%dNormal.png", {kit::Value(i)})},
                                           {"stateHighLight", kit::format("%dHighLight.png", {kit::Value(i)})}}));
  return entries;
}

}  // namespace

BLSwipeApprovalList::BLSwipeApprovalList(const kit::Rect& frame, SubmissionLooks looks)
    : kit::View(frame), looks_(looks) {}

std::shared_ptr<BLSwipeApprovalList> BLSwipeApprovalList::selfList() {
  return std::static_pointer_cast<BLSwipeApprovalList>(shared_from_this());
}

void BLSwipeApprovalList::buildTableAndBoard(double tableWidth, double tableHeight) {
  auto self = selfList();
  table_ = kit::TableView::initWithFrame_style({0, 0, tableWidth, tableHeight}, kit::TableViewStyle::Plain);
  table_->setDataSource(self);
  table_->setDelegate(self);
  PublicMethods::setExtraCellLineHidden(*table_);
  // The owner may lay the list out again (below the navigation bar): the
  // table takes the change and the batch bar stays on the bottom edge.
  table_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  addSubview(table_);
  controlBoard_ = CheckControlBoard::initWithFrame({0, tableHeight, bounds().width(), CheckControlBoard::kHeight});
  controlBoard_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleTopMargin);
  controlBoard_->setUpForOwner(std::weak_ptr<checkControlDelete>(self));
  addSubview(controlBoard_);
  controlBoard_->updateBoardWithCount_isSelectAll(0, false);
}

// ---- selecting --------------------------------------------------------------------------

void BLSwipeApprovalList::checkBtnClick(int row) {
  auto at = std::find(selection_.begin(), selection_.end(), row);
  if (at != selection_.end())
    selection_.erase(at);
  else
    selection_.push_back(row);
  if (selection_.size() > BLApprovalSubmission::kMaximumIds)
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
  updateControlBoardWithCheckCount(static_cast<int>(selection_.size()));
}

void BLSwipeApprovalList::blCheckBtnClick(kit::Control*) {
  const long count = static_cast<long>(rows_.count());
  const bool all = static_cast<long>(selection_.size()) == count;
  selection_.clear();
  if (!all)
    for (long row = 0; row < count; ++row) selection_.push_back(row);
  if (selection_.size() > BLApprovalSubmission::kMaximumIds)
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
  controlBoard_->updateBoardWithCount_isSelectAll(static_cast<int>(selection_.size()), true);
  table_->reloadData();
}

void BLSwipeApprovalList::updateControlBoardWithCheckCount(int count) {
  controlBoard_->updateBoardWithCount_isSelectAll(count, count == static_cast<int>(rows_.count()));
}

// ---- approving --------------------------------------------------------------------------

void BLSwipeApprovalList::blPassBtnClick(kit::Control*) {
  passBLWithBlIndexArry_status(selection_, BLApprovalSubmission::kApprove);
}

void BLSwipeApprovalList::menuChooseIndex_menuIndexNum(long row, int tag) {
  if (tag % 1000 != 0) {
    passBLWithBlIndexArry_status({row}, BLApprovalSubmission::kApprove);
    return;
  }
  askForOpinion(row);
}

std::optional<std::string> BLSwipeApprovalList::reqIdAt(long row) const {
  if (row < 0 || row >= static_cast<long>(rows_.count())) return std::nullopt;
  return KTLONetworkUtilityHelper::textOf(rows_[static_cast<std::size_t>(row)]["reqId"]);
}

void BLSwipeApprovalList::askForOpinion(long row) {
  // The request is fixed now: the rows may change while the opinion is typed.
  const auto reqId = reqIdAt(row);
  auto self = selfList();
  AlertviewWithInputTF::askForOpinion(1, [self, reqId](const std::string& text) {
    self->refuseReasonStr_ = text;
    if (reqId) self->submit({*reqId}, BLApprovalSubmission::kReject);
  });
}

void BLSwipeApprovalList::passBLWithBlIndexArry_status(const std::vector<long>& rows, const std::string& status) {
  if (rows.empty()) return;
  if (rows.size() > BLApprovalSubmission::kMaximumIds) {
    toast(4, BLApprovalSubmission::limitText(), keyWindow(), 2);
    return;
  }
  std::vector<std::string> ids;
  for (long row : rows)
    if (auto id = reqIdAt(row)) ids.push_back(*id);
  if (!ids.empty()) submit(ids, status);
}

void BLSwipeApprovalList::submit(const std::vector<std::string>& reqIds, const std::string& status) {
  auto self = selfList();
  BLApprovalSubmission::send(
      BLApprovalSubmission::requestDict(reqIds, status, BLApprovalSubmission::commentsFor(status, refuseReasonStr_)),
      [self, reqIds](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->submissionPlace());
        self->submissionEnded();
        self->receiveSubmission(reqIds, reply);
      },
      [self] {
        self->submissionEnded();
        warningColumn::dissMissHUDFromPlace(self->submissionPlace());
        toast(4, std::string(BLApprovalSubmission::kFailedText), keyWindow(), self->looks_.failedDelay);
      });
  toast(0, std::string("审批中..."), submissionPlace(), 2);
}

void BLSwipeApprovalList::receiveSubmission(const std::vector<std::string>& sent, const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(4, std::string(BLApprovalSubmission::kEmptyReplyText), keyWindow(), 1);
    return;
  }
  if (!BLApprovalSubmission::replySucceeded(reply)) {
    toast(looks_.resultStyle, MesgBoxRequestHelper::errorMsgOf(reply), keyWindow(), 1);
    return;
  }
  toast(looks_.resultStyle, KTLONetworkUtilityHelper::textOf(reply["content"]["msg"]), keyWindow(), 1);
  reloadTabWithDeleteRqId(BLApprovalSubmission::idsToRemove(sent, reply));
}

void BLSwipeApprovalList::reloadTabWithDeleteRqId(const std::vector<std::string>& reqIds) {
  if (reqIds.empty()) return;
  kit::Array kept;
  for (const auto& item : rows_.asArray()) {
    const auto id = KTLONetworkUtilityHelper::textOf(item["reqId"]);
    if (!id || std::find(reqIds.begin(), reqIds.end(), *id) == reqIds.end()) kept.push_back(item);
  }
  rows_ = kit::Value(std::move(kept));
  selection_.clear();
  controlBoard_->updateBoardWithCount_isSelectAll(0, false);
  table_->reloadData();
}

// ---- table ------------------------------------------------------------------------------

std::shared_ptr<kit::TableViewCell> BLSwipeApprovalList::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                       kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<TableMenuCell>(tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier));
  if (!cell) {
    cell = TableMenuCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, kReuseIdentifier);
    cell->setMenuActionDelegate(std::weak_ptr<menuActionDelegate>(selfList()));
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::Gray);
  }
  openMenu_.reconfiguring(cell);
  cell->configWithData_menuData_cellData_cellFrame(indexPath, menuEntries(),
                                                   rows_[static_cast<std::size_t>(indexPath.row)],
                                                   {0, 0, kit::Screen::bounds().width(), kRowHeight});
  const bool ticked = std::find(selection_.begin(), selection_.end(), indexPath.row) != selection_.end();
  cell->checkBtn()->setImage_forState(ticked ? PublicMethods::getSkinUIImage(TableMenuCell::kCheckedSkinImage)
                                             : kit::Image::imageNamed(TableMenuCell::kUncheckedImage),
                                      kit::ControlStateNormal);
  return cell;
}

void BLSwipeApprovalList::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (openMenu_.closeOnTap()) return;
  rowTapped(rows_, indexPath);
}

// ---- rows' menus ------------------------------------------------------------------------

void BLSwipeApprovalList::tableMenuDidShowInCell(TableMenuCell& cell) { openMenu_.shown(cell); }
void BLSwipeApprovalList::tableMenuWillShowInCell(TableMenuCell& cell) { tableMenuDidShowInCell(cell); }
void BLSwipeApprovalList::tableMenuDidHideInCell(TableMenuCell&) { openMenu_.hidden(); }
void BLSwipeApprovalList::tableMenuWillHideInCell(TableMenuCell&) { openMenu_.hidden(); }
