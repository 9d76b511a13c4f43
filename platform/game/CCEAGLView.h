#pragma once
// The game's drawing surface: a plain view in the view tree, so the screen
// picture paints whatever the scene lays inside it and taps reach its
// buttons. It keeps the surface format it was created with.
#include <cstdint>
#include <string>

#include "ui/View.h"

namespace kit::game {

inline constexpr std::uint32_t kDepth24Stencil8 = 0x88F0;

class CCEAGLView : public View {
 public:
  struct Format {
    std::string pixelFormat = "RGBA8";
    std::uint32_t depthFormat = kDepth24Stencil8;
    bool preserveBackbuffer = false;
    const void* sharegroup = nullptr;
    bool multiSampling = false;
    int numberOfSamples = 0;
  };

  CCEAGLView(const Rect& frame, Format format);
  const Format& format() const { return format_; }

 private:
  Format format_;
};

}  // namespace kit::game
