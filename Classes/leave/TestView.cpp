/*
 * Covers its frame with a dimmed layer and passes taps on to a stored block. showMessage_action
 * adds the label and the recogniser and stores the block; tap later calls it.
 */
#include "leave/TestView.h"

#include "foundation/DeviceProfile.h"
#include "ui/GestureRecognizer.h"
#include "ui/Label.h"

std::shared_ptr<TestView> TestView::initWithFrame(const kit::Rect& frame) { return std::make_shared<TestView>(frame); }

TestView::TestView(const kit::Rect& frame) : kit::View(frame) {
  setBackgroundColor(kit::Color::black());
  setAlpha(0.4);
}

void TestView::showMessage_action(const std::string& message, TapBlock action) {
  auto label = std::make_shared<kit::Label>(kit::Rect{20, 200, kit::DeviceProfile::current().screenWidth() - 40, 200});
  label->setText(message);
  label->setTextColor(kit::Color::redColor());
  addSubview(label);
  // Weak, because the view holds the recogniser and its block; a strong pointer there would keep
  // the view alive. self() needs a view already held by a shared pointer, as initWithFrame gives.
  std::weak_ptr<TestView> weak = std::static_pointer_cast<TestView>(self());
  addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer& recognizer) {
    if (auto me = weak.lock()) me->tap(recognizer);
  }));
  testTap_ = std::move(action);
}

void TestView::tap(kit::GestureRecognizer& recognizer) {
  if (!testTap_) return;
  // Without a view on the recogniser, the block gets this overlay instead.
  auto* view = recognizer.view();
  testTap_(view ? view->self() : self());
}
