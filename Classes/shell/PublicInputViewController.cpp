/*
 * Builds a page with a single text field, hands that field to the page while its views load, and
 * ties the keyboard focus to the page's life: taken on appearing, given up on a background tap.
 * loadView must come before viewWillAppear, because the registered builder is what sets the field.
 */
#include "shell/PublicInputViewController.h"

#include "ui/GestureRecognizer.h"
#include "ui/Nib.h"
#include "ui/TextField.h"
#include "ui/Window.h"

namespace {
const kit::Rect kFieldFrame(15, 84, 290, 40);
}

void PublicInputViewController::registerInterfaceFile() {
  kit::NibRegistry::shared().registerBuilder(kNibName, [](kit::Object* owner) {
    auto root = kit::View::make(kit::Screen::bounds());
    auto field = kit::View::make<kit::TextField>(kFieldFrame);
    field->setBorderStyle(kit::TextBorderStyle::RoundedRect);
    root->addSubview(field);
    // An owner of another class still gets the views; only the field is not handed over.
    if (auto* page = dynamic_cast<PublicInputViewController*>(owner)) page->setInputTF(field);
    return kit::NibViews{root};
  });
}

void PublicInputViewController::loadView() {
  if (!kit::NibRegistry::shared().hasNibNamed(kNibName)) registerInterfaceFile();
  auto views = kit::loadNibNamed(kNibName, this);
  setView(views.empty() ? kit::View::make(kit::Screen::bounds()) : views.front());
}

void PublicInputViewController::viewDidLoad() {
  view()->setBackgroundColor(kit::Color::rgb255(236, 236, 236));
  // The view keeps the recognizer and the page keeps the view, so a strong capture would form a
  // cycle.
  std::weak_ptr<PublicInputViewController> weak = selfAs<PublicInputViewController>();
  view()->addGestureRecognizer(kit::GestureRecognizer::make<kit::TapGestureRecognizer>([weak](kit::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapBG();
  }));
}

void PublicInputViewController::viewWillAppear(bool animated) {
  kit::ViewController::viewWillAppear(animated);
  if (inputTF_) inputTF_->becomeFirstResponder();
}

void PublicInputViewController::tapBG() {
  for (const auto& subview : view()->subviews())
    if (auto field = std::dynamic_pointer_cast<kit::TextField>(subview)) field->resignFirstResponder();
}
