/*
 * Lets the user edit a reason text and hands it to the screen beneath on the navigation stack. The
 * text comes in under the key "reason", which must be set before the view loads, because
 * viewDidLoad copies it into the text view. Saving checks the length and passes the edited text
 * on; going back passes the original, after a question if the two differ. Both ways end in
 * backPageWithText, which delivers the text and pops the page.
 */
#include "leave/HolidayReasonViewController.h"

#include <mutex>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/GestureRecognizer.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/NavigationBar.h"
#include "ui/NavigationController.h"
#include "ui/Window.h"

void HolidayReasonViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "HolidayReasonViewController",
        [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          if (initializer != "init" && initializer != "initWithNibName:bundle:") return nullptr;
          return make<HolidayReasonViewController>();
        });
  });
}

bool HolidayReasonViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  // Takes "reason" itself and leaves other keys to the base class. A value without a string leaves
  // reason_ unset.
  if (key != "reason") return kit::ViewController::setValue_forKey(value, key);
  reason_ = value.stringOrNil();
  return true;
}

// Counts UTF-16 units, not bytes: "假" is one unit though three bytes in UTF-8, and an emoji
// outside the basic plane is two. A text exactly at the limit passes.
bool HolidayReasonViewController::withinLimit(const std::string& text) { return kit::utf16Length(text) <= kLimit; }

void HolidayReasonViewController::overLimitToast() {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(2, std::string(kOverLimitText),
                                                                      kit::Application::shared().keyWindow(), 1);
}

void HolidayReasonViewController::viewDidLoad() {
  setTitle(std::string("申请原因"));
  view()->setBackgroundColor(kit::Color::rgba(0.95, 0.95, 0.95));
  const double W = kit::DeviceProfile::current().screenWidth();
  textView_ = std::make_shared<kit::TextView>(kit::Rect{10, 15, W - 20, 160});
  textView_->setBackgroundColor(kit::Color::whiteColor());
  textView_->setFont(kit::Font::systemFontOfSize(15));
  textView_->layer().borderWidth = 0.5;
  textView_->layer().borderColor = kit::Color::gray();
  textView_->layer().cornerRadius = 2;
  textView_->setDelegate(selfAs<kit::TextViewDelegate>());
  textView_->setText(reason_);
  view()->addSubview(textView_);
  countLab_ = std::make_shared<kit::Label>(kit::Rect{10, 180, W - 20, 20});
  countLab_->setTextAlignment(kit::TextAlignment::Right);
  countLab_->setFont(kit::Font::systemFontOfSize(12));
  countLab_->setTextColor(kit::Color::gray());
  countLab_->setText(kit::format("%d/300", {static_cast<int>(kLimit)}));
  view()->addSubview(countLab_);

  // The bar buttons and the tap share this weak pointer, so their handlers do not keep the page
  // alive.
  std::weak_ptr<HolidayReasonViewController> weak = std::static_pointer_cast<HolidayReasonViewController>(self());
  navigationItem()->setRightBarButtonItem(kit::BarButtonItem::initWithTitle_style_target_action(
      std::string("保存"), kit::BarButtonItemStyle::Done, [weak](kit::BarButtonItem&) {
        if (auto me = weak.lock()) me->save();
      }));
  navigationItem()->setLeftBarButtonItem(kit::BarButtonItem::initWithImage_style_target_action(
      kit::Image::imageNamed("icon-back.png"), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto me = weak.lock()) me->back();
      }));
  auto tap = kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto me = weak.lock()) me->tapBG();
  });
  // Lets touches still reach the views below, so tapping the background to close the keyboard does
  // not block the text view.
  tap->setCancelsTouchesInView(false);
  view()->addGestureRecognizer(tap);
}

void HolidayReasonViewController::tapBG() { view()->endEditing(true); }

bool HolidayReasonViewController::textViewShouldBeginEditing(kit::TextView& view) {
  // These two words are placeholders that may arrive as the reason. They are cleared so that
  // typing does not continue after them.
  if (view.text() == "选填" || view.text() == "必填") view.setText(std::string());
  return true;
}

void HolidayReasonViewController::textViewDidChange(kit::TextView& view) {
  // Both sides become int before the subtraction so that the rest can go below zero: five units
  // over the limit shows -5.
  countLab_->setText(kit::format("%d/300", {static_cast<int>(kLimit) - static_cast<int>(kit::utf16Length(view.text()))}));
}

void HolidayReasonViewController::textViewDidEndEditing(kit::TextView& view) {
  // Warns but does not cut the text; save() is what holds back a text that is too long.
  if (!withinLimit(view.text())) overLimitToast();
  // A box left empty gets the original reason back, placeholder included.
  if (view.text().empty()) view.setText(reason_);
}

void HolidayReasonViewController::save() {
  const std::string text = textView_->text();
  if (!withinLimit(text)) {
    overLimitToast();
    // The page stays open with the text as typed, so the user can shorten it.
    return;
  }
  backPageWithText(text);
}

void HolidayReasonViewController::back() {
  // An unchanged text needs no question. Testing reason_ first guards the dereference.
  if (reason_ && textView_->text() == *reason_) {
    backPageWithText(reason_);
    return;
  }
  alert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
      std::nullopt, std::string("内容尚未保存,确定放弃?"), selfAs<kit::AlertViewDelegate>(), std::string("取消"), {"放弃"});
  alert_->show();
}

void HolidayReasonViewController::alertView_clickedButtonAtIndex(kit::AlertView&, long buttonIndex) {
  // Index 1 is "放弃": the edits are dropped and the original reason is handed back. With "取消" the
  // page stays as it is.
  if (buttonIndex == 1) backPageWithText(reason_);
}

void HolidayReasonViewController::backPageWithText(const std::optional<std::string>& text) {
  auto* nav = navigationController();
  if (!nav) return;
  const auto& stack = nav->viewControllers();
  // Starts at 1 because the bottom screen has none beneath it, which keeps i - 1 valid.
  for (std::size_t i = 1; i < stack.size(); ++i)
    if (stack[i].get() == this) {
      // The screen beneath takes the reason when it keeps one.
      stack[i - 1]->setValue_forKey(kit::Value(text), "descrTips");
      break;
    }
  // Comes after the handover, since popping takes this page off the stack that the loop searches.
  nav->popViewControllerAnimated(true);
}
