#pragma once
// The engine's side of the drawing surface: it wraps a CCEAGLView (given by
// the host, or made by the engine with a name and a rectangle) and carries
// the context attributes asked for before it is made.
#include <memory>
#include <string>

#include "CCEAGLView.h"

namespace kit::game {

struct GLContextAttrs {
  int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
  bool operator==(const GLContextAttrs&) const = default;
};

class GLView {
 public:
  static std::shared_ptr<GLView> createWithEAGLView(std::shared_ptr<CCEAGLView> view);
  // A surface of its own, frameZoom times the rectangle.
  static std::shared_ptr<GLView> createWithRect(const std::string& viewName, const Rect& rect, double frameZoom = 1);

  static void setGLContextAttrs(const GLContextAttrs& attrs);
  static GLContextAttrs getGLContextAttrs();

  const std::shared_ptr<CCEAGLView>& getEAGLView() const { return view_; }
  const std::string& getViewName() const { return name_; }
  Size getFrameSize() const { return view_->bounds().size; }

  explicit GLView(std::shared_ptr<CCEAGLView> view, std::string name = {}) : view_(std::move(view)), name_(std::move(name)) {}

 private:
  std::shared_ptr<CCEAGLView> view_;
  std::string name_;
};

}  // namespace kit::game
