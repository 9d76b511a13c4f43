/*
 * Assembles a modal prompt in code, fills in fixed notes and shows it over the key window.
 * Creation follows a set order: the views are built first, then the notes and the forced look are
 * applied to them, and then the prompt is attached. From there the two buttons drive it: both
 * remove it, but only the confirming one calls back. A tap on the background merely ends editing.
 */
#include "shell/KTLOAlertview.h"

#include "foundation/DeviceProfile.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextView.h"
#include "ui/Window.h"

namespace {
constexpr double kPanelWidth = 280;
// Two buttons with a 20-point margin on each side and 40 between them fill the panel: 20 + 100 +
// 40 + 100 + 20 = 280.
constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;
constexpr double kNotesLineHeight = 20;
constexpr double kNotesWrapIndent = 64;

kit::Color hex(const char* text) { return UIColorZuAdditions::myColorWithString(text); }

kit::Rect screenBounds() {
  const auto& device = kit::DeviceProfile::current();
  return {0, 0, device.screenWidth(), device.screenHeight()};
}
}  // namespace

KTLOAlertview::KTLOAlertview(const kit::Rect& frame) : kit::View(frame) {}

std::shared_ptr<KTLOAlertview> KTLOAlertview::setAlertClickWithCongfigInfo_conFirm_isForceUpdate(const kit::Value&,
                                                                                                 ConfirmBlock confirm,
                                                                                                 bool isForceUpdate) {
  // The object must be owned by a shared pointer before build(), which takes weak references to it
  // for the actions.
  auto alert = std::make_shared<KTLOAlertview>(screenBounds());
  alert->isforce_ = isForceUpdate;
  alert->build();
  alert->fillNotes();
  if (isForceUpdate) alert->applyForce();
  if (auto key = kit::Application::shared().keyWindow()) key->addSubview(alert);
  // Stored after attaching, which is fine on the main thread because no touch is handled until
  // this call returns. An empty block is allowed.
  alert->confirm_ = std::move(confirm);
  return alert;
}

std::string KTLOAlertview::releaseNotesText() {
  return "-【新增】考勤打卡支持按工作地点自动提醒\n"
         "-【新增】消息中心支持一键全部已读\n"
         "-【优化】首页应用加载更快，切换更流畅\n"
         "-【优化】修复已知问题，提升整体稳定性";
}

void KTLOAlertview::build() {
  setBackgroundColor(kit::Color::black().withAlpha(0.7));

  // The height is 120 + 190 = 310: the title spans 5 to 35, the text 40 to 250 and the buttons 260
  // to 300, leaving 10 below. Centring on the next line replaces the origin given here, so only
  // the size counts.
  panel_ = std::make_shared<kit::View>(kit::Rect(20, 0, kPanelWidth, kTextHeight + 190));
  panel_->setCenter(bounds().center());
  panel_->layer().cornerRadius = 2;
  panel_->setBackgroundColor(hex("#efeff4"));
  addSubview(panel_);

  titleLabel_ = std::make_shared<kit::Label>(kit::Rect(40, 5, 200, 30));
  titleLabel_->setText(std::string(kTitle));
  titleLabel_->setTextColor(hex("#666666"));
  titleLabel_->setFont(kit::Font::systemFontOfSize(14));
  titleLabel_->setTextAlignment(kit::TextAlignment::Center);
  panel_->addSubview(titleLabel_);

  textView_ = std::make_shared<kit::TextView>(kit::Rect(10, titleLabel_->frame().maxY() + 5, 260, 210));
  textView_->setBackgroundColor(kit::Color::whiteColor());
  textView_->layer().borderWidth = 0.5;
  textView_->layer().borderColor = kit::Color::gray();
  textView_->layer().cornerRadius = 2;
  // The notes can't be edited, so the text passed on confirming is the text filled in here.
  textView_->setEditable(false);
  textView_->setAlwaysBounceVertical(true);
  textView_->setShowsVerticalScrollIndicator(true);
  panel_->addSubview(textView_);

  const double buttonsY = textView_->frame().maxY() + 10;
  cancelButton_ = makeButton(kCancelTitle, 20, buttonsY);
  // Placed from the cancel button's right edge, 120 + 40 = 160, so it has to be made second.
  confirmButton_ = makeButton(kConfirmTitle, cancelButton_->frame().maxX() + 40, buttonsY);
  // The prompt owns the buttons and the recogniser; strong captures in their actions would keep it
  // alive after its removal.
  std::weak_ptr<kit::Object> weak = weak_from_this();
  cancelButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto self = std::static_pointer_cast<KTLOAlertview>(weak.lock())) self->cancelAction();
      },
      kit::ControlEventTouchUpInside);
  confirmButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto self = std::static_pointer_cast<KTLOAlertview>(weak.lock())) self->confirmAction();
      },
      kit::ControlEventTouchUpInside);

  auto tap = std::make_shared<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = std::static_pointer_cast<KTLOAlertview>(weak.lock())) self->endEditing(true);
  });
  // The recogniser covers the whole prompt, buttons included. Left at the default it could cancel
  // a touch on a button before the button's action fires.
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(tap);
}

// Adds the button to panel_, which must already exist, and returns it so that the caller can
// attach the action.
std::shared_ptr<kit::Button> KTLOAlertview::makeButton(const char* title, double x, double y) {
  auto button = kit::Button::buttonWithType(kit::ButtonType::Custom);
  button->setFrame({x, y, kButtonWidth, kButtonHeight});
  button->setBackgroundColor(kit::Color::whiteColor());
  button->layer().borderWidth = 0.5;
  button->layer().borderColor = hex("#e4343c");
  button->layer().cornerRadius = 2;
  button->setTitle_forState(std::string(title), kit::ControlStateNormal);
  button->setTitleColor_forState(hex("#e4343c"), kit::ControlStateNormal);
  button->titleLabel()->setFont(kit::Font::systemFontOfSize(14));
  panel_->addSubview(button);
  return button;
}

void KTLOAlertview::fillNotes() {
  kit::ParagraphStyle paragraph;
  paragraph.alignment = kit::TextAlignment::Left;
  // Equal minimum and maximum fix each line at 20 points whatever the font's own height.
  paragraph.minimumLineHeight = kNotesLineHeight;
  paragraph.maximumLineHeight = kNotesLineHeight;
  paragraph.headIndent = kNotesWrapIndent;
  kit::TextAttributes attributes;
  attributes.font = kit::Font::systemFontOfSize(13);
  attributes.foregroundColor = hex("#999999");
  attributes.paragraphStyle = paragraph;
  releaseNotes_ = kit::AttributedString(releaseNotesText(), attributes);

  // The base font, colour and alignment repeat the attributes, so the plain text looks the same
  // where the attributes are not drawn.
  textView_->setFont(*attributes.font);
  textView_->setTextColor(attributes.foregroundColor);
  textView_->setTextAlignment(kit::TextAlignment::Left);
  textView_->setAttributedText(releaseNotes_);
}

// Needs the button from build(). The greys only show the state; turning off interaction is what
// blocks the touch. The confirm button keeps working and still closes a forced prompt.
void KTLOAlertview::applyForce() {
  cancelButton_->setUserInteractionEnabled(false);
  cancelButton_->layer().borderColor = hex("#666666");
  cancelButton_->setTitleColor_forState(hex("#666666"), kit::ControlStateNormal);
}

// The caller is not told of a cancel, as the confirm block is not run.
void KTLOAlertview::cancelAction() { removeFromSuperview(); }

void KTLOAlertview::confirmAction() {
  auto keep = self();  // the block may drop the window's hold on the prompt
  endEditing(true);
  // Runs while the prompt is still attached, so anything the block shows in the window arrives
  // before the prompt leaves. Without a block the prompt just closes.
  if (confirm_) confirm_(textView_->text());
  removeFromSuperview();
}
