#include "approvals/BLSubDetailPage.h"

#include "approvals/BLApprovalSubmission.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/Strings.h"
#include "home/MesgBoxRequestHelper.h"
#include "shell/VqFormView.h"
#include "shell/VqFormViewQuickBuilder.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/ScrollView.h"
#include "ui/Window.h"

namespace {

std::shared_ptr<kit::View> keyWindow() { return kit::Application::shared().keyWindow(); }

void toast(const std::optional<std::string>& text) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, text, keyWindow(), 2);
}

kit::NibViews buildInterfaceFile(kit::Object* owner) {
  auto root = kit::View::make(kit::Screen::bounds());
  root->setBackgroundColor(kit::Color::whiteColor());
  auto scroll = kit::View::make<kit::ScrollView>(kit::Screen::bounds());
  root->addSubview(scroll);
  if (auto page = dynamic_cast<BLSubDetailPage*>(owner)) page->setBlSubScrolview(scroll);
  return {root};
}

}  // namespace

void BLSubDetailPage::registerClass() {
  kit::registerNibScreen<BLSubDetailPage>("BLSubDetailPage", kNibName, buildInterfaceFile);
}

std::shared_ptr<BLSubDetailPage> BLSubDetailPage::initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                       const std::optional<std::string>&) {
  registerClass();
  return makeWithNibName<BLSubDetailPage>(nibName);
}

BLSubDetailPage::BLSubDetailPage() = default;

void BLSubDetailPage::loadView() {
  if (!loadNibView(*this)) ViewController::loadView();
}

void BLSubDetailPage::viewDidLoad() {
  ViewController::viewDidLoad();
  tabDetailArry_.clear();
  tabHeaderArry_.clear();
  if (auto heads = KTLONetworkUtilityHelper::textOf(subKeyDic_["subHeadColumns"])) tabHeaderArry_ = kit::split(*heads, "||");
  if (!blSubScrolview()) buildInterfaceFile(this);
  auto scroll = blSubScrolview();
  const double width = kit::Screen::bounds().width();
  const double height = view()->bounds().height();
  scroll->setFrame({0, 0, width, height});
  scroll->setContentSize({width, height + 10});
  getMineHistoryDataArryWithReqID(resIDStr_);
}

void BLSubDetailPage::getMineHistoryDataArryWithReqID(const std::optional<std::string>& reqId) {
  kit::Value body = MesgBoxRequestHelper::userBody({{"page", std::string("1")},
                                                    {"subCode", KTLONetworkUtilityHelper::textOf(subKeyDic_["subCode"])},
                                                    {"subColumns", KTLONetworkUtilityHelper::textOf(subKeyDic_["subColumns"])},
                                                    {"processInstanceId", reqId}});
  auto self = selfAs<BLSubDetailPage>();
  MesgBoxRequestHelper::send(
      kMessage, body,
      [self](const kit::Value& reply) {
        warningColumn::dissMissHUDFromPlace(self->view());
        self->receiveRecords(reply);
      },
      [self] {
        warningColumn::dissMissHUDFromPlace(self->view());
        toast(std::string(kFailedText));
      });
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::string("加载中..."), view(), 2);
}

void BLSubDetailPage::receiveRecords(const kit::Value& reply) {
  if (BLApprovalSubmission::replyIsEmpty(reply)) {
    toast(std::string(kFailedText));
    return;
  }
  if (MesgBoxRequestHelper::errorCodeIsOne(reply)) {
    toast(MesgBoxRequestHelper::errorMsgOf(reply));
    return;
  }
  const kit::Array& records = reply["content"].asArray();
  if (records.empty()) {
    toast(std::string(kNoRecordsText));
    return;
  }
  if (records.size() > kMaximumRecords) toast(std::string(kTooManyText));
  for (std::size_t i = 0; i < records.size() && i < kMaximumRecords; ++i) {
    const auto joined = KTLONetworkUtilityHelper::textOf(records[i]["columnsValue"]);
    tabDetailArry_.push_back(joined ? kit::split(*joined, "||") : std::vector<std::string>{});
  }
  createUI();
  chageBaseScrollContentSizeWithCount(static_cast<long>(tabDetailArry_.size()));
}

void BLSubDetailPage::createUI() {
  auto builder = std::make_shared<VqFormViewQuickBuilder>();
  builder->addRecord(tabHeaderArry_);
  const std::size_t columns = tabHeaderArry_.size();
  std::vector<double> widths;
  if (columns > 0) widths.assign(columns, (kit::Screen::bounds().width() - 20) / static_cast<double>(columns));
  auto form = builder->startCreatWithWidths_startPoint(widths, {10, 10});
  for (const auto& record : tabDetailArry_) {
    // Cells past a record's last text stay empty.
    std::vector<std::string> row = record;
    if (row.size() < columns) row.resize(columns);
    builder->addRecord(row);
  }
  if (auto scroll = blSubScrolview()) scroll->addSubview(form);
}

void BLSubDetailPage::chageBaseScrollContentSizeWithCount(long count) {
  auto scroll = blSubScrolview();
  if (!scroll) return;
  const double width = kit::Screen::bounds().width();
  const double h = view()->bounds().height();
  if (kit::Screen::bounds().height() == 480) {
    if (count < 13) return;
    scroll->setContentSize({width, count <= 15 ? h + 80 * (count - 12) : h + 40 * (count - 12)});
    return;
  }
  if (count < 16) return;
  scroll->setContentSize({width, h + 30 * (count - 12)});
}
