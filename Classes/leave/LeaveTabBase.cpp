/*
 * Builds the frame that the leave tabs fill in: table, hint button, picture strip and submit
 * button. A subclass calls build once the tab is owned by a shared pointer, then makes its rows
 * with cellFor. A tap on submit goes through leaveform::confirm to the subclass's submitConfirmed,
 * where takeAttachments can settle the pictures before sending.
 */
#include "leave/LeaveTabBase.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "leave/LUploadingImageView.h"
#include "leave/LeaveFormSupport.h"
#include "shell/KLOCustomBasicView.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layer.h"

LeaveTabBase::LeaveTabBase(const kit::Rect& frame) : kit::View(frame) {}

// Cannot run from the constructor: self() needs a shared owner, and submitTop is pure virtual
// until the subclass is constructed.
void LeaveTabBase::build() {
  const double W = kit::DeviceProfile::current().screenWidth();
  table_ = std::make_shared<kit::TableView>(kit::Rect{0, 0, W, frame().height()}, kit::TableViewStyle::Grouped);
  auto me = std::static_pointer_cast<LeaveTabBase>(self());
  table_->setDataSource(std::weak_ptr<kit::TableViewDataSource>(me));
  table_->setDelegate(std::weak_ptr<kit::TableViewDelegate>(me));
  addSubview(table_);

  // The tab owns the buttons, so their actions hold it weakly to avoid a cycle. The submit action
  // locks again after the dialog, since the tab may be gone by the time the user answers.
  std::weak_ptr<LeaveTabBase> weak = me;
  hinfoBtn_ = KLOCustomBasicView::initWithFrame_backgroundColor_viewStyle_title_font_fontColor_imageName_action(
      {90, 5, W / 2, 35}, kit::Color::clear(), 1, std::string(), kit::Font::systemFontOfSize(15), std::nullopt,
      std::string("holidayHint.png"), [weak](const std::shared_ptr<kit::View>&) {
        if (auto tab = weak.lock()) tab->hintTapped();
      });

  footer_ = std::make_shared<kit::View>(kit::Rect{0, 0, W, 10});
  footer_->setBackgroundColor(kit::Color::clear());
  backView_ = LUploadingImageView::initWithFrame({0, 0, W, 300});
  backView_->setDelegate(std::weak_ptr<LUploadingViewDelegate>(me));
  footer_->addSubview(backView_);
  submitButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  submitButton_->setFrame({(W - 200) / 2, submitTop(), 200, 40});
  submitButton_->setBackgroundColor(PublicMethods::getSkinColor());
  submitButton_->layer().cornerRadius = 2;
  submitButton_->setTitle_forState(std::string("提交"), kit::ControlStateNormal);
  submitButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto tab = weak.lock()) leaveform::confirm([weak] {
            if (auto again = weak.lock()) again->submitConfirmed();
          });
      },
      kit::ControlEventTouchUpInside);
  footer_->addSubview(submitButton_);
}

// Hands out the same view each time, so the strip and its pictures survive a table reload.
std::shared_ptr<kit::View> LeaveTabBase::tableView_viewForFooterInSection(kit::TableView&, long) { return footer_; }

std::shared_ptr<kit::TableViewCell> LeaveTabBase::cellFor(kit::TableView& tableView, const std::string& title,
                                                        const std::optional<std::string>& value, bool disclosure) {
  auto cell = tableView.dequeueReusableCellWithIdentifier(kReuseIdentifier);
  if (!cell) cell = std::make_shared<kit::TableViewCell>(kit::TableViewCellStyle::Value1, kReuseIdentifier);
  const kit::Color grey = PublicMethods::hexStringToColor("#666666");
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
  cell->textLabel()->setTextColor(grey);
  cell->detailTextLabel()->setFont(kit::Font::systemFontOfSize(15));
  cell->detailTextLabel()->setTextColor(grey);
  cell->textLabel()->setText(title);
  cell->detailTextLabel()->setText(value);
  cell->setAccessoryType(disclosure ? kit::TableViewCellAccessoryType::DisclosureIndicator
                                    : kit::TableViewCellAccessoryType::None);
  // A recycled cell may still carry the hint button from its earlier row. It is taken off here, so
  // a row that wants it must add it after this call. Needs build to have run.
  if (hinfoBtn_->superview() == cell->contentView().get()) hinfoBtn_->removeFromSuperview();
  return cell;
}

bool LeaveTabBase::takeAttachments() {
  if (backView_->modeArray().empty()) {
    attachmentsStr_.reset();
    return true;
  }
  // An empty result means the pictures are not ready; attachmentsStr_ then holds an empty text, so
  // go by the return value.
  const std::string joined = backView_->isSuceessGetURL();
  attachmentsStr_ = joined;
  return !joined.empty();
}

// Null while the tab lies on no view.
std::shared_ptr<kit::View> LeaveTabBase::hostView() const {
  auto* host = superview();
  return host ? host->self() : nullptr;
}
