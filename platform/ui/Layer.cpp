/*
 * Keeps a layer's animations in a map by key, with order_ recording the order in which the keys
 * were first added, and gives the animations their attach and detach calls. Adding and removing
 * change both containers before didDetach runs, because that call can reach a delegate or block
 * that looks at the layer again.
 */
#include "ui/Layer.h"

#include <algorithm>

#include "ui/LayerAnimation.h"

namespace kit {

Layer::~Layer() {
  // The view is going: its animations stop without telling anyone.
  for (auto& [key, animation] : animations_) {
    // didDetach can end in stop(false), which would call both, so they are cleared first.
    animation->setDelegate(nullptr);
    animation->setDidStop(nullptr);
    animation->didDetach();
  }
}

Layer::Layer(const Layer& o)
    : cornerRadius(o.cornerRadius),
      borderWidth(o.borderWidth),
      borderColor(o.borderColor),
      masksToBounds(o.masksToBounds),
      shadowColor(o.shadowColor),
      shadowOpacity(o.shadowOpacity),
      shadowOffset(o.shadowOffset),
      shadowRadius(o.shadowRadius),
      roundMask(o.roundMask) {}

Layer& Layer::operator=(const Layer& o) {
  if (this != &o) {
    cornerRadius = o.cornerRadius;
    borderWidth = o.borderWidth;
    borderColor = o.borderColor;
    masksToBounds = o.masksToBounds;
    shadowColor = o.shadowColor;
    shadowOpacity = o.shadowOpacity;
    shadowOffset = o.shadowOffset;
    shadowRadius = o.shadowRadius;
    roundMask = o.roundMask;
  }
  return *this;
}

void Layer::addAnimation_forKey(std::shared_ptr<LayerAnimation> animation, const std::string& key) {
  if (!animation) return;
  // One animation object runs on one layer; a second add takes a copy, as
  // the phone copies every added animation.
  if (animation->isAttached()) animation = animation->copy();
  auto old = animationForKey(key);
  if (!old) order_.push_back(key);  // a replaced key keeps its place
  animations_[key] = animation;
  // The new animation is already in the map here, so the old one's stop callback finds it under
  // the key.
  if (old) old->didDetach();
  animation->didAttach(*this, key);
}

std::shared_ptr<LayerAnimation> Layer::animationForKey(const std::string& key) const {
  auto it = animations_.find(key);
  return it == animations_.end() ? nullptr : it->second;
}

void Layer::removeAnimationForKey(const std::string& key) {
  auto it = animations_.find(key);
  if (it == animations_.end()) return;
  // This hold keeps the animation alive after the erase; key may be a reference to its own key_,
  // as when finish() calls here.
  auto animation = it->second;
  animations_.erase(it);
  std::erase(order_, key);
  animation->didDetach();
}

void Layer::removeAllAnimations() {
  // Emptied first, so an animation added by a stop callback is not lost to the clearing. The
  // callbacks come in key order.
  auto all = std::move(animations_);
  animations_.clear();
  order_.clear();
  for (auto& [key, animation] : all) animation->didDetach();
}

std::vector<std::string> Layer::animationKeys() const { return order_; }

void Layer::addSublayer(std::shared_ptr<Layer> layer) {
  if (!layer || layer.get() == this) return;
  if (std::find(sublayers_.begin(), sublayers_.end(), layer) != sublayers_.end()) return;
  sublayers_.push_back(std::move(layer));
}

}  // namespace kit
