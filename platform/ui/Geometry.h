/*
 * Plain value types shared by layout, drawing and touch handling, held as doubles and compared
 * exactly, field by field. A rectangle keeps its size as given, even if negative, and its min and
 * max accessors sort the two ends, so the tests built on them work from ordered edges. Transforms
 * are combined by composition, where the order of the steps decides the result.
 */
#pragma once
// Points, sizes, rectangles, insets and affine transforms, in points.
#include <cmath>

namespace kit {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Size {
  double width = 0, height = 0;
  bool operator==(const Size&) const = default;
};

struct EdgeInsets {
  double top = 0, left = 0, bottom = 0, right = 0;
  bool operator==(const EdgeInsets&) const = default;
};

struct Rect {
  Point origin;
  Size size;

  Rect() = default;
  Rect(double x, double y, double w, double h) : origin{x, y}, size{w, h} {}
  Rect(Point o, Size s) : origin(o), size(s) {}

  double x() const { return origin.x; }
  double y() const { return origin.y; }
  double width() const { return size.width; }
  double height() const { return size.height; }
  // Sorts the two ends, so a width of -20 at x 50 spans 30 to 50.
  double minX() const { return std::fmin(origin.x, origin.x + size.width); }
  double minY() const { return std::fmin(origin.y, origin.y + size.height); }
  double maxX() const { return std::fmax(origin.x, origin.x + size.width); }
  double maxY() const { return std::fmax(origin.y, origin.y + size.height); }
  double midX() const { return origin.x + size.width / 2; }
  double midY() const { return origin.y + size.height / 2; }
  Point center() const { return {midX(), midY()}; }
  bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  // Half-open: the left and top edges are inside, the right and bottom are not, so a point on the
  // border between two adjoining rectangles belongs to one of them.
  bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
  bool intersects(const Rect& o) const {
    return !isEmpty() && !o.isEmpty() && minX() < o.maxX() && o.minX() < maxX() && minY() < o.maxY() && o.minY() < maxY();
  }
  Rect intersection(const Rect& o) const;
  // An inset of more than half the size gives a negative width or height, which is kept and not
  // clamped; isEmpty then answers true.
  Rect insetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width - 2 * dx, size.height - 2 * dy}; }
  Rect insetBy(const EdgeInsets& i) const {
    return {origin.x + i.left, origin.y + i.top, size.width - i.left - i.right, size.height - i.top - i.bottom};
  }
  Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, size.width, size.height}; }
  bool operator==(const Rect&) const = default;
};

inline Rect Rect::intersection(const Rect& o) const {
  double x0 = std::fmax(minX(), o.minX()), y0 = std::fmax(minY(), o.minY());
  double x1 = std::fmin(maxX(), o.maxX()), y1 = std::fmin(maxY(), o.maxY());
  // Rectangles that only touch give the zero rectangle, not an empty one at the shared edge.
  if (x1 <= x0 || y1 <= y0) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

// x' = a*x + c*y + tx, y' = b*x + d*y + ty
struct AffineTransform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static AffineTransform identity() { return {}; }
  static AffineTransform scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform translation(double tx, double ty) { return {1, 0, 0, 1, tx, ty}; }
  static AffineTransform rotation(double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
  }
  // this, then other
  AffineTransform concat(const AffineTransform& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d, tx * o.a + ty * o.c + o.tx,
            tx * o.b + ty * o.d + o.ty};
  }
  // The new step goes in front of the existing ones: translation(10, 0).scaled(2, 2) takes (1, 0)
  // to (2, 0), then to (12, 0), while concat with the same scale gives (22, 0).
  AffineTransform scaled(double sx, double sy) const { return scale(sx, sy).concat(*this); }
  AffineTransform translated(double x, double y) const { return translation(x, y).concat(*this); }
  AffineTransform rotated(double r) const { return rotation(r).concat(*this); }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Exact comparison, so a rotation by a full turn can fail it through rounding.
  bool isIdentity() const { return *this == AffineTransform{}; }
  bool operator==(const AffineTransform&) const = default;
};

}  // namespace kit
