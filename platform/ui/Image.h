#pragma once
// A bitmap picture. Pixels are RGBA8 with straight (not premultiplied)
// alpha, four bytes per pixel, rows top to bottom with no padding. The size
// in points is the pixel size divided by the scale (2 for "@2x" files).
//
// Images are immutable and shared (std::shared_ptr<Image>, null where the
// phone would answer nil); every transformation makes a new image. Decoding
// and encoding are safe on any thread; the named-image cache is guarded.
// Corrupt or truncated data gives null (or empty bytes) with the reason,
// never a crash. A named PNG resource whose chunks are whole is sized from
// its header and decoded the first time its pixels are needed (a screen
// laid out but never drawn decodes nothing); should its pixels then prove
// unreadable they are clear, and logged.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Bytes.h"
#include "ui/Color.h"
#include "ui/Geometry.h"

struct _cairo_surface;

namespace kit {

class Image {
 public:
  using Path = std::filesystem::path;
  enum class ResizingMode { Tile, Stretch };
  struct RGBA {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const RGBA&) const = default;
  };
  // One frame of an animated GIF and how long it shows.
  struct Frame {
    std::shared_ptr<Image> image;
    double delay = 0.1;  // seconds
  };

  // rgba must hold width * height * 4 bytes (a shorter buffer is padded
  // with transparent pixels).
  Image(int pixelWidth, int pixelHeight, std::vector<std::uint8_t> rgba, double scale = 1);
  static std::shared_ptr<Image> make(int pixelWidth, int pixelHeight, std::vector<std::uint8_t> rgba, double scale = 1);
  // An image of size points (scale 1) filled with the colour.
  static std::shared_ptr<Image> imageWithColor(const Color& color, Size size = {1, 1});

  // ---- loading
  // A resource of the application by name, cached: "icon", "icon.png" and
  // "bg@2x" all work; without "@2x" in the name the "@2x" file is preferred
  // (the screen's scale is 2), then the plain one; without an extension
  // ".png" is assumed, then ".jpg" and ".gif". Null (and a missing-resource
  // log line) when absent.
  static std::shared_ptr<Image> imageNamed(const std::string& name);
  // The same inside a folder of the resources ("skinSetting/default").
  static std::shared_ptr<Image> imageNamed_inDirectory(const std::string& name, const std::string& directory);
  // A picture file anywhere (the sandbox's "Documents/imageContent" skins,
  // saved head pictures), with the same "@2x" lookup when the path has no
  // such file; not cached. Null when missing or unreadable (not logged:
  // callers ask for files that may not exist yet).
  static std::shared_ptr<Image> imageWithContentsOfFile(const Path& path);
  // PNG, JPEG or GIF bytes, told apart by content; a GIF answers its first
  // frame with all its frames in images().
  static std::shared_ptr<Image> imageWithData(const Bytes& data, double scale = 1, std::string* error = nullptr);
  // The folder named resources are read from.
  static Path resourceRoot();
  static void clearCache();

  // ---- animated images
  static std::shared_ptr<Image> animatedImageWithImages_duration(const std::vector<std::shared_ptr<Image>>& images,
                                                                 double duration);
  const std::vector<std::shared_ptr<Image>>& images() const { return frames_; }
  double duration() const { return duration_; }
  // Frames of a GIF and their delays; empty with the reason when not a GIF.
  static std::vector<Frame> gifFramesWithData(const Bytes& data, std::string* error = nullptr);
  // A looping GIF of the frames (loopCount 0 loops for ever); colours are
  // reduced to a 256-entry palette per frame, alpha below 128 is clear.
  static Bytes gifDataWithFrames(const std::vector<Frame>& frames, int loopCount = 0);

  // ---- encoding
  Bytes pngData() const;
  // Quality in [0, 1] (cut to it); 1 is best.
  Bytes jpegData(double quality) const;

  // ---- geometry and pixels
  Size size() const { return {width_ / scale_, height_ / scale_}; }
  double scale() const { return scale_; }
  int pixelWidth() const { return width_; }
  int pixelHeight() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return bitmap(); }
  // Transparent black outside the bitmap.
  RGBA pixelAt(int x, int y) const;
  Color colorAt(int x, int y) const;
  // Whether any pixel is not fully opaque.
  bool hasAlpha() const;

  // ---- stretching: the caps (in points) keep their size when drawn larger
  const EdgeInsets& capInsets() const { return capInsets_; }
  ResizingMode resizingMode() const { return resizingMode_; }
  bool isResizable() const { return !(capInsets_ == EdgeInsets{}); }
  std::shared_ptr<Image> resizableImageWithCapInsets(const EdgeInsets& insets,
                                                     ResizingMode mode = ResizingMode::Tile) const;
  // The phone's older form: the right cap is width - left - 1, the bottom
  // height - top - 1; a zero cap leaves that direction unstretched.
  std::shared_ptr<Image> stretchableImageWithLeftCapWidth_topCapHeight(int leftCapWidth, int topCapHeight) const;

  // ---- new images from this one
  // Drawn into size points at scale 1, no aspect kept.
  std::shared_ptr<Image> resizedToSize(Size size) const;
  // The part inside rect, in pixels (cut to the bitmap); null when empty.
  std::shared_ptr<Image> croppedToRect(const Rect& pixelRect) const;
  // Luminance copy (alpha kept).
  std::shared_ptr<Image> greyCopy() const;
  std::shared_ptr<Image> withScale(double scale) const;

  // For the painter: a new premultiplied ARGB32 Cairo surface of the pixels
  // (the caller destroys it), and an image read back from one.
  _cairo_surface* newCairoSurface() const;
  static std::shared_ptr<Image> fromCairoSurface(_cairo_surface* surface, double scale = 1);

  // Where it came from, for tests and logs: the resource name asked for or
  // the file path; "" for images made in memory.
  const std::string& source() const { return source_; }

 private:
  Image() = default;
  // deferred: a PNG with whole chunks is decoded on first use.
  static std::shared_ptr<Image> loadFirst(const Path& base, const std::string& source, bool deferred = false);
  static std::shared_ptr<Image> deferredPNG(Bytes data, double scale);
  // The pixels, decoded first when they were left for later.
  const std::vector<std::uint8_t>& bitmap() const;
  std::shared_ptr<Image> copyWithPixels(int w, int h, std::vector<std::uint8_t> rgba, double scale) const;
  int width_ = 0, height_ = 0;
  double scale_ = 1;
  mutable std::vector<std::uint8_t> rgba_;
  mutable std::once_flag decoded_;
  mutable Bytes encoded_;  // a PNG's bytes until its pixels are first needed
  EdgeInsets capInsets_;
  ResizingMode resizingMode_ = ResizingMode::Tile;
  std::vector<std::shared_ptr<Image>> frames_;
  double duration_ = 0;
  std::string source_;
};

}  // namespace kit
