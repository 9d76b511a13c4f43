#pragma once
// The header's pending-approval view, shown instead of the dial to an
// employee who does not clock in: the dial's ring pictures (track only), the
// number of approvals waiting and a "待审批" button. A tap anywhere runs the
// action with the tap recogniser as sender; the button runs it with itself.
// A view made with a zero width or height has only its tap recogniser.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "home/DakaView.h"
#include "ui/Button.h"

class BackLogView : public kit::View {
 public:
  BackLogView(const kit::Rect& frame, HeaderAction action);
  static std::shared_ptr<BackLogView> initWithFrame_action(const kit::Rect& frame, HeaderAction action);

  void setToDoNumSr(const std::optional<std::string>& text);

  const std::shared_ptr<kit::Label>& toDoNumLabel() const { return toDoNumLabel_; }
  const std::shared_ptr<kit::Button>& button() const { return button_; }
  const std::shared_ptr<HalfRingView>& thinRingView() const { return thinRingView_; }
  const std::shared_ptr<kit::ImageView>& thickRingView() const { return thickRingView_; }
  const std::shared_ptr<kit::GestureRecognizer>& tapRecognizer() const { return tap_; }

 private:
  std::shared_ptr<kit::Label> toDoNumLabel_;
  std::shared_ptr<kit::Button> button_;
  std::shared_ptr<HalfRingView> thinRingView_;
  std::shared_ptr<kit::ImageView> thickRingView_;
  std::shared_ptr<kit::GestureRecognizer> tap_;
  HeaderAction daka_;
};
