/*
 * Builds the views of an account form at horizontal positions worked out from the screen width, so
 * a caller passes just the vertical position. A caption and a field use the same margin, caption
 * width and row height, and giving both the same y makes them one row. Nothing is added to a
 * parent here and no state is kept: the caller owns each returned view and places it.
 */
#include "benefits/BenefitAccountForm.h"

#include "core/PublicMethods.h"
#include "foundation/DeviceProfile.h"
#include "shell/UIColorZuAdditions.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Layer.h"
#include "ui/TextField.h"

namespace BenefitAccountForm {

namespace {

constexpr double kMargin = 15;
constexpr double kCaptionWidth = 60;
constexpr double kRowHeight = 40;

double width() { return kit::DeviceProfile::current().screenWidth(); }

}  // namespace

std::shared_ptr<kit::View> page() {
  const auto& device = kit::DeviceProfile::current();
  // The height leaves out 64 points, so a 568-point screen gives a page 504 points high.
  auto root = std::make_shared<kit::View>(kit::Rect(0, 0, device.screenWidth(), device.screenHeight() - 64));
  root->setBackgroundColor(kit::Color::whiteColor());
  return root;
}

std::shared_ptr<kit::Label> hint(double y, const std::string& text) {
  auto label = std::make_shared<kit::Label>(kit::Rect(kMargin, y, width() - 2 * kMargin, 40));
  label->setFont(kit::Font::systemFontOfSize(13));
  // Zero lifts the line limit; the frame stays 40 points high however long the text is.
  label->setNumberOfLines(0);
  label->setText(text);
  return label;
}

std::shared_ptr<kit::Label> caption(double y, const std::string& text) {
  auto label = std::make_shared<kit::Label>(kit::Rect(kMargin, y, kCaptionWidth, kRowHeight));
  label->setFont(kit::Font::systemFontOfSize(15));
  label->setText(text);
  return label;
}

std::shared_ptr<kit::TextField> field(double y) {
  // The field begins where the caption ends and stops one margin short of the right edge. On a
  // 320-point screen x is 75 and the width is 320 - 75 - 15 = 230.
  const double x = kMargin + kCaptionWidth;
  auto made = std::make_shared<kit::TextField>(kit::Rect(x, y, width() - x - kMargin, kRowHeight));
  made->setFont(kit::Font::systemFontOfSize(15));
  made->setBorderStyle(kit::TextBorderStyle::RoundedRect);
  made->layer().borderWidth = 0.5;
  made->layer().borderColor = UIColorZuAdditions::colorWithHexString("#dddddd");
  made->layer().cornerRadius = 3;
  return made;
}

std::shared_ptr<kit::Button> button(double y) {
  return std::make_shared<kit::Button>(kit::Rect(kMargin * 2, y, width() - 4 * kMargin, 45));
}

void styleSkinButton(kit::Button& button, const std::string& title, std::function<void()> tapped) {
  button.setTitle_forState(title, kit::ControlStateNormal);
  button.titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  button.setTitleColor_forState(UIColorZuAdditions::colorWithHexString("#ffffff"), kit::ControlStateNormal);
  button.setBackgroundImage_forState(PublicMethods::imageWithImageName_fromePath("btn382x92@2x", PublicMethods::setSkin()),
                                     kit::ControlStateNormal);
  // The callback moves into the handler that the button keeps, so whatever it captures lives as
  // long as that handler. A screen that owns the button should be captured weakly, or the two keep
  // each other alive.
  button.addTarget_action_forControlEvents(
      &button, [tapped = std::move(tapped)](kit::Control&) { tapped(); }, kit::ControlEventTouchUpInside);
}

bool blank(const std::string& text) { return PublicMethods::delSpace(text).empty(); }

}  // namespace BenefitAccountForm
