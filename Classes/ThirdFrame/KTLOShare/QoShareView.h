#pragma once
// The base view of the in-house Qo widgets (the click view and the list
// box's content view). It carries one object a caller attaches (qoData,
// held strongly) and the family's set-up step, setSelf.
//
// setSelf: every constructor of a class in the family ends by running that
// class's own setSelf, after the base class's constructor has run the base
// step; so a class's setSelf sets only its own defaults and does not call
// the base's. Here it does nothing. Main thread only, as views are.
#include <any>

#include "ui/View.h"

class QoShareView : public kit::View {
 public:
  QoShareView();
  explicit QoShareView(const kit::Rect& frame);

  // Any object, kept alive by the view (a shared_ptr for shared objects).
  const std::any& qoData() const { return qoData_; }
  void setQoData(std::any data) { qoData_ = std::move(data); }

 protected:
  void setSelf() {}

 private:
  std::any qoData_;
};
