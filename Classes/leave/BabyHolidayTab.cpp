#include "leave/BabyHolidayTab.h"

#include "foundation/DeviceProfile.h"
#include "foundation/UserDefaults.h"
#include "leave/LUploadingImageView.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/DatePicker.h"
#include "ui/Label.h"

std::shared_ptr<BabyHolidayTab> BabyHolidayTab::initWithFrame(const kit::Rect& frame) {
  auto tab = std::make_shared<BabyHolidayTab>(frame);
  tab->build();
  tab->backView()->detailLabel()->setText(std::string("(必填，最多上传三张)"));
  return tab;
}

BabyHolidayTab::BabyHolidayTab(const kit::Rect& frame) : LeaveTabBase(frame) {}

double BabyHolidayTab::submitTop() const {
  const double H = kit::DeviceProfile::current().screenHeight();
  if (H == 480) return 140;
  if (H == 568) return 190;
  if (H == 667 || H == 736) return 270;
  return 170;
}

void BabyHolidayTab::hintTapped() {
  if (auto h = host()) h->babyTypeFAQ(holidayTypeStr_);
}

std::shared_ptr<kit::TableViewCell> BabyHolidayTab::tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                                   kit::IndexPath indexPath) {
  switch (indexPath.row) {
    case 0: {
      auto cell = cellFor(tableView, "休假类型", holidayTypeStr_, true);
      cell->contentView()->addSubview(hinfoBtn_);
      return cell;
    }
    case 1: return cellFor(tableView, "婴儿出生日期", leaveform::getDateStrWithNsdate(bornDate_), true);
    case 2: return cellFor(tableView, "孩子个数", babyCountStr_, true);
    case 3: return cellFor(tableView, "所属区域", localStr_, true);
    default: return cellFor(tableView, "申请原因", holidayReasonStr_, true);
  }
}

void BabyHolidayTab::tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) {
  tableView.deselectRowAtIndexPath_animated(indexPath, true);
  auto me = std::static_pointer_cast<BabyHolidayTab>(self());
  std::weak_ptr<kit::ActionSheetDelegate> sheets = std::static_pointer_cast<kit::ActionSheetDelegate>(me);
  switch (indexPath.row) {
    case 0:
      if (auto h = host()) h->babyTypeChange();
      break;
    case 1: {
      std::weak_ptr<BabyHolidayTab> weak = me;
      leaveform::createDatePicker(5, frame().width(), [weak](kit::DatePicker& wheel) {
        auto tab = weak.lock();
        if (!tab) return;
        tab->bornDate_ = wheel.date();
        tab->table_->reloadData();
      });
      break;
    }
    case 2: {
      auto sheet = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
          std::string("宝宝个数"), sheets, std::string("取消"), std::string("0"), {"1", "2", "3", "4", "5"});
      sheet->setTag(kCountSheetTag);
      sheet->showInView(hostView());
      break;
    }
    case 3:
      kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
          std::string("区域"), sheets, std::string("取消"), std::string("总部"), {"分部"})
          ->showInView(hostView());
      break;
    default:
      if (auto h = host()) h->babyHolidayReason(holidayReasonStr_);
      break;
  }
}

void BabyHolidayTab::actionSheet_clickedButtonAtIndex(kit::ActionSheet& sheet, long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return;
  (sheet.tag() == kCountSheetTag ? babyCountStr_ : localStr_) = sheet.buttonTitleAtIndex(buttonIndex);
  table_->reloadData();
}

void BabyHolidayTab::reloadTab_reason(const std::optional<std::string>&, const std::optional<std::string>& reason) {
  holidayReasonStr_ = reason.value_or("");
  table_->reloadData();
}

std::optional<std::string> BabyHolidayTab::confirmParaBeforeGetReuqest() const {
  if (!attachmentsStr_ || attachmentsStr_->empty()) return std::string("附件不能为空");
  // Either placeholder stands for no reason; the host hands over "选填" too.
  if (holidayReasonStr_.empty() || leaveform::isPlaceholder(holidayReasonStr_)) return std::string("申请原因不能为空");
  return std::nullopt;
}

kit::Value BabyHolidayTab::applicationBody() const {
  const auto user = kit::UserDefaults::standardUserDefaults().stringForKey("userName");
  return kit::Value::dictionary({{"userName", kit::Value(user)},
                                 {"vatType", holidayTypeStr_},
                                 {"babyBirthday", leaveform::getDateStrWithNsdate(bornDate_)},
                                 {"babyNumber", babyCountStr_},
                                 {"vatReason", holidayReasonStr_},
                                 {"area", localStr_},
                                 {"attachments", kit::Value(attachmentsStr_)}});
}

void BabyHolidayTab::getUserHoliday() {
  if (!takeAttachments()) return;
  if (auto refused = confirmParaBeforeGetReuqest()) {
    leaveform::toast(4, *refused, hostView(), 3);
    return;
  }
  std::weak_ptr<BabyHolidayTab> weak = std::static_pointer_cast<BabyHolidayTab>(self());
  leaveform::submit(
      applicationBody(), {hostView(), hostView(), hostView()},
      [weak](const kit::Value& reply) {
        if (auto tab = weak.lock()) tab->keepReply(reply);
      },
      [weak] {
        if (auto tab = weak.lock())
          if (auto h = tab->host()) h->successPop();
      });
}

void BabyHolidayTab::pressentVC(const std::shared_ptr<kit::ViewController>& picker) {
  if (auto h = host()) h->LpressentVC(picker);
}
void BabyHolidayTab::dismissVC() {
  if (auto h = host()) h->LdismissVC();
}
void BabyHolidayTab::fangdaVC(const std::shared_ptr<kit::ViewController>& screen) {
  if (auto h = host()) h->LfangdaVC(screen);
}
