#pragma once
// A dimmed overlay (black at 40%) showing a red message; a tap anywhere on
// it goes to the caller's block with the view. Main thread.
#include <functional>
#include <memory>
#include <string>

#include "ui/View.h"

namespace kit {
class GestureRecognizer;
}  // namespace kit

class TestView : public kit::View {
 public:
  using TapBlock = std::function<void(const std::shared_ptr<kit::View>& view)>;

  static std::shared_ptr<TestView> initWithFrame(const kit::Rect& frame);
  explicit TestView(const kit::Rect& frame);

  // Each call adds a further label and recogniser and replaces the block.
  void showMessage_action(const std::string& message, TapBlock action);
  void tap(kit::GestureRecognizer& recognizer);
  const TapBlock& testTap() const { return testTap_; }

 private:
  TapBlock testTap_;
};
