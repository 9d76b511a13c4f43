#pragma once
// A Qo picture that can be clicked: while a touch is down it shows
// clickImage (when one is set), and a touch that ends without having moved
// (or any touch when canMoved is set) sends the selector to the target with
// the view. Every touch is also passed on to the next responder. A clear
// label lies over the picture, laid out to its bounds by layoutLabel.
//
// Like any image view it takes touches only once user interaction is turned
// on. The target is held weakly. Main thread only.
#include <functional>
#include <memory>

#include "shell/QoImageView.h"
#include "ui/Label.h"

class QoClickImageView : public QoImageView {
 public:
  using Selector = std::function<void(kit::Object& target, QoClickImageView& sender)>;

  QoClickImageView();
  explicit QoClickImageView(const kit::Rect& frame);

  template <class T>
  static Selector selector(void (T::*member)(QoClickImageView&)) {
    return [member](kit::Object& target, QoClickImageView& sender) {
      if (auto* t = dynamic_cast<T*>(&target)) (t->*member)(sender);
    };
  }

  bool canMoved() const { return canMoved_; }
  void setCanMoved(bool canMoved) { canMoved_ = canMoved; }
  bool moved() const { return moved_; }
  void setMoved(bool moved) { moved_ = moved; }

  // Setting the normal picture shows it.
  const std::shared_ptr<kit::Image>& normalImage() const { return normalImage_; }
  void setNormalImage(std::shared_ptr<kit::Image> image);
  const std::shared_ptr<kit::Image>& clickImage() const { return clickImage_; }
  void setClickImage(std::shared_ptr<kit::Image> image) { clickImage_ = std::move(image); }

  const std::shared_ptr<kit::Label>& label() const { return label_; }
  void layoutLabel();

  std::shared_ptr<kit::Object> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<kit::Object> target) { target_ = std::move(target); }
  const Selector& sel() const { return sel_; }
  void setSel(Selector sel) { sel_ = std::move(sel); }

  void setFrame(const kit::Rect& frame) override;
  void layoutSubviews() override;
  void touchesBegan(const std::vector<kit::Touch>& touches) override;
  void touchesMoved(const std::vector<kit::Touch>& touches) override;
  void touchesEnded(const std::vector<kit::Touch>& touches) override;
  void touchesCancelled(const std::vector<kit::Touch>& touches) override;

 protected:
  void setSelf();

 private:
  bool canMoved_ = false;
  bool moved_ = false;
  std::shared_ptr<kit::Image> normalImage_;
  std::shared_ptr<kit::Image> clickImage_;
  std::shared_ptr<kit::Label> label_;
  std::weak_ptr<kit::Object> target_;
  Selector sel_;
};
