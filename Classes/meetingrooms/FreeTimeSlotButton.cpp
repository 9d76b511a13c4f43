/*
 * Applies the whole look of a slot button in one call, changing only the button it is given.
 */
#include "meetingrooms/FreeTimeSlotButton.h"

#include "core/KTLOBaseUtilityHelper.h"
#include "foundation/DeviceProfile.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Layer.h"

void styleFreeTimeSlotButton(kit::Button& button, const std::string& title,
                             const std::shared_ptr<kit::Image>& pressedFill) {
  // Scales the text with the screen, taking 12 points at a width of 375 as the base: a width of
  // 320 gives 12 * 320 / 375 = 10.24.
  const double fontSize = 12 * kit::DeviceProfile::current().screenWidth() / 375;
  button.setTitle_forState(title, kit::ControlStateNormal);
  button.titleLabel()->setFont(kit::Font::systemFontOfSize(fontSize));
  button.setTitleColor_forState(KTLOBaseUtilityHelper::colorWithHexString("#666666"), kit::ControlStateNormal);
  const unsigned pressedSelected = kit::ControlStateHighlighted | kit::ControlStateSelected;
  button.setTitleColor_forState(kit::Color::whiteColor(), pressedSelected);
  button.setBackgroundColor(kit::Color::whiteColor());
  button.setBackgroundImage_forState(pressedFill, pressedSelected);
  // Without clipping, the background image would show square corners over the rounded border.
  button.setClipsToBounds(true);
  button.layer().borderWidth = 1;
  button.layer().borderColor = KTLOBaseUtilityHelper::colorWithHexString("#e5e5e5");
  button.layer().cornerRadius = 2;
}
