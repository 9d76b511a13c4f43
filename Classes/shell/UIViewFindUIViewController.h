#pragma once
// The screen a view belongs to. Main thread.
#include <memory>

namespace kit {
class View;
class ViewController;
}  // namespace kit

class UIViewFindUIViewController {
 public:
  // Walks the responder chain from the view's next responder: the first
  // screen found, passing over views; null at anything else (or the end).
  static std::shared_ptr<kit::ViewController> firstAvailableUIViewController(const kit::View& view);
};
