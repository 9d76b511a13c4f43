#pragma once
// A Qo view that answers a finished touch by sending its selector to its
// target with itself as the one argument, when both are set. It takes user
// interaction from the start.
//
// The target is held weakly (as a control's target is): a target that has
// gone gets nothing. Selectors run on the main thread, during the touch.
#include <functional>
#include <memory>

#include "ThirdFrame/KTLOShare/QoShareView.h"

class QoClickView : public QoShareView {
 public:
  using Selector = std::function<void(kit::Object& target, QoClickView& sender)>;

  QoClickView();
  explicit QoClickView(const kit::Rect& frame);

  // A member of T taking the sender, as a selector; a target of another
  // class gets nothing.
  template <class T>
  static Selector selector(void (T::*member)(QoClickView&)) {
    return [member](kit::Object& target, QoClickView& sender) {
      if (auto* t = dynamic_cast<T*>(&target)) (t->*member)(sender);
    };
  }

  std::shared_ptr<kit::Object> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<kit::Object> target) { target_ = std::move(target); }
  const Selector& sel() const { return sel_; }
  void setSel(Selector sel) { sel_ = std::move(sel); }

  void touchesEnded(const std::vector<kit::Touch>& touches) override;

 protected:
  void setSelf();

 private:
  std::weak_ptr<kit::Object> target_;
  Selector sel_;
};
