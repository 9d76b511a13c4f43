/*
 * Builds the page with its lower part hidden, asks the server once, and lays the rest out when the
 * reply arrives. viewDidLoad makes the views and starts requestHoliday; a good reply lands in
 * dataDic_, from which createUI fills the header and row arrays, creteTab turns them into the grid
 * and controlUIWithCount places the explanation below it. The type name and isSpeacial_ are read
 * while the view loads, so they must be set before that. isSpeacial_ also decides the spacing, the
 * close button and the status bar style.
 */
#include "leave/HolidayTipsViewController.h"

#include <algorithm>
#include <mutex>

#include "core/KTLONetworkUtilityHelper.h"
#include "core/PublicMethods.h"
#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "leave/LeaveRequestHelper.h"
#include "shell/VqFormView.h"
#include "shell/VqFormViewQuickBuilder.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/AttributedString.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/ScrollView.h"

namespace {

kit::DeviceProfile& device() { return kit::DeviceProfile::current(); }

}  // namespace

void HolidayTipsViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "HolidayTipsViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          // Another initializer name gets a null object instead of a page.
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<HolidayTipsViewController>();
        });
  });
}

// The page is made by name, so its maker passes the inputs by key. Keys not handled here go to the
// base class, whose answer says whether they were taken.
bool HolidayTipsViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "holidayTypeStr") {
    holidayTypeStr_ = value.stringOrNil();
    return true;
  }
  if (key == "isSpeacial") {
    isSpeacial_ = kit::boolOf(value);
    return true;
  }
  return kit::ViewController::setValue_forKey(value, key);
}

void HolidayTipsViewController::viewDidLoad() {
  const double W = device().screenWidth();
  view()->setBackgroundColor(kit::Color::whiteColor());
  tipsBgView_ = std::make_shared<kit::ScrollView>(view()->bounds());
  tipsBgView_->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  view()->addSubview(tipsBgView_);
  naTitleLab_ = std::make_shared<kit::Label>(kit::Rect{0, 15, W, 21});
  naTitleLab_->setText(std::string("剩余假期及到期时间"));
  line_ = std::make_shared<kit::View>();
  tipsTitleLab_ = std::make_shared<kit::Button>();
  tipsTitleLab_->setTitle_forState(std::string("假期说明"), kit::ControlStateNormal);
  tipsTitleLab_->setBackgroundColor(kit::Color::whiteColor());
  tipsTitleLab_->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  descrTextView_ = std::make_shared<kit::Label>();
  // Zero lines means no limit, so the explanation can wrap as far as its frame allows.
  descrTextView_->setNumberOfLines(0);
  for (const std::shared_ptr<kit::View>& v :
       std::initializer_list<std::shared_ptr<kit::View>>{naTitleLab_, line_, tipsTitleLab_, descrTextView_})
    tipsBgView_->addSubview(v);

  // With the navigation bar hidden, the title moves down from 15 to 75 and leaves room for the
  // close button, which ends at 50.
  if (isSpeacial_) {
    naTitleLab_->setFrame({0, 75, W, 21});
    auto close = std::make_shared<kit::Button>(kit::Rect{W - 40, 25, 25, 25});
    close->setBackgroundImage_forState(kit::Image::imageNamed("holidayClose.png"), kit::ControlStateNormal);
    // The button hangs in the page's own view tree, so a strong pointer in its action would keep
    // the page alive in a cycle.
    std::weak_ptr<HolidayTipsViewController> weak = std::static_pointer_cast<HolidayTipsViewController>(self());
    close->addTarget_action_forControlEvents(
        this, [weak](kit::Control&) { if (auto me = weak.lock()) me->canclePage(); }, kit::ControlEventTouchUpInside);
    tipsBgView_->addSubview(close);
  }
  naTitleLab_->setTextAlignment(kit::TextAlignment::Center);
  naTitleLab_->setFont(kit::Font::systemFontOfSize(15));
  naTitleLab_->setTextColor(PublicMethods::hexStringToColor("#333333"));
  setTitle(holidayTypeStr_);
  tabHeaderArry_.clear();
  tabDetailArry_.clear();
  line_->setHidden(true);
  tipsTitleLab_->setHidden(true);
  descrTextView_->setHidden(true);
  // The flag is raised when the request starts, not when it succeeds, so loading the view again
  // sends no second request.
  if (!requested_) requestHoliday();
}

void HolidayTipsViewController::viewWillAppear(bool) {
  if (!isSpeacial_) return;
  if (auto nav = navigationController()) nav->setNavigationBarHidden(true);
  // Without the coloured bar the page is white to the top: the status bar's
  // white text would vanish on it.
  auto& app = kit::Application::shared();
  // Kept on the first appearance alone: a second one without a disappearance between would
  // otherwise store the dark style as the one to restore.
  if (!keptStatusBarStyle_) keptStatusBarStyle_ = app.statusBarStyle();
  app.setStatusBarStyle(kit::Application::StatusBarStyle::Default);
}

void HolidayTipsViewController::viewWillDisappear(bool) {
  if (!keptStatusBarStyle_) return;
  kit::Application::shared().setStatusBarStyle(*keptStatusBarStyle_);
  keptStatusBarStyle_.reset();
}

void HolidayTipsViewController::requestHoliday() {
  requested_ = true;
  kit::Value extra = kit::Value::dictionary();
  // Without a type name the key is left out of the request altogether.
  if (holidayTypeStr_) extra.set("vatType", *holidayTypeStr_);
  auto me = std::static_pointer_cast<HolidayTipsViewController>(self());
  LeaveRequestHelper::send("hr/getSurplusVatList", extra, view(), [me](const kit::Value& reply) {
    if (!reply.isDictionary()) {
      LeaveRequestHelper::showFailure(LeaveRequestHelper::kBadReplyCode, me->view());
      return;
    }
    // Stored before the error check, so dataDic() also shows a refused reply; the layout below
    // runs for error code 0 alone.
    me->dataDic_ = reply;
    if (kit::intOf(reply["errorCode"]) != 0) {
      warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
          4, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]), me->view(), 3);
      return;
    }
    me->createUI();
  });
}

void HolidayTipsViewController::canclePage() { dismissViewControllerAnimated_completion(true); }

// Three outcomes: a grid of the batches, no grid at all for the presented page with an empty list,
// or a single "0" row for the pushed page. The count handed to controlUIWithCount must match what
// was drawn, since the explanation's position is computed from it and not from the grid's frame.
void HolidayTipsViewController::createUI() {
  const kit::Value& list = dataDic_["content"]["surplusVatList"];
  if (list.isArray() && list.count() > 0) {
    // The first batch decides the columns for the whole grid: three fields in it add the third
    // column, and the later rows follow, which keeps each row as long as the header.
    const bool three = list[0].count() == 3;
    tabHeaderArry_ = {"假期", "到期时间"};
    if (three) tabHeaderArry_.push_back("是否已延期");
    for (const kit::Value& batch : list.asArray()) {
      std::vector<std::string> row = {KTLONetworkUtilityHelper::textOf(batch["time"]).value_or(""),
                                      KTLONetworkUtilityHelper::textOf(batch["expiry"]).value_or("")};
      if (three) row.push_back(kit::intOf(batch["isDelay"]) == 1 ? "是" : "否");
      tabDetailArry_.push_back(row);
    }
    creteTab();
    // One batch gives 3 and two give 4, which is where the spacing rule below changes.
    controlUIWithCount(static_cast<int>(tabDetailArry_.size()) + 2);
    return;
  }
  if (isSpeacial_) {
    naTitleLab_->setHidden(true);
    controlUIWithCount(1);
    return;
  }
  tabHeaderArry_ = {"假期", "到期时间"};
  tabDetailArry_ = {{"0", ""}};
  naTitleLab_->setHidden(false);
  creteTab();
  // The same count as for one batch, since one row was drawn.
  controlUIWithCount(3);
}

// The header goes in as the first record, ahead of the rows. Columns share the screen width less
// 20: at 375 wide, two columns get 177.5 each. The grid starts 9 under the title, at 45 on the
// pushed page and at 105 on the presented one, so the title's frame must be final before this
// runs.
void HolidayTipsViewController::creteTab() {
  builder_ = std::make_shared<VqFormViewQuickBuilder>();
  builder_->addRecord(tabHeaderArry_);
  builder_->setBorderColor(PublicMethods::hexStringToColor("c7c7c7"));
  const double width = (device().screenWidth() - 20) / static_cast<double>(tabHeaderArry_.size());
  for (const auto& row : tabDetailArry_) builder_->addRecord(row);
  grid_ = builder_->startCreatWithWidths_startPoint(std::vector<double>(tabHeaderArry_.size(), width),
                                                     {10, naTitleLab_->frame().maxY() + 9});
  tipsBgView_->addSubview(grid_);
}

void HolidayTipsViewController::controlUIWithCount(int n) {
  const double W = device().screenWidth(), H = device().screenHeight();
  line_->setHidden(false);
  tipsTitleLab_->setHidden(false);
  descrTextView_->setHidden(false);
  const auto description = KTLONetworkUtilityHelper::textOf(dataDic_["content"]["description"]);
  // Without an explanation its heading and line are hidden, but the layout below still runs and
  // sets the scroll size.
  if (!description || description->empty()) {
    tipsTitleLab_->setHidden(true);
    line_->setHidden(true);
  }
  const double base = isSpeacial_ ? 10 : 0;
  const double margin = isSpeacial_ ? (H == 667 || H == 736 ? 80 : 60) : 10;
  // Up to three lines count 40 each, more count 35. On the pushed page 3 gives 130 and 4 gives
  // 150; on the presented page at a height of 667, 3 gives 10 + 120 + 80 = 210.
  const double y = n <= 3 ? base + n * 40 + margin : base + n * 35 + margin;
  line_->setFrame({35, y, W - 70, 0.5});
  line_->setBackgroundColor(PublicMethods::hexStringToColor("#333333"));
  // Both frames centre the heading: at 375 wide it runs from 142 to 233, leaving 142 on the right.
  // It starts 15 above the line's lower edge and is 25 high, so its white background interrupts
  // the line.
  tipsTitleLab_->setFrame(W == 320 ? kit::Rect{122.5, line_->frame().maxY() - 15, W - 245, 25}
                                   : kit::Rect{142, line_->frame().maxY() - 15, W - 284, 25});
  tipsTitleLab_->setTitleColor_forState(PublicMethods::hexStringToColor("#666666"), kit::ControlStateNormal);
  // The heading overlaps the line and, by 5, the explanation; the grid was also added after it. It
  // has to be in front to stay readable.
  tipsBgView_->bringSubviewToFront(tipsTitleLab_.get());
  descrTextView_->setFrame({8, tipsTitleLab_->frame().maxY() - 5, W - 16, 400});
  descrTextView_->setBackgroundColor(kit::Color::whiteColor());
  descrTextView_->setTextColor(PublicMethods::hexStringToColor("#666666"));
  settextForTipsWithStr(description);
  // Taken while the label is still 400 high, so the scroll area does not shrink with a short text.
  tipsBgView_->setContentSize({W, descrTextView_->frame().y() + descrTextView_->frame().height()});
  // A label centres its text: it takes the text's own height, so the text
  // starts under the heading as in a text view.
  const kit::Size fitted = descrTextView_->sizeThatFits({W - 16, 400});
  descrTextView_->setFrame({8, tipsTitleLab_->frame().maxY() - 5, W - 16, std::min(400.0, fitted.height)});
}

// Equal minimum and maximum heights fix each line at 26 whatever the font needs. The first line is
// indented by 5 plus three spaces, the following ones by 10. A missing text leaves just the
// spaces, which replaces anything shown before.
void HolidayTipsViewController::settextForTipsWithStr(const std::optional<std::string>& text) {
  kit::ParagraphStyle paragraph;
  paragraph.minimumLineHeight = 26;
  paragraph.maximumLineHeight = 26;
  paragraph.firstLineHeadIndent = 5;
  paragraph.headIndent = 10;
  paragraph.alignment = kit::TextAlignment::Left;
  kit::TextAttributes attributes;
  attributes.font = kit::Font::systemFontOfSize(11);
  attributes.foregroundColor = PublicMethods::hexStringToColor("#666666");
  attributes.paragraphStyle = paragraph;
  descrTextView_->setAttributedText(kit::AttributedString("   " + text.value_or(""), attributes));
}
