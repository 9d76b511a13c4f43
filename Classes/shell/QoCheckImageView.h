#pragma once
// A Qo picture with two states: it shows selectImage while selected and
// normalImage otherwise. A touch that ends without having moved (or any
// touch when canMoved is set) flips the state, refreshes the picture and
// sends the selector to the target with the view, when both are set.
//
// Like any image view it takes touches only once user interaction is turned
// on (the list box's items leave it off so that their content view takes
// the touch). The target is held weakly. Main thread only.
#include <functional>
#include <memory>

#include "shell/QoImageView.h"

class QoCheckImageView : public QoImageView {
 public:
  using Selector = std::function<void(kit::Object& target, QoCheckImageView& sender)>;

  QoCheckImageView();
  explicit QoCheckImageView(const kit::Rect& frame);

  template <class T>
  static Selector selector(void (T::*member)(QoCheckImageView&)) {
    return [member](kit::Object& target, QoCheckImageView& sender) {
      if (auto* t = dynamic_cast<T*>(&target)) (t->*member)(sender);
    };
  }

  bool moved() const { return moved_; }
  void setMoved(bool moved) { moved_ = moved; }
  // Setting the flag alone leaves the picture; setState also refreshes it.
  bool selected() const { return selected_; }
  void setSelected(bool selected) { selected_ = selected; }
  bool canMoved() const { return canMoved_; }
  void setCanMoved(bool canMoved) { canMoved_ = canMoved; }

  std::shared_ptr<kit::Object> target() const { return target_.lock(); }
  void setTarget(std::weak_ptr<kit::Object> target) { target_ = std::move(target); }
  const Selector& sel() const { return sel_; }
  void setSel(Selector sel) { sel_ = std::move(sel); }

  const std::shared_ptr<kit::Image>& normalImage() const { return normalImage_; }
  void setNormalImage(std::shared_ptr<kit::Image> image);
  const std::shared_ptr<kit::Image>& selectImage() const { return selectImage_; }
  void setSelectImage(std::shared_ptr<kit::Image> image);
  void setState(bool selected);

  void touchesBegan(const std::vector<kit::Touch>& touches) override;
  void touchesMoved(const std::vector<kit::Touch>& touches) override;
  void touchesEnded(const std::vector<kit::Touch>& touches) override;

 protected:
  void setSelf();

 private:
  void refreshImage();

  bool moved_ = false;
  bool selected_ = false;
  bool canMoved_ = false;
  std::weak_ptr<kit::Object> target_;
  Selector sel_;
  std::shared_ptr<kit::Image> normalImage_;
  std::shared_ptr<kit::Image> selectImage_;
};
