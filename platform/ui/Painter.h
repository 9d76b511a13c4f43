#pragma once
// Paints a view tree with Cairo and Pango into an image: each visible view
// at its frame and transform, its background colour, corner radius and
// border, clipping when its layer masks, the drawing it records (labels,
// image views, controls and views that draw themselves) and then its
// subviews in order. Hidden views and views of alpha 0.01 or less are
// skipped; alpha below 1 fades the view with what it holds. The layer's
// shadow is not painted.
//
// Main thread only (it lays the tree out first and asks views to draw).
#include <filesystem>
#include <functional>
#include <memory>

#include "ui/Geometry.h"

struct _cairo;

namespace kit {

class View;
class Image;
class GraphicsContext;

class Painter {
 public:
  // The view's bounds at scale pixels per point, the view at the origin
  // (its own frame and transform do not matter). Clear where nothing paints.
  static std::shared_ptr<Image> render(View& view, double scale = 1);
  // render, as a PNG file; false when it could not be written.
  static bool writePNG(View& view, const std::filesystem::path& path, double scale = 1);
  static bool writePNG(const Image& image, const std::filesystem::path& path);
  // A picture drawn by code into a canvas of size points (the phone's
  // image contexts): draw records, then the drawing is painted.
  static std::shared_ptr<Image> renderDrawing(Size size, double scale,
                                              const std::function<void(GraphicsContext& context)>& draw);
  // Paints recorded operations in the Cairo context's current coordinates.
  static void replay(_cairo* cr, const GraphicsContext& context);
};

}  // namespace kit
