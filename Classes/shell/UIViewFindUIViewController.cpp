#include "shell/UIViewFindUIViewController.h"

#include "ui/View.h"
#include "ui/ViewController.h"

std::shared_ptr<kit::ViewController> UIViewFindUIViewController::firstAvailableUIViewController(const kit::View& view) {
  for (kit::Responder* next = view.nextResponder(); next; next = next->nextResponder()) {
    if (auto* controller = dynamic_cast<kit::ViewController*>(next))
      return std::static_pointer_cast<kit::ViewController>(controller->weak_from_this().lock());
    if (!dynamic_cast<kit::View*>(next)) return nullptr;
  }
  return nullptr;
}
