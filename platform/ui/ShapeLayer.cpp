/*
 * Records path elements for a shape and answers its stroke values as they appear on screen, taking
 * a matching animation's current value first and the model value otherwise.
 */
#include "ui/ShapeLayer.h"

#include "foundation/Clock.h"
#include "ui/LayerAnimation.h"

namespace kit {

namespace {

// The value of the first animation under any key that animates keyPath.
template <typename T>
std::optional<T> animated(const Layer& layer, const std::string& keyPath) {
  for (const auto& key : layer.animationKeys()) {
    auto animation = layer.animationForKey(key);
    if (!animation || animation->keyPath() != keyPath) continue;
    // An animation with no value at this time, or one whose value is not exactly a T, is passed
    // over and the search goes on to the next key.
    if (auto value = animation->valueAtTime(Clock::nowSeconds()))
      if (auto typed = std::get_if<T>(&*value)) return *typed;
  }
  return std::nullopt;
}

}  // namespace

void BezierPath::moveToPoint(Point p) { elements_.push_back({Element::Kind::Move, p}); }

void BezierPath::addLineToPoint(Point p) { elements_.push_back({Element::Kind::Line, p}); }

void BezierPath::addArcWithCenter_radius_startAngle_endAngle_clockwise(Point center, double radius, double startAngle,
                                                                      double endAngle, bool clockwise) {
  elements_.push_back({Element::Kind::Arc, center, radius, startAngle, endAngle, clockwise});
}

double ShapeLayer::presentationStrokeEnd() const { return animated<double>(*this, "strokeEnd").value_or(strokeEnd); }

std::optional<Color> ShapeLayer::presentationStrokeColor() const {
  // An animated colour shows even when the model has none; an empty result means neither has one.
  if (auto colour = animated<Color>(*this, "strokeColor")) return colour;
  return strokeColor;
}

}  // namespace kit
