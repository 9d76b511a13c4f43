#pragma once
// The look of a free-time slot button in a room row's panel: the slot as
// its title in grey on white, a thin light border with rounded corners,
// and white on the given fill while pressed or selected. Main thread only.
#include <memory>
#include <string>

namespace kit {
class Button;
class Image;
}  // namespace kit

void styleFreeTimeSlotButton(kit::Button& button, const std::string& title,
                             const std::shared_ptr<kit::Image>& pressedFill);
