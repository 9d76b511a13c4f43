#pragma once
// The pieces the account forms' interface files are made of (hint, caption,
// field, skin button) and the few steps the forms share. Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace kit {
class Button;
class Label;
class TextField;
class View;
}  // namespace kit

namespace BenefitAccountForm {

// The white page the forms lie on, below the navigation bar.
std::shared_ptr<kit::View> page();
// A hint over the form, any number of lines.
std::shared_ptr<kit::Label> hint(double y, const std::string& text);
// A caption at the left of a field's row.
std::shared_ptr<kit::Label> caption(double y, const std::string& text);
// A bordered field right of its caption.
std::shared_ptr<kit::TextField> field(double y);
// The wide button below the form.
std::shared_ptr<kit::Button> button(double y);

// The skin's "btn382x92@2x" button with a white title in the 15-point font;
// a tap runs `tapped`.
void styleSkinButton(kit::Button& button, const std::string& title, std::function<void()> tapped);
// The text with all blanks removed is empty.
bool blank(const std::string& text);

}  // namespace BenefitAccountForm
