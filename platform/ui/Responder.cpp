/*
 * Tracks which responder holds the focus in one process-wide pointer and passes touches and motion
 * events up the nextResponder chain. An event climbs until an override keeps it or the chain ends,
 * where it is dropped.
 */
#include "ui/Responder.h"

#include "ui/View.h"

namespace kit {

namespace {
// Not owned; the destructor clears it so that it can't dangle.
Responder* gFirstResponder = nullptr;
}

Point Touch::locationInView(const View* target) const {
  if (!target) return windowLocation;
  return target->convertPoint_fromView(windowLocation, nullptr);
}

Responder::~Responder() {
  if (gFirstResponder == this) gFirstResponder = nullptr;
}

Responder* Responder::currentFirstResponder() { return gFirstResponder; }

void Responder::setCurrentFirstResponder(Responder* responder) { gFirstResponder = responder; }

bool Responder::isFirstResponder() const { return gFirstResponder == this; }

bool Responder::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  if (!canBecomeFirstResponder()) return false;
  // The holder is asked last, so a responder that can't take the focus costs it nothing; a refusal
  // leaves the focus where it was.
  if (gFirstResponder && !gFirstResponder->resignFirstResponder()) return false;
  gFirstResponder = this;
  return true;
}

bool Responder::resignFirstResponder() {
  // Resigning without holding the focus leaves another holder alone and still succeeds.
  if (gFirstResponder == this) gFirstResponder = nullptr;
  return true;
}

void Responder::touchesBegan(const std::vector<Touch>& t) {
  if (auto* next = nextResponder()) next->touchesBegan(t);
}
void Responder::touchesMoved(const std::vector<Touch>& t) {
  if (auto* next = nextResponder()) next->touchesMoved(t);
}
void Responder::touchesEnded(const std::vector<Touch>& t) {
  if (auto* next = nextResponder()) next->touchesEnded(t);
}
void Responder::touchesCancelled(const std::vector<Touch>& t) {
  if (auto* next = nextResponder()) next->touchesCancelled(t);
}
void Responder::motionBegan(MotionEvent m) {
  if (auto* next = nextResponder()) next->motionBegan(m);
}
void Responder::motionEnded(MotionEvent m) {
  if (auto* next = nextResponder()) next->motionEnded(m);
}

}  // namespace kit
