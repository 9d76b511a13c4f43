/*
 * Paints a view tree, or a recorded list of drawing operations, into a cairo surface and hands it
 * back as an Image. render walks the tree through paintView, which draws a view's background, own
 * content, subviews, shape layers and border in that order. Views that float above the content are
 * set aside during the walk and painted after the root is done. What views and shape layers draw
 * is first recorded in a GraphicsContext, and replay then turns the record into cairo calls. Sizes
 * are in points; a scale set on the cairo context at the start turns them into pixels.
 */
#include "ui/Painter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/FileSystem.h"
#include "ui/GraphicsContext.h"
#include "ui/Image.h"
#include "ui/Layer.h"
#include "ui/ShapeLayer.h"
#include "ui/TextMeasure.h"
#include "ui/View.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979323846;

void setColor(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundedRectPath(cairo_t* cr, const Rect& r, double radius) {
  cairo_new_path(cr);
  // A radius can be at most half the shorter side: 50 on a 40 by 20 rectangle becomes 10, which
  // gives a pill. A negative radius counts as 0 and gives plain corners.
  double rr = std::max(0.0, std::min(radius, std::min(r.width(), r.height()) / 2));
  if (rr <= 0) {
    cairo_rectangle(cr, r.x(), r.y(), r.width(), r.height());
    return;
  }
  // The arcs run from the top right corner round to the top left; cairo joins each to the one
  // before with a straight line, which makes the sides.
  cairo_arc(cr, r.maxX() - rr, r.minY() + rr, rr, -kPi / 2, 0);
  cairo_arc(cr, r.maxX() - rr, r.maxY() - rr, rr, 0, kPi / 2);
  cairo_arc(cr, r.minX() + rr, r.maxY() - rr, rr, kPi / 2, kPi);
  cairo_arc(cr, r.minX() + rr, r.minY() + rr, rr, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, const Rect& r) {
  // A zero width or height would give a scale that cannot be inverted, which puts the cairo
  // context into an error state for good.
  if (r.width() <= 0 || r.height() <= 0) return;
  // Without this, cairo would draw a line from the current point to the start of the arc. The
  // existing path is kept, so callers that want the ellipse alone clear it first.
  cairo_new_sub_path(cr);
  cairo_save(cr);
  cairo_translate(cr, r.midX(), r.midY());
  cairo_scale(cr, r.width() / 2, r.height() / 2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  // A unit circle is stretched to the rectangle, 20 by 10 being scales of 10 and 5. The scale is
  // undone before anyone strokes the path, or the line would be thicker one way than the other.
  cairo_restore(cr);
  cairo_close_path(cr);
}

void shapePath(cairo_t* cr, const View& v, const Rect& r) {
  // The background and the clip both use this outline, so they agree at the edges. A round mask
  // wins over a corner radius.
  if (v.layer().roundMask) {
    cairo_new_path(cr);
    ellipsePath(cr, r);
  } else {
    roundedRectPath(cr, r, v.layer().cornerRadius);
  }
}

// One part of a picture (src in pixels) into dst (points).
void drawRegion(cairo_t* cr, cairo_surface_t* surface, const Rect& src, const Rect& dst, bool tile, double scale,
                double alpha) {
  if (src.width() <= 0 || src.height() <= 0 || dst.width() <= 0 || dst.height() <= 0) return;
  // A surface of its own for the part confines both the repeat and the edge padding to it, so
  // neighbouring pixels of the picture do not bleed in.
  cairo_surface_t* sub = cairo_surface_create_for_rectangle(surface, src.x(), src.y(), src.width(), src.height());
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(sub);
  cairo_matrix_t m;
  if (tile) cairo_matrix_init_scale(&m, scale, scale);
  else cairo_matrix_init_scale(&m, src.width() / dst.width(), src.height() / dst.height());
  cairo_matrix_translate(&m, -dst.x(), -dst.y());
  cairo_pattern_set_matrix(pattern, &m);
  // Padding repeats the edge pixels, so smoothing does not fade the borders of a stretched part
  // into transparency.
  cairo_pattern_set_extend(pattern, tile ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, dst.x(), dst.y(), dst.width(), dst.height());
  cairo_clip(cr);
  cairo_set_source(cr, pattern);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_destroy(sub);
}

void drawImage(cairo_t* cr, const Image& image, const Rect& dst, double alpha) {
  if (image.pixelWidth() == 0 || image.pixelHeight() == 0) return;
  cairo_surface_t* surface = image.newCairoSurface();
  const double s = image.scale();
  const double W = image.pixelWidth(), H = image.pixelHeight();
  if (!image.isResizable()) {
    drawRegion(cr, surface, {0, 0, W, H}, dst, false, s, alpha);
    cairo_surface_destroy(surface);
    return;
  }
  // Nine parts: the caps keep their size (shrunk when the target is smaller).
  EdgeInsets c = image.capInsets();
  // Caps of 10 and 10 points in a target 15 wide shrink by 0.75 to 7.5 each. The middle column is
  // then 0 wide and drawRegion skips it.
  double fx = c.left + c.right > dst.width() ? dst.width() / (c.left + c.right) : 1;
  double fy = c.top + c.bottom > dst.height() ? dst.height() / (c.top + c.bottom) : 1;
  const double dl = c.left * fx, dr = c.right * fx, dt = c.top * fy, db = c.bottom * fy;
  const double sl = c.left * s, sr = c.right * s, st = c.top * s, sb = c.bottom * s;
  // Source edges are in pixels, target edges in points. With caps of 10 at scale 2, a picture 60
  // pixels wide is cut at 0, 20, 40 and 60, and a target 100 wide at 0, 10, 90 and 100.
  const double sxs[4] = {0, sl, W - sr, W}, sys[4] = {0, st, H - sb, H};
  const double dxs[4] = {dst.x(), dst.x() + dl, dst.maxX() - dr, dst.maxX()};
  const double dys[4] = {dst.y(), dst.y() + dt, dst.maxY() - db, dst.maxY()};
  const bool tile = image.resizingMode() == Image::ResizingMode::Tile;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect src{sxs[col], sys[row], sxs[col + 1] - sxs[col], sys[row + 1] - sys[row]};
      Rect d{dxs[col], dys[row], dxs[col + 1] - dxs[col], dys[row + 1] - dys[row]};
      // Only the edges and the centre tile; the four corners are always scaled to their target.
      drawRegion(cr, surface, src, d, tile && (row == 1 || col == 1), s, alpha);
    }
  cairo_surface_destroy(surface);
}

cairo_line_cap_t capOf(LineCap cap) {
  switch (cap) {
    case LineCap::Round: return CAIRO_LINE_CAP_ROUND;
    case LineCap::Square: return CAIRO_LINE_CAP_SQUARE;
    case LineCap::Butt: break;
  }
  return CAIRO_LINE_CAP_BUTT;
}

// A shape layer's path in its frame, in the view's coordinates.
void paintShape(cairo_t* cr, const ShapeLayer& shape) {
  if (shape.hidden || shape.path.isEmpty()) return;
  GraphicsContext context(shape.frame);
  // The path's points count from the frame's corner, so the origin moves there first.
  context.translate(shape.frame.x(), shape.frame.y());
  const auto addPath = [&] {
    for (const auto& element : shape.path.elements()) {
      using Kind = BezierPath::Element::Kind;
      if (element.kind == Kind::Move) context.moveToPoint(element.point);
      else if (element.kind == Kind::Line) context.addLineToPoint(element.point);
      else context.addArc(element.point, element.radius, element.startAngle, element.endAngle, element.clockwise);
    }
  };
  if (shape.fillColor) {
    addPath();
    context.setFillColor(*shape.fillColor);
    context.fillPath();
  }
  const auto stroke = shape.presentationStrokeColor();
  if (stroke && shape.lineWidth > 0 && shape.presentationStrokeEnd() > 0) {
    // The path is added again because cairo_fill empties it when the record is replayed. The
    // stroke comes second and so lies over the fill.
    addPath();
    context.setStrokeColor(*stroke);
    context.setLineWidth(shape.lineWidth);
    context.strokePath();
  }
  Painter::replay(cr, context);
}

// A floating view met on the way, painted once the rest of the tree is: where
// it stood (the matrix of its superview), the clip around it there (in device
// space) and the alpha of the views above it.
struct Deferred {
  // A bare pointer: the view must stay alive until the root's painting has ended.
  View* view;
  cairo_matrix_t matrix;
  double clip[4];
  double alpha;
};

void paintView(cairo_t* cr, View& v, bool root, std::vector<Deferred>* floating, double alphaAbove);

void defer(cairo_t* cr, View& v, std::vector<Deferred>& floating, double alphaAbove) {
  Deferred d{&v, {}, {}, alphaAbove};
  cairo_get_matrix(cr, &d.matrix);
  double x0, y0, x1, y1;
  // The extents come in the current user space, which means nothing once the walk has moved on, so
  // the corners are turned into device space.
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  cairo_user_to_device(cr, &x0, &y0);
  cairo_user_to_device(cr, &x1, &y1);
  // A flip or turn can swap the corners. Device corners (60, 10) and (20, 50) give the rectangle
  // at 20, 10 that is 40 by 40.
  d.clip[0] = std::min(x0, x1), d.clip[1] = std::min(y0, y1);
  d.clip[2] = std::abs(x1 - x0), d.clip[3] = std::abs(y1 - y0);
  floating.push_back(d);
}

void paintDeferred(cairo_t* cr, const std::vector<Deferred>& floating) {
  for (const auto& d : floating) {
    cairo_save(cr);
    // The clip was kept in device space, so it is set under the identity matrix; only then does
    // the view's own matrix come back. In the other order the clip would be transformed twice.
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, d.clip[0], d.clip[1], d.clip[2], d.clip[3]);
    cairo_clip(cr);
    cairo_set_matrix(cr, &d.matrix);
    const bool faded = d.alpha < 1;
    if (faded) cairo_push_group(cr);
    // No list is passed, so a floating view inside this one is painted in place. The alpha of the
    // views above is applied to the group here, and paintView adds the view's own.
    paintView(cr, *d.view, false, nullptr, 1);
    if (faded) {
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, d.alpha);
    }
    cairo_restore(cr);
  }
}

void paintView(cairo_t* cr, View& v, bool root, std::vector<Deferred>* floating, double alphaAbove) {
  if (v.isHidden() || v.alpha() <= 0.01) return;
  // The root itself is never set aside, even if it floats, since it owns the list that the others
  // go into.
  if (!root && floating && v.floatsAboveContent()) {
    defer(cr, v, *floating, alphaAbove);
    return;
  }
  std::vector<Deferred> own;
  if (root) floating = &own;
  const Rect b = v.bounds();
  cairo_save(cr);
  if (!root) {
    const AffineTransform& t = v.transform();
    // The centre places the view in its superview and the transform acts about that centre. A 20
    // by 20 view centred at (50, 50) has its corner at (40, 40) when the transform is the
    // identity.
    cairo_translate(cr, v.center().x, v.center().y);
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    cairo_transform(cr, &m);
    cairo_translate(cr, -b.width() / 2, -b.height() / 2);
  }
  // The bounds' origin lands on the view's corner, which is how a scrolled view shifts its
  // content. For the root this is the only move, so its picture starts at its bounds' origin.
  cairo_translate(cr, -b.x(), -b.y());
  const bool faded = v.alpha() < 1;
  // The view and its subviews are painted as one group and faded once; fading each part by itself
  // would let overlapping parts show through one another.
  if (faded) cairo_push_group(cr);

  const Layer& layer = v.layer();
  if (auto bg = v.backgroundColor(); bg && bg->a > 0) {
    shapePath(cr, v, b);
    setColor(cr, *bg);
    cairo_fill(cr);
  }
  // The clip holds for the view's own drawing, its subviews and its shapes. It ends before the
  // border, which would otherwise be cut along its outer edge.
  cairo_save(cr);
  if (layer.masksToBounds || layer.roundMask) {
    shapePath(cr, v, b);
    cairo_clip(cr);
  }
  if (v.drawsItself()) {
    GraphicsContext context(b);
    v.drawRect(context, b);
    Painter::replay(cr, context);
  }
  auto subviews = v.subviews();
  // Alphas multiply on the way down for the views set aside: under a root of 0.8 and a view of
  // 0.5, a floating view is later painted at 0.4 times its own alpha.
  for (auto& sub : subviews) paintView(cr, *sub, false, floating, alphaAbove * v.alpha());
  for (const auto& sublayer : layer.sublayers())
    if (auto shape = dynamic_cast<const ShapeLayer*>(sublayer.get())) paintShape(cr, *shape);
  cairo_restore(cr);
  if (layer.borderWidth > 0 && layer.borderColor.a > 0) {
    const double w = layer.borderWidth;
    if (layer.roundMask) {
      cairo_new_path(cr);
      ellipsePath(cr, b.insetBy(w / 2, w / 2));
    } else {
      // A stroke lies half on each side of its path, so the path moves in by half the width. A
      // border of 4 with corner radius 10 runs 2 inside with radius 8, and its outer edge meets
      // the background's outline.
      roundedRectPath(cr, b.insetBy(w / 2, w / 2), std::max(0.0, layer.cornerRadius - w / 2));
    }
    setColor(cr, layer.borderColor);
    cairo_set_line_width(cr, w);
    cairo_stroke(cr);
  }
  if (faded) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, v.alpha());
  }
  cairo_restore(cr);
  // Done after the restore, so neither the root's clip nor its group holds the floating views.
  // They lie over everything else, in the order they were met.
  if (root) paintDeferred(cr, own);
}

}  // namespace

void Painter::replay(_cairo* cr, const GraphicsContext& context) {
  using Kind = GraphicsContext::Kind;
  cairo_save(cr);
  // cairo_save does not cover the path, so it is emptied here and again at the end; a leftover
  // path would join the next shape.
  cairo_new_path(cr);
  // Counts the saves made by the record itself. A restore without a save is ignored, or it would
  // undo the outer save above; saves left open are closed after the loop.
  int depth = 0;
  for (const auto& op : context.operations()) {
    switch (op.kind) {
      case Kind::MoveTo: cairo_move_to(cr, op.point.x, op.point.y); break;
      case Kind::LineTo:
        // A line with no current point starts a path at its end point and draws nothing yet.
        if (cairo_has_current_point(cr)) cairo_line_to(cr, op.point.x, op.point.y);
        else cairo_move_to(cr, op.point.x, op.point.y);
        break;
      case Kind::Arc:
        // cairo_arc goes toward growing angles, which looks clockwise because y points down.
        if (op.clockwise) cairo_arc(cr, op.point.x, op.point.y, op.radius, op.startAngle, op.endAngle);
        else cairo_arc_negative(cr, op.point.x, op.point.y, op.radius, op.startAngle, op.endAngle);
        break;
      case Kind::AddRect: cairo_rectangle(cr, op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height()); break;
      case Kind::AddEllipse: ellipsePath(cr, op.rect); break;
      case Kind::ClosePath: cairo_close_path(cr); break;
      case Kind::FillPath:
        setColor(cr, op.color);
        cairo_fill(cr);
        break;
      case Kind::StrokePath:
        setColor(cr, op.color);
        cairo_set_line_width(cr, op.lineWidth);
        cairo_set_line_cap(cr, capOf(op.lineCap));
        cairo_stroke(cr);
        break;
      case Kind::FillRect:
        // The rectangle operations, clipping included, drop a path still being built, so a record
        // must fill or stroke its path before using them.
        cairo_new_path(cr);
        cairo_rectangle(cr, op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height());
        setColor(cr, op.color);
        cairo_fill(cr);
        break;
      case Kind::StrokeRect:
        cairo_new_path(cr);
        cairo_rectangle(cr, op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height());
        setColor(cr, op.color);
        cairo_set_line_width(cr, op.lineWidth);
        cairo_stroke(cr);
        break;
      case Kind::ClearRect:
        cairo_save(cr);
        cairo_new_path(cr);
        cairo_rectangle(cr, op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height());
        // Clearing makes the pixels transparent rather than painting a colour. The inner save
        // keeps this operator from reaching later operations.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_restore(cr);
        break;
      case Kind::Text:
        TextMeasure::draw(cr, op.text, op.rect, op.textBox);
        // Text drawing may move the current point, which a following line would otherwise start
        // from.
        cairo_new_path(cr);
        break;
      case Kind::Image:
        if (op.image) drawImage(cr, *op.image, op.rect, op.alpha);
        break;
      case Kind::SaveState:
        cairo_save(cr);
        ++depth;
        break;
      case Kind::RestoreState:
        if (depth > 0) {
          cairo_restore(cr);
          --depth;
        }
        break;
      case Kind::ClipToRect:
        cairo_new_path(cr);
        // A clip can only shrink the area already allowed; it widens again when a RestoreState
        // undoes it.
        cairo_rectangle(cr, op.rect.x(), op.rect.y(), op.rect.width(), op.rect.height());
        cairo_clip(cr);
        break;
      case Kind::ConcatTransform: {
        cairo_matrix_t m;
        const AffineTransform& t = op.transform;
        cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
        cairo_transform(cr, &m);
        break;
      }
    }
  }
  while (depth-- > 0) cairo_restore(cr);
  cairo_new_path(cr);
  cairo_restore(cr);
}

std::shared_ptr<Image> Painter::render(View& view, double scale) {
  if (scale <= 0) scale = 1;
  // Frames must be settled before the size is read and the tree is walked.
  view.layoutIfNeeded();
  const Rect b = view.bounds();
  // Part pixels round up, so 33.3 points at scale 2 give 67 pixels. The small subtraction keeps
  // rounding noise from adding a row or column: 201.0000000001 stays 201.
  const int w = std::max(0, static_cast<int>(std::ceil(b.width() * scale - 1e-9)));
  const int h = std::max(0, static_cast<int>(std::ceil(b.height() * scale - 1e-9)));
  if (w == 0 || h == 0) return Image::make(0, 0, {}, scale);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  // The root has no superview here, so its centre, its transform and any alpha above it play no
  // part.
  paintView(cr, view, true, nullptr, 1);
  cairo_destroy(cr);
  auto image = Image::fromCairoSurface(surface, scale);
  cairo_surface_destroy(surface);
  return image;
}

bool Painter::writePNG(View& view, const std::filesystem::path& path, double scale) {
  return writePNG(*render(view, scale), path);
}

bool Painter::writePNG(const Image& image, const std::filesystem::path& path) {
  Bytes png = image.pngData();
  // Without encoded data nothing is written, and a file already at the path stays as it was.
  if (png.empty()) return false;
  // A picture for a person to look at: whole or not at all, not worth an fsync.
  return FileSystem::shared().writeAtomically(
      path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()), FileSystem::WriteOptions{0644, false});
}

std::shared_ptr<Image> Painter::renderDrawing(Size size, double scale,
                                              const std::function<void(GraphicsContext& context)>& draw) {
  if (scale <= 0) scale = 1;
  const int w = std::max(0, static_cast<int>(std::ceil(size.width * scale - 1e-9)));
  const int h = std::max(0, static_cast<int>(std::ceil(size.height * scale - 1e-9)));
  // With an empty size the draw function is not called at all.
  if (w == 0 || h == 0) return Image::make(0, 0, {}, scale);
  GraphicsContext context(Rect({0, 0}, size));
  // Drawing is recorded in points whatever the scale is. With no draw function the picture has its
  // full size and is transparent.
  if (draw) draw(context);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  replay(cr, context);
  cairo_destroy(cr);
  auto image = Image::fromCairoSurface(surface, scale);
  cairo_surface_destroy(surface);
  return image;
}

}  // namespace kit
