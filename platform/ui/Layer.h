#pragma once
// The looks a view's layer adds: corners, border, shadow, the animations
// attached by key, and sublayers drawn over the view's subviews (shapes).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace kit {

class LayerAnimation;

class Layer {
 public:
  Layer() = default;
  virtual ~Layer();
  // A copy takes the looks (every field below: keep the copy in step when
  // adding one), never the running animations or the sublayers.
  Layer(const Layer& other);
  Layer& operator=(const Layer& other);

  double cornerRadius = 0;
  double borderWidth = 0;
  Color borderColor = Color::black();
  bool masksToBounds = false;
  std::optional<Color> shadowColor;
  double shadowOpacity = 0;
  Size shadowOffset{0, -3};
  double shadowRadius = 3;
  // A mask that clips the layer to a circle of the bounds (the round
  // pictures of the app); other masks are not needed.
  bool roundMask = false;

  // Animations by key; adding under a key in use replaces that animation
  // (the replaced one stops, unfinished). An added animation starts at once
  // on kit::Clock; see LayerAnimation.h.
  void addAnimation_forKey(std::shared_ptr<LayerAnimation> animation, const std::string& key);
  std::shared_ptr<LayerAnimation> animationForKey(const std::string& key) const;
  void removeAnimationForKey(const std::string& key);
  void removeAllAnimations();
  std::vector<std::string> animationKeys() const;

  // Held by this layer, drawn in the order added. A layer is added once.
  void addSublayer(std::shared_ptr<Layer> layer);
  const std::vector<std::shared_ptr<Layer>>& sublayers() const { return sublayers_; }

 private:
  std::vector<std::shared_ptr<Layer>> sublayers_;
  std::map<std::string, std::shared_ptr<LayerAnimation>> animations_;
  std::vector<std::string> order_;
};

}  // namespace kit
