/*
 * Shows the user's leave balances, one row to a section, and leads on to the tips of a leave type
 * or to the application form. Each appearance sends \"psQuery\"; a usable reply replaces
 * bankDataDic_ and reloads the table, whose cells read their balance from it by key. Cells and
 * taps both pick their kRows entry by section, so picture, balance and tips page stay matched. The
 * next screens are made by class name through the registry and pushed.
 */
#include "leave/NewHolidayBankViewController.h"

#include <mutex>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "leave/LeaveRequestHelper.h"
#include "leave/NewHolidayBankCell.h"
#include "shell/UIButtonCustomer.h"
#include "shell/warningColumn.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/ImageView.h"
#include "ui/Layer.h"
#include "ui/NavigationController.h"

namespace {

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

}  // namespace

void NewHolidayBankViewController::registerClass() {
  static std::once_flag once;
  // Runs once however often it is called. The factory accepts two initializer names, ignores the
  // arguments and gives null for any other name.
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "NewHolidayBankViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<NewHolidayBankViewController>();
        });
  });
}

void NewHolidayBankViewController::viewDidLoad() {
  // Set before the table exists, because the cells read it by key and goHolidayPage passes it on,
  // perhaps before a reply has come.
  bankDataDic_ = kit::Value::dictionary();
  setTitle(std::string("我的假期"));
  view()->setBackgroundColor(PublicMethods::hexStringToColor("#f0f0f0"));
  auto table = std::make_shared<kit::TableView>(view()->bounds(), kit::TableViewStyle::Grouped);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  table->setSeparatorColor(kit::Color::clear());
  table->setSeparatorStyle(kit::TableViewCellSeparatorStyle::None);
  table->setBackgroundColor(kit::Color::clear());
  // The list scrolls only on screens 480 high.
  table->setScrollEnabled(device().screenHeight() == 480);
  auto me = std::static_pointer_cast<NewHolidayBankViewController>(self());
  table->setDataSource(me);
  table->setDelegate(me);
  view()->addSubview(table);
  table_ = table;

  const double H = device().screenHeight();
  // Moves the button up on the shortest screen and down on the two tall ones. With a view 603 high
  // on a 667 screen its top is 603 - 151 + 100 = 552; on a 568 screen the offset is 0.
  const double offset = H == 480 ? -60 : H == 667 || H == 736 ? 100 : 0;
  // The page owns the button, so the button's action must not own the page.
  std::weak_ptr<NewHolidayBankViewController> weak = me;
  apply_ = UIButtonCustomer::buttonWithFrame_title_titleColor_titleFont_backgroundImage_actionTarget_AndAction(
      {40, view()->bounds().height() - 151 + offset, device().screenWidth() - 80, 43}, std::string("假期申请"),
      kit::Color::whiteColor(), kit::Font::systemFontOfSize(16), "", this, [weak](kit::Control&) {
        if (auto page = weak.lock()) page->goHolidayPage();
      });
  apply_->layer().cornerRadius = 3;
  apply_->setBackgroundColor(PublicMethods::getSkinColor());
  view()->addSubview(apply_);
}

void NewHolidayBankViewController::viewWillAppear(bool) {
  KTLOBaseUtilityHelper::beginPageView(std::string(kPageName));
  // Asking here and not in viewDidLoad refreshes the balances when the user comes back from a
  // pushed screen.
  requestHoliday();
}

void NewHolidayBankViewController::viewWillDisappear(bool) { KTLOBaseUtilityHelper::endPageView(std::string(kPageName)); }

void NewHolidayBankViewController::requestHoliday() {
  auto me = std::static_pointer_cast<NewHolidayBankViewController>(self());
  // The strong pointer keeps the page alive until the request is done, so the reply can use its
  // view and table without a check on the page itself.
  LeaveRequestHelper::send("psQuery", kit::Value::dictionary(), view(), [me](const kit::Value& reply) {
    warningColumn::dissMissHUDFromPlace(me->view());
    if (!reply.isDictionary()) return;
    // Only code 1 shows the server's message; other codes go on to the content check.
    if (kit::intOf(reply["errorCode"]) == 1) {
      warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
          4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), me->view(), 3);
      return;
    }
    const kit::Value& content = reply["content"];
    // Missing or empty content leaves the balances already shown in place.
    if (!content.isDictionary() || content.count() == 0) return;
    me->bankDataDic_ = content;
    if (auto table = me->holidayBankTab()) table->reloadData();
  });
}

double NewHolidayBankViewController::tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) {
  // Height is tested before width: a 736 screen gets 83, then a width of 320 gets 65.5 and the
  // rest 78. NewHolidayBankCell's fixed positions are centred for 78, so change them together.
  if (device().screenHeight() == 736) return 83;
  return device().screenWidth() == 320 ? 65.5 : 78;
}

std::shared_ptr<kit::TableViewCell> NewHolidayBankViewController::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                               kit::IndexPath indexPath) {
  auto cell = std::dynamic_pointer_cast<NewHolidayBankCell>(
      tableView.dequeueReusableCellWithIdentifier(NewHolidayBankCell::kReuseIdentifier));
  if (!cell) cell = NewHolidayBankCell::loadFromNib();
  // The remainder keeps the index within 0 to 3; section 5 would show entry 1. Picture and number
  // are both set anew, since a reused cell still has those of another type.
  const Row& row = kRows[static_cast<std::size_t>(indexPath.section) % 4];
  cell->holidayBankCellImg()->setImage(kit::Image::imageNamed(row.picture));
  cell->runnumberWithValue(kit::doubleOf(bankDataDic_[row.key]));
  return cell;
}

void NewHolidayBankViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  getHolidayTipsPage(kRows[static_cast<std::size_t>(indexPath.section) % 4].type);
}

// Pushes the page on this screen's own navigation controller, unlike leaveform::presentTips, which
// presents it modally and also sets isSpeacial.
void NewHolidayBankViewController::getHolidayTipsPage(const std::string& type) {
  auto tips = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "HolidayTipsViewController", "initWithNibName:bundle:", {kit::Value("HolidayTipsViewController"), kit::Value()});
  if (!tips) return;
  tips->setValue_forKey(kit::Value(type), "holidayTypeStr");
  push(tips);
}

void NewHolidayBankViewController::goHolidayPage() {
  // Recorded before the form is created, so the tap counts even if no form opens.
  KTLOBaseUtilityHelper::addClickEventWithID(std::string("4_休假申请（假期入口）"));
  auto form = kit::ClassRegistry::shared().createAs<kit::ViewController>(
      "HolidayViewController", "initWithNibName:bundle:", {kit::Value("HolidayViewController"), kit::Value()});
  if (!form) return;
  // Hands over the balances as they stand; before the first usable reply this is the empty
  // dictionary from viewDidLoad.
  form->setValue_forKey(bankDataDic_, "holidayBankDic");
  form->setValue_forKey(kit::Value(1), "flag");
  push(form);
}

void NewHolidayBankViewController::push(const std::shared_ptr<kit::ViewController>& screen) {
  // Outside a navigation controller nothing is pushed and the new screen is released.
  if (auto nav = navigationController()) nav->pushViewController_animated(screen, true);
}
