/*
 * Builds and runs a modal panel that asks for a reason. askForOpinion creates the popup, puts it
 * on the key window and installs a block that either passes the text on or shows a toast. The view
 * hierarchy owns the popup while the button and tap closures refer back to it weakly, so removing
 * it from the window can release it. Editing events slide the panel up and down, and both buttons
 * end by removing the popup.
 */
#include "approvals/AlertviewWithInputTF.h"

#include "core/PublicMethods.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "foundation/Strings.h"
#include "ui/Animation.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/Window.h"

namespace {

double screenWidth() { return kit::Screen::bounds().width(); }

}  // namespace

AlertviewWithInputTF::AlertviewWithInputTF(const kit::Rect& frame) : kit::View(frame) {}

// The installed block captures no reference to the popup that stores it, since that would be a
// cycle keeping the popup alive. It takes over `accepted`, which may run long after this call has
// returned.
void AlertviewWithInputTF::askForOpinion(int toastSeconds, std::function<void(const std::string&)> accepted) {
  auto popup = initWithFrame(kit::Screen::bounds());
  auto window = kit::Application::shared().keyWindow();
  if (window) window->addSubview(popup);
  popup->setAlertClickedConfirm([toastSeconds, accepted = std::move(accepted)](const std::string& text) {
    if (!opinionCounts(text)) {
      warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(
          4, std::string(kTooShortText), kit::Application::shared().keyWindow(), toastSeconds);
      return;
    }
    accepted(text);
  });
}

// Building is a separate step after construction because build() calls shared_from_this(), which
// needs a shared_ptr that already owns the object. Create popups through this function; the
// constructor alone leaves the subviews null.
std::shared_ptr<AlertviewWithInputTF> AlertviewWithInputTF::initWithFrame(const kit::Rect& frame) {
  auto popup = kit::View::make<AlertviewWithInputTF>(frame);
  popup->build();
  return popup;
}

// The prompt needs its own test because it is ordinary text of 14 UTF-16 units and would pass the
// length rule. Spaces around the text do not help: "  同意  " counts as 2 and is refused.
bool AlertviewWithInputTF::opinionCounts(const std::string& text) {
  return kit::utf16Length(kit::trim(text)) >= kMinimumLength && text != kPrompt;
}

void AlertviewWithInputTF::build() {
  const double w = screenWidth();
  const double h = frame().height();
  setBackgroundColor(kit::Color::black().withAlpha(0.7));
  // The popup owns its buttons and its tap recognizer, so their closures must hold it weakly;
  // strong references would form a cycle.
  std::weak_ptr<AlertviewWithInputTF> weak = std::static_pointer_cast<AlertviewWithInputTF>(shared_from_this());

  // On a screen of 320 by 568 the panel starts at y 124 and measures 280 by 260. The text view
  // inside ends at 205, the buttons start at 213 and end at 253, which leaves 7 points below them.
  bgView_ = kit::View::make(kit::Rect(20, h / 2 - 160, w - 40, w - 60));
  bgView_->layer().cornerRadius = 5;
  bgView_->setClipsToBounds(true);
  bgView_->setBackgroundColor(PublicMethods::hexStringToColor("#efeff4"));
  addSubview(bgView_);

  titleLab_ = kit::View::make<kit::Label>(kit::Rect(40, 5, 200, 30));
  titleLab_->setText(std::string("审批意见"));
  titleLab_->setTextColor(PublicMethods::hexStringToColor("#666666"));
  titleLab_->setFont(kit::Font::systemFontOfSize(15));
  titleLab_->setTextAlignment(kit::TextAlignment::Center);
  bgView_->addSubview(titleLab_);

  contentView_ = kit::View::make<kit::TextView>(kit::Rect(10, 5 + 30 + 10, w - 60, w / 2));
  contentView_->setText(std::string(kPrompt));
  contentView_->setFont(kit::Font::systemFontOfSize(13));
  contentView_->setBackgroundColor(PublicMethods::hexStringToColor("#ffffff"));
  contentView_->layer().borderColor = kit::Color::gray();
  contentView_->layer().borderWidth = 0.5;
  contentView_->setDelegate(std::weak_ptr<kit::TextViewDelegate>(weak.lock()));
  bgView_->addSubview(contentView_);

  const double buttonY = contentView_->frame().maxY() + 8;
  // This helper captures by reference and is used only inside build(). The touch closure it
  // creates outlives build(), so that one copies `weak` and `act`.
  auto makeButton = [&](const char* title, double x, std::function<void(AlertviewWithInputTF&, kit::Control*)> act) {
    auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
    button->setFrame({x, buttonY, 100, 40});
    button->setTitle_forState(std::string(title), kit::ControlStateNormal);
    button->setTitleColor_forState(PublicMethods::hexStringToColor("#ffffff"), kit::ControlStateNormal);
    button->setBackgroundColor(PublicMethods::getSkinColor());
    button->layer().cornerRadius = 2;
    button->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
    button->setShowsTouchWhenHighlighted(true);
    button->addTarget_action_forControlEvents(
        this,
        [weak, act](kit::Control& sender) {
          if (auto self = weak.lock()) act(*self, &sender);
        },
        kit::ControlEventTouchUpInside);
    bgView_->addSubview(button);
    return button;
  };
  cancelBtn_ = makeButton("取  消", 25, [](AlertviewWithInputTF& self, kit::Control* s) { self.cancelBtnClick(s); });
  // For a width of 320 the button begins at 155, 30 points after the cancel button ends, and stops
  // 25 points from the panel's right edge.
  confirmBtn_ = makeButton("确  定", 25 + 100 + (w - 260) / 2,
                           [](AlertviewWithInputTF& self, kit::Control* s) { self.confirmBtnClick(s); });

  // A tap anywhere hides the keyboard; the buttons still get their touches.
  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->endEditing(true);
  });
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(tap);
}

// Returns the text untrimmed, which is the prompt itself if the user has not edited it.
std::string AlertviewWithInputTF::getContentDetail() const { return contentView_->text(); }

// The block holds its own reference to the panel, so it does not depend on the popup still being
// there. Only y changes; the rest is read from the current frame.
void AlertviewWithInputTF::movePanelTo(double y) {
  auto panel = bgView_;
  kit::Animation::animateWithDuration_animations(0.5, [panel, y] {
    kit::Rect f = panel->frame();
    panel->setFrame({f.x(), y, f.width(), f.height()});
  });
}

// The prompt is real text and not a placeholder, so it has to be removed by hand. The panel rises
// 80 points from its resting place, from 124 to 44 on a 568-point screen; textViewDidEndEditing
// uses the offset from build() to bring it back.
void AlertviewWithInputTF::textViewDidBeginEditing(kit::TextView& textView) {
  textView.setText(std::string());
  movePanelTo(frame().height() / 2 - 240);
}

void AlertviewWithInputTF::textViewDidEndEditing(kit::TextView&) { movePanelTo(frame().height() / 2 - 160); }

void AlertviewWithInputTF::cancelBtnClick(kit::Control*) { removeFromSuperview(); }

void AlertviewWithInputTF::confirmBtnClick(kit::Control*) {
  // Removal from the window may drop the last outside reference, so this one keeps the popup alive
  // until the method has returned.
  auto keep = std::static_pointer_cast<AlertviewWithInputTF>(shared_from_this());
  // Editing is ended before the text is read and handed over, and the popup is removed only after
  // the block has returned.
  endEditing(true);
  if (confirmed_) confirmed_(contentView_->text());
  removeFromSuperview();
}
