#pragma once
// The picture view of the in-house Qo widgets: a plain image view that
// carries one object a caller attaches (qoData, held strongly) and runs the
// family's set-up step, setSelf, at the end of every constructor (see
// QoShareView for how the step chains). Takes no touches unless a subclass
// or the caller turns them on. Main thread only.
#include <any>
#include <memory>

#include "ui/ImageView.h"

class QoImageView : public kit::ImageView {
 public:
  QoImageView();
  explicit QoImageView(const kit::Rect& frame);
  // Framed to the image's size at the origin.
  explicit QoImageView(std::shared_ptr<kit::Image> image, std::shared_ptr<kit::Image> highlightedImage = nullptr);

  const std::any& qoData() const { return qoData_; }
  void setQoData(std::any data) { qoData_ = std::move(data); }

 protected:
  void setSelf() {}

 private:
  std::any qoData_;
};
