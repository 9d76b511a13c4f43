/*
 * Wraps a given surface, or a new one scaled by the zoom, and keeps one set of context attributes
 * for the process.
 */
#include "GLView.h"

namespace kit::game {
namespace {
GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}
}  // namespace

std::shared_ptr<GLView> GLView::createWithEAGLView(std::shared_ptr<CCEAGLView> view) {
  // getFrameSize() goes through the view, so no wrapper is made without one.
  if (!view) return nullptr;
  return std::make_shared<GLView>(std::move(view));
}

std::shared_ptr<GLView> GLView::createWithRect(const std::string& viewName, const Rect& rect, double frameZoom) {
  // The zoom leaves the origin alone: (10, 20, 100, 50) at 2 becomes (10, 20, 200, 100).
  Rect frame(rect.x(), rect.y(), rect.width() * frameZoom, rect.height() * frameZoom);
  return std::make_shared<GLView>(std::make_shared<CCEAGLView>(frame, CCEAGLView::Format{}), viewName);
}

void GLView::setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs() = attrs; }
GLContextAttrs GLView::getGLContextAttrs() { return contextAttrs(); }

}  // namespace kit::game
