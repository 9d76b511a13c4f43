#include "leave/BasicHolidayTab.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"

namespace {
constexpr const char* kReuseIdentifier = "basicHoliday";
constexpr int kExtrasTag = 1998;

struct Row {
  const char* title;
  const char* value;
  bool disclosure;
};
constexpr Row kDays[] = {{"假期类型", "调休", true},     {"假期单位", nullptr, true}, {"开始日期", "2015-11-01", true},
                         {"结束时间", "2015-11-01", true}, {"休假天数", "3", false},    {"申请原因", "xxxx", true}};
constexpr Row kHours[] = {{"假期类型", "调休", true}, {"假期单位", nullptr, true}, {"开始日期", "2015-11-01", true},
                          {"休假时长", "2", false},   {"申请原因", "xxxxx", true}};
}  // namespace

std::shared_ptr<BasicHolidayTab> BasicHolidayTab::initWithFrame(const kit::Rect& frame) {
  auto tab = std::make_shared<BasicHolidayTab>(frame);
  const double W = kit::DeviceProfile::current().screenWidth();
  tab->holidayTab_ = std::make_shared<kit::TableView>(kit::Rect{0, 0, W, frame.height()}, kit::TableViewStyle::Grouped);
  tab->holidayTab_->setDataSource(std::weak_ptr<kit::TableViewDataSource>(tab));
  tab->holidayTab_->setDelegate(std::weak_ptr<kit::TableViewDelegate>(tab));
  tab->addSubview(tab->holidayTab_);

  tab->footer_ = std::make_shared<kit::View>(kit::Rect{0, 0, W, 10});
  tab->footer_->setBackgroundColor(kit::Color::clear());
  auto hint = std::make_shared<kit::Label>(kit::Rect{10, 5, 200, 13});
  hint->setFont(kit::Font::systemFontOfSize(12));
  hint->setTextColor(kit::Color::gray());
  hint->setText(std::string("上传附件(选填,最多上传三张)"));
  tab->footer_->addSubview(hint);
  auto plus = kit::Button::buttonWithType(kit::ButtonType::Custom);
  plus->setFrame({10, 23, 57, 57});
  plus->setBackgroundColor(kit::Color::gray());
  plus->setTitle_forState(std::string("+"), kit::ControlStateNormal);
  tab->footer_->addSubview(plus);
  auto submit = kit::Button::buttonWithType(kit::ButtonType::Custom);
  submit->setFrame({(W - 200) / 2, 110, 200, 40});
  submit->setBackgroundColor(PublicMethods::getSkinColor());
  submit->layer().cornerRadius = 2;
  submit->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
  tab->footer_->addSubview(submit);
  return tab;
}

BasicHolidayTab::BasicHolidayTab(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<kit::View> BasicHolidayTab::tableView_viewForFooterInSection(kit::TableView&, long) { return footer_; }

std::shared_ptr<kit::TableViewCell> BasicHolidayTab::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                    kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier);
  if (!cell) cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Value1, kReuseIdentifier);
  if (auto old = cell->contentView()->viewWithTag(kExtrasTag)) old->removeFromSuperview();
  const std::size_t row = static_cast<std::size_t>(indexPath.row);
  const Row& r = unitType_ == 0 ? kDays[row % 6] : kHours[row % 5];
  cell->textLabel()->setText(std::string(r.title));
  cell->detailTextLabel()->setText(r.value ? std::optional<std::string>(r.value) : std::nullopt);
  cell->setAccessoryType(r.disclosure ? kit::TableViewCellAccessoryType::DisclosureIndicator
                                      : kit::TableViewCellAccessoryType::None);
  cell->setSelectionStyle(row == 1 ? kit::TableViewCellSelectionStyle::None : kit::TableViewCellSelectionStyle::Default);
  std::weak_ptr<BasicHolidayTab> weak = std::static_pointer_cast<BasicHolidayTab>(self());
  if (row == 0) {
    auto add = kit::Button::buttonWithType(kit::ButtonType::ContactAdd);
    add->setFrame({90, 17, 15, 15});
    add->setTag(kExtrasTag);
    add->addTarget_action_forControlEvents(
        this,
        [weak](kit::Control&) {
          if (auto tab = weak.lock()) tab->holidayFAQ();
        },
        kit::ControlEventTouchUpInside);
    cell->contentView()->addSubview(add);
  } else if (row == 1) {
    auto box = std::make_shared<kit::View>(kit::Rect{0, 0, 300, 50});
    box->setTag(kExtrasTag);
    const auto skin = PublicMethods::getSkinColor().value_or(kit::Color::blueColor());
    for (int unit = 0; unit < 2; ++unit) {
      auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
      const int tag = 1000 + 1278 * unit;
      button->setTag(tag);
      button->setFrame({190.0 + 50 * unit, 12.5, 40, 25});
      button->titleLabel()->setFont(kit::Font::systemFontOfSize(12));
      button->setTitle_forState(std::string(unit == 0 ? "天" : "小时"), kit::ControlStateNormal);
      const kit::Color colour = unit == unitType_ ? skin : kit::Color::gray();
      button->setTitleColor_forState(colour, kit::ControlStateNormal);
      button->layer().borderWidth = 1;
      button->layer().borderColor = colour;
      button->addTarget_action_forControlEvents(
          this,
          [weak, tag](kit::Control&) {
            if (auto tab = weak.lock()) tab->holidayUnitChanged(tag);
          },
          kit::ControlEventTouchUpInside);
      box->addSubview(button);
    }
    cell->contentView()->addSubview(box);
  }
  return cell;
}

void BasicHolidayTab::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  if (indexPath.row == 0) typeChanged();
}

void BasicHolidayTab::holidayUnitChanged(int tag) {
  unitType_ = (tag - 1000) / 1278;
  holidayTab_->reloadData();
}

void BasicHolidayTab::typeChanged() {
  auto* host = superview();
  kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      std::string("假期类型"), std::weak_ptr<kit::ActionSheetDelegate>(std::static_pointer_cast<BasicHolidayTab>(self())),
      std::string("取消"), std::string("婚假"), {"公出", "年假", "调休", "事假", "哺乳假", "工伤假", "产假"})
      ->showInView(host ? host->self() : self());
}

void BasicHolidayTab::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  if (auto host = delegate_.lock()) host->basicTypeChange();
}
