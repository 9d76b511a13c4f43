#include "ui/Layer.h"

#include <algorithm>

namespace kit {

void Layer::addAnimation_forKey(std::shared_ptr<LayerAnimation> animation, const std::string& key) {
  if (!animation) return;
  if (!animations_.count(key)) order_.push_back(key);
  animations_[key] = std::move(animation);
}

std::shared_ptr<LayerAnimation> Layer::animationForKey(const std::string& key) const {
  auto it = animations_.find(key);
  return it == animations_.end() ? nullptr : it->second;
}

void Layer::removeAnimationForKey(const std::string& key) {
  animations_.erase(key);
  std::erase(order_, key);
}

void Layer::removeAllAnimations() {
  animations_.clear();
  order_.clear();
}

std::vector<std::string> Layer::animationKeys() const { return order_; }

}  // namespace kit
