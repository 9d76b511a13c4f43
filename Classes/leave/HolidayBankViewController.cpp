/*
 * Shows three leave balances fetched from the server and opens the request form with the tapped
 * one. Each appearance of the page sends the query; a good reply is kept whole in holidayBankDic_
 * and the table redrawn from it. Cells and taps both look up their section in kRows and read the
 * balance from that dictionary, so display and handover share one source. Before the first reply
 * the dictionary is empty.
 */
#include "leave/HolidayBankViewController.h"

#include <mutex>

#include "core/KTLONetworkUtilityHelper.h"
#include "foundation/ClassRegistry.h"
#include "foundation/TextForms.h"
#include "leave/HolidayBankCell.h"
#include "leave/LeaveRequestHelper.h"
#include "shell/warningColumn.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"

namespace {

// The position in kRows is the section number, and key names the balance inside the reply's
// "content". The unit begins with a space to set it off from the number.
struct Row {
  const char* background;
  const char* logo;
  const char* title;
  const char* key;
  const char* unit;
};
// This page reads annual leave in days, the other balances in hours.
constexpr Row kRows[] = {{"nianjia.png", "nianjia_small.png", "年假", "annualLeave", " 天"},
                         {"tiaoxiu.png", "tiaoxiu_small.png", "调休", "paidLeave", " 小时"},
                         {"bingjia.png", "bingjia_small.png", "病假", "sickLeave", " 小时"}};
constexpr double kHoursPerDay = 8;

}  // namespace

void HolidayBankViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "HolidayBankViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<HolidayBankViewController>();
        });
  });
}

void HolidayBankViewController::viewDidLoad() {
  setTitle(std::string("我的假期"));
  view()->setBackgroundColor(kit::Color::whiteColor());
  table_ = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  table_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  table_->setBackgroundColor(kit::Color::clear());
  table_->setBackgroundView(nullptr);
  auto me = std::static_pointer_cast<HolidayBankViewController>(self());
  table_->setDataSource(me);
  table_->setDelegate(me);
  view()->addSubview(table_);
}

// Asking here and not in viewDidLoad refreshes the balances when the user returns from the form.
// The table already exists by then, as the view loads before it appears.
void HolidayBankViewController::viewWillAppear(bool) { requestHoliday(); }

void HolidayBankViewController::requestHoliday() {
  auto me = std::static_pointer_cast<HolidayBankViewController>(self());
  // The callback holds the page strongly, so page and view stay valid until the reply has been
  // handled.
  LeaveRequestHelper::send("psQuery", kit::Value::dictionary(), view(), [me](const kit::Value& reply) {
    // A reply that is no dictionary leaves the stored one in place, so lookups in holidayBankDic_
    // can rely on its being a dictionary.
    if (reply.isDictionary()) me->holidayBankDic_ = reply;
    if (!reply.isDictionary() || reply.count() == 0) {
      LeaveRequestHelper::showFailure(LeaveRequestHelper::kBadReplyCode, me->view());
      return;
    }
    // The loading sign goes before the error code is looked at, so it disappears on success and on
    // a server error alike.
    warningColumn::dissMissHUDFromPlace(me->view());
    if (kit::intOf(reply["errorCode"]) != 0) {
      warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
          1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), me->view(), 2);
      return;
    }
    me->table_->reloadData();
  });
}

std::optional<std::string> HolidayBankViewController::balance(const char* key) const {
  return KTLONetworkUtilityHelper::textOf(holidayBankDic_["content"][key]);
}

kit::AttributedString HolidayBankViewController::returnBackColorContentWithColorStr_addStr(
    const std::optional<std::string>& value, const std::string& unit) {
  kit::TextAttributes big, small;
  big.font = kit::Font::systemFontOfSize(40);
  big.foregroundColor = kit::Color::whiteColor();
  small.font = kit::Font::systemFontOfSize(22);
  small.foregroundColor = kit::Color::whiteColor();
  // A missing value counts like an empty one: with the unit " 天" both read "0 天", while "5" reads
  // "5 天".
  kit::AttributedString text(value && !value->empty() ? *value : std::string("0"), big);
  text.appendAttributedString(kit::AttributedString(unit, small));
  return text;
}

std::shared_ptr<kit::TableViewCell> HolidayBankViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                            kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<HolidayBankCell>(tableView.dequeueReusableCellWithIdentifier(HolidayBankCell::kReuseIdentifier));
  // Fixed looks are set once, when the cell is made. Pictures and texts below are set on each
  // call, because a reused cell may still show another section.
  if (!cell) {
    cell = HolidayBankCell::loadFromNib();
    cell->contentView()->setBackgroundColor(kit::Color::clear());
    cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  }
  // With three sections the remainder changes nothing; it keeps the index inside kRows.
  const Row& row = kRows[static_cast<std::size_t>(indexPath.section) % 3];
  cell->bgImg()->setImage(kit::Image::imageNamed(row.background));
  cell->logoImg()->setImage(kit::Image::imageNamed(row.logo));
  cell->titileLab()->setText(std::string(row.title));
  cell->countLab()->setAttributedText(returnBackColorContentWithColorStr_addStr(balance(row.key), row.unit));
  return cell;
}

void HolidayBankViewController::tableView_didSelectRowAtIndexPath(kit::TableView&, kit::IndexPath indexPath) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(4, std::string(kUpgradeText), view(), 3);
  auto form = kit::ClassRegistry::shared().createAs<kit::ViewController>("HolidayViewController", "init");
  if (!form) return;
  // The form counts hours: annual leave goes over as its days times 8.
  const std::size_t at = static_cast<std::size_t>(indexPath.section) % 3;
  const auto value = balance(kRows[at].key);
  // Position 0 is annual leave: "2.5" days become 2.5 * 8 = 20 hours, passed as text. The other
  // balances are already hours and go over unchanged.
  const kit::Value hours =
      at == 0 ? kit::Value(kit::format("%f", {kit::Value(kit::floatValue(value.value_or("")) * kHoursPerDay)}))
              : kit::Value(value);
  // Set before the push, so the form has its balance before it comes on screen.
  form->setValue_forKey(hours, "avilableRetainTime");
  if (auto nav = navigationController()) nav->pushViewController_animated(form, true);
}
