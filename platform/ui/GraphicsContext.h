#pragma once
// The drawing of a view that draws itself, recorded as a list of operations
// in the view's own coordinates (points, y down). Tests read the operations;
// the painter replays them with Cairo. Paths work as on the phone: move,
// line, arc, rect and ellipse build the current path, and a fill or stroke
// paints it with the colour and line width in effect and starts a new one.
// Angles are radians; an arc that is clockwise turns clockwise on the screen
// (towards increasing angles, y pointing down).
//
// A context is filled by one drawRect call on the main thread and then only
// read; it is not shared between threads.
#include <memory>
#include <string>
#include <vector>

#include "ui/AttributedString.h"
#include "ui/Color.h"
#include "ui/Geometry.h"
#include "ui/TextMeasure.h"

namespace kit {

class Image;

enum class LineCap { Butt, Round, Square };

class GraphicsContext {
 public:
  struct Op {
    enum class Kind {
      MoveTo,        // point
      LineTo,        // point
      Arc,           // point (centre), radius, startAngle, endAngle, clockwise
      AddRect,       // rect
      AddEllipse,    // rect
      ClosePath,
      FillPath,      // color
      StrokePath,    // color, lineWidth, lineCap
      FillRect,      // rect, color
      StrokeRect,    // rect, color, lineWidth
      ClearRect,     // rect
      Text,          // text (its attributes complete), rect, textBox
      Image,         // image, rect (destination; resizable images stretch)
      SaveState,
      RestoreState,
      ClipToRect,    // rect
      ConcatTransform,  // transform
    };
    Kind kind = Kind::MoveTo;
    Point point;
    double radius = 0, startAngle = 0, endAngle = 0;
    bool clockwise = false;
    Rect rect;
    Color color;
    double lineWidth = 1;
    LineCap lineCap = LineCap::Butt;
    AttributedString text;
    TextBox textBox;
    std::shared_ptr<const kit::Image> image;
    double alpha = 1;  // Image
    AffineTransform transform;
  };
  using Kind = Op::Kind;

  explicit GraphicsContext(Rect bounds = {}) : bounds_(bounds) {}

  // The drawing view's bounds at the time of drawing.
  const Rect& bounds() const { return bounds_; }

  // ---- state (kept per saveGState level)
  void setFillColor(const Color& color) { state_.fill = color; }
  void setStrokeColor(const Color& color) { state_.stroke = color; }
  void setLineWidth(double width) { state_.lineWidth = width; }
  void setLineCap(LineCap cap) { state_.cap = cap; }
  const Color& fillColor() const { return state_.fill; }
  const Color& strokeColor() const { return state_.stroke; }
  double lineWidth() const { return state_.lineWidth; }
  void saveGState();
  void restoreGState();
  void clipToRect(const Rect& rect);
  void translate(double tx, double ty) { concat(AffineTransform::translation(tx, ty)); }
  void scale(double sx, double sy) { concat(AffineTransform::scale(sx, sy)); }
  void rotate(double radians) { concat(AffineTransform::rotation(radians)); }
  void concat(const AffineTransform& transform);

  // ---- paths
  void moveToPoint(Point p);
  void addLineToPoint(Point p);
  void addArc(Point center, double radius, double startAngle, double endAngle, bool clockwise);
  void addRect(const Rect& rect);
  void addEllipseInRect(const Rect& rect);
  // A closed rectangle with corners of radius (arcs and lines).
  void addRoundedRect(const Rect& rect, double radius);
  void closePath();
  void fillPath();
  void strokePath();

  // ---- shapes in one call
  void fillRect(const Rect& rect);
  void strokeRect(const Rect& rect);
  void clearRect(const Rect& rect);
  void fillEllipseInRect(const Rect& rect);
  void strokeEllipseInRect(const Rect& rect);
  void strokeLineSegment(Point from, Point to);

  // ---- text and pictures
  // Text left at point, one line, in the font and colour.
  void drawText_atPoint(const std::string& text, Point point, const Font& font, const Color& color);
  void drawText_inRect(const std::string& text, const Rect& rect, const Font& font, const Color& color,
                       TextAlignment alignment = TextAlignment::Left);
  // Attributes the text leaves unset take the defaults (system 17, black).
  void drawAttributedText_inRect(const AttributedString& text, const Rect& rect, const TextBox& box = {});
  void drawImage_inRect(std::shared_ptr<const kit::Image> image, const Rect& rect, double alpha = 1);

  // ---- reading
  const std::vector<Op>& operations() const { return ops_; }
  std::vector<const Op*> operationsOfKind(Kind kind) const;
  // The texts drawn, in order.
  std::vector<std::string> drawnTexts() const;
  bool empty() const { return ops_.empty(); }

 private:
  struct State {
    Color fill = Color::black();
    Color stroke = Color::black();
    double lineWidth = 1;
    LineCap cap = LineCap::Butt;
  };
  Op& push(Kind kind);
  Rect bounds_;
  State state_;
  std::vector<State> saved_;
  std::vector<Op> ops_;
};

}  // namespace kit
