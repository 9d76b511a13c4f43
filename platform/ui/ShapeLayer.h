#pragma once
// A layer that strokes (and may fill) a path of lines and arcs inside its
// frame, in its superlayer's coordinates. Its stroke end and stroke colour
// can be animated by key path ("strokeEnd", "strokeColor"); the model
// values stay as set and presentation...() answers what is on screen.
// Pictures paint a shape whose stroke end is above 0 whole.
#include <memory>
#include <optional>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/Layer.h"

namespace kit {

class BezierPath {
 public:
  struct Element {
    enum class Kind { Move, Line, Arc };
    Kind kind = Kind::Move;
    Point point;  // the end of a move or a line, the centre of an arc
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    bool clockwise = true;
  };

  void moveToPoint(Point p);
  void addLineToPoint(Point p);
  // Angles in radians, 0 along +x, clockwise on screen (y grows downwards).
  void addArcWithCenter_radius_startAngle_endAngle_clockwise(Point center, double radius, double startAngle,
                                                            double endAngle, bool clockwise);
  const std::vector<Element>& elements() const { return elements_; }
  bool isEmpty() const { return elements_.empty(); }

 private:
  std::vector<Element> elements_;
};

enum class LineJoin { Miter, Round, Bevel };

class ShapeLayer : public Layer {
 public:
  static std::shared_ptr<ShapeLayer> layer() { return std::make_shared<ShapeLayer>(); }

  Rect frame;
  BezierPath path;
  std::optional<Color> strokeColor = Color::black();
  std::optional<Color> fillColor;
  double lineWidth = 1;
  LineJoin lineJoin = LineJoin::Miter;
  double strokeEnd = 1;
  bool hidden = false;

  // The values a running (or kept) animation shows at the clock's time.
  double presentationStrokeEnd() const;
  std::optional<Color> presentationStrokeColor() const;
};

}  // namespace kit
