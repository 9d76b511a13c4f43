/*
 * Turns PNG, JPEG and GIF bytes into RGBA bitmaps, finds picture files by name or path, derives
 * new pictures and encodes them again. A lookup yields a file, its leading bytes choose the
 * decoder, and the result is an Image with straight alpha and unpadded rows. Named PNGs that pass
 * a structural check keep their encoded bytes, and bitmap() decodes them once when pixels are
 * first wanted, so code that needs pixels has to go through it. Pictures found by name are shared
 * through a cache under a mutex; operations that change pixels, scale or caps return a new Image.
 */
#include "ui/Image.h"

#include <cairo.h>
#include <gif_lib.h>
#include <png.h>
// jpeglib.h needs stdio's FILE and size_t first.
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "foundation/Bundle.h"
#include "foundation/FileSystem.h"
#include "foundation/Log.h"

namespace kit {

namespace {

constexpr const char* kLog = "ui.image";
// Handed to the bundle's lookup. candidates() prefers @2x by its own fixed order, so a change here
// needs one there.
constexpr double kScreenScale = 2;
// Bitmaps larger than this are refused as corrupt rather than allocated.
constexpr long long kMaxPixels = 64LL * 1024 * 1024;

// A null error means that the caller does not want the reason.
void setError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

bool readFile(const std::filesystem::path& path, Bytes& out) {
  auto text = FileSystem::shared().read(path);
  if (!text) return false;
  out.assign(text->begin(), text->end());
  return true;
}

bool startsWith(const Bytes& d, std::initializer_list<int> magic) {
  // Checked first so the loop cannot run past the end; empty data matches nothing.
  if (d.size() < magic.size()) return false;
  std::size_t i = 0;
  for (int m : magic)
    if (d[i++] != m) return false;
  return true;
}

// These tests only choose a decoder, which then checks the rest itself.
bool isPNG(const Bytes& d) { return startsWith(d, {0x89, 'P', 'N', 'G'}); }
bool isJPEG(const Bytes& d) { return startsWith(d, {0xFF, 0xD8}); }
bool isGIF(const Bytes& d) { return startsWith(d, {'G', 'I', 'F', '8'}); }

// ---- PNG ---------------------------------------------------------------------

// The common file (8-bit RGBA in sRGB or with no colour space, as the
// resources and our own PNGs are) read straight into the bitmap: the same pixels the general reader
// gives, without its row copies and without the zlib checksum, which the
// chunks' own CRCs already cover. Null with *handled false for any other
// kind of file; null with *handled true and the reason for a broken one.
struct PngMemory {
  const Bytes* data;
  // Never passes data->size(), so the subtraction in pngReadMemory cannot wrap.
  std::size_t at = 0;
};

void pngReadMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* in = static_cast<PngMemory*>(png_get_io_ptr(png));
  // png_error does not return: it goes through pngFail to the setjmp. Comparing with what is left,
  // rather than adding to at, avoids overflow for a huge length.
  if (length > in->data->size() - in->at) png_error(png, "read beyond end of data");
  std::memcpy(out, in->data->data() + in->at, length);
  in->at += length;
}

// libpng requires that its error handler never returns. The message goes into a string on the
// heap, which is still whole after the jump.
void pngFail(png_structp png, png_const_charp message) {
  auto* text = static_cast<std::string*>(png_get_error_ptr(png));
  *text = message ? message : "unknown error";
  png_longjmp(png, 1);
}

// Warnings are dropped and decoding goes on.
void pngQuiet(png_structp, png_const_charp) {}

// Reads the header, decides whether the file is plain, then lets libpng write the rows directly
// into the final pixel buffer. Every way out destroys the read struct.
std::shared_ptr<Image> decodePlainRGBA(const Bytes& data, double scale, bool* handled, std::string* error) {
  *handled = false;
  // Everything the jump may skip lives outside this frame's locals.
  auto message = std::make_unique<std::string>();
  auto pixels = std::make_unique<std::vector<std::uint8_t>>();
  auto rows = std::make_unique<std::vector<png_bytep>>();
  PngMemory in{&data};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, message.get(), pngFail, pngQuiet);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  // Errors from here on land in this branch a second time, as if setjmp had returned nonzero.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    // An error before the header was accepted leaves *handled false and is not reported, because
    // decodePNG then tries the general reader, which gives its own reason.
    if (*handled) setError(error, "PNG: " + *message);
    return nullptr;
  }
  png_set_read_fn(png, &in, pngReadMemory);
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  // Each condition rules out a file whose rows would need converting: palette, grey or 16-bit
  // samples, interlacing, or another colour space. The pixel limit lets 8192 by 8192 through
  // exactly; larger files go to the general reader, which refuses them with a message.
  const bool plain = png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA &&
                     png_get_interlace_type(png, info) == PNG_INTERLACE_NONE &&
                     !png_get_valid(png, info, PNG_INFO_iCCP) &&
                     // sRGB is what the bitmap holds; another gamma or primaries are converted.
                     (png_get_valid(png, info, PNG_INFO_sRGB) || !png_get_valid(png, info, PNG_INFO_gAMA | PNG_INFO_cHRM)) &&
                     static_cast<long long>(w) * h <= kMaxPixels;
  if (!plain) {
    png_destroy_read_struct(&png, &info, nullptr);
    return nullptr;
  }
  *handled = true;
#ifdef PNG_IGNORE_ADLER32
  // Has to be set before the rows are read, since the checksum belongs to the compressed image
  // data.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  pixels->resize(static_cast<std::size_t>(w) * h * 4);
  rows->resize(h);
  // The row pointers lead into pixels, which must not be resized after this. With w = 100, row 2
  // starts at byte 800.
  for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = pixels->data() + static_cast<std::size_t>(y) * w * 4;
  png_read_image(png, rows->data());
  png_destroy_read_struct(&png, &info, nullptr);
  return Image::make(static_cast<int>(w), static_cast<int>(h), std::move(*pixels), scale);
}

// The caller makes sure that four bytes exist from at. The casts come before the shifts because a
// byte of 0x80 or more, shifted by 24 as an int, would reach the sign bit. Bytes 0, 0, 1, 0 give
// 256.
std::uint32_t bigEndian32(const Bytes& d, std::size_t at) {
  return (std::uint32_t(d[at]) << 24) | (std::uint32_t(d[at + 1]) << 16) | (std::uint32_t(d[at + 2]) << 8) | d[at + 3];
}

// The CRC-32 that PNG chunks carry, worked out a byte at a time. The table is built on the first
// call, and a static's initialisation is thread-safe in C++.
std::uint32_t chunkCrc(const std::uint8_t* bytes, std::size_t length) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < length; ++i) c = table[(c ^ bytes[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The pixel size a PNG's header gives, when every chunk is whole, its
// checksum holds, and the file runs from the header through image data to
// its end: what can be told without decoding. Nullopt otherwise.
std::optional<std::pair<int, int>> wholePNGSize(const Bytes& d) {
  static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (d.size() < 8 || std::memcmp(d.data(), kSignature, 8) != 0) return std::nullopt;
  long long w = 0, h = 0;
  bool data = false;
  // Twelve bytes is the smallest chunk: length, type and CRC of four bytes each, with no body.
  for (std::size_t at = 8; at + 12 <= d.size();) {
    const std::uint32_t length = bigEndian32(d, at);
    // Subtracting cannot wrap, as the loop condition has just shown that at + 12 fits. In a file
    // of 60 bytes, a chunk at 8 may have a body of at most 40.
    if (length > d.size() - at - 12) return std::nullopt;
    const std::uint8_t* type = d.data() + at + 4;
    // The checksum covers the type and the body but not the length field, hence length + 4 bytes
    // starting at type.
    if (chunkCrc(type, length + 4) != bigEndian32(d, at + 8 + length)) return std::nullopt;
    // The header has to be the first chunk. Its body starts at + 8 with the width, followed by the
    // height.
    if (at == 8) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != 13) return std::nullopt;
      w = bigEndian32(d, at + 8);
      h = bigEndian32(d, at + 12);
    }
    if (std::memcmp(type, "IDAT", 4) == 0) data = true;
    if (std::memcmp(type, "IEND", 4) == 0) {
      // The sides are held to INT_MAX before they are multiplied, so the product fits in 64 bits.
      if (!data || w <= 0 || h <= 0 || w > INT_MAX || h > INT_MAX || w * h > kMaxPixels) return std::nullopt;
      return std::make_pair(static_cast<int>(w), static_cast<int>(h));
    }
    at += 12 + length;
  }
  // The chunks ran out before IEND, so the file is cut short.
  return std::nullopt;
}

// Tries the direct reader first and falls back to libpng's simplified API, which converts the
// other kinds of PNG to 8-bit RGBA.
std::shared_ptr<Image> decodePNG(const Bytes& data, double scale, std::string* error) {
  bool handled = false;
  // Null with handled set means a plain file that is broken, which is not worth a second attempt.
  if (auto image = decodePlainRGBA(data, scale, &handled, error); image || handled) return image;
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&img, data.data(), data.size())) {
    setError(error, std::string("PNG: ") + img.message);
    return nullptr;
  }
  // Checked before the buffer is allocated, since the header alone can claim a huge size. The
  // opened image has to be freed on this way out.
  if (static_cast<long long>(img.width) * img.height > kMaxPixels) {
    png_image_free(&img);
    setError(error, "PNG: image too large");
    return nullptr;
  }
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which depends on it.
  img.format = PNG_FORMAT_RGBA;
  std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(img));
  // A row stride of 0 means tightly packed rows, the layout that Image expects.
  if (!png_image_finish_read(&img, nullptr, pixels.data(), 0, nullptr)) {
    setError(error, std::string("PNG: ") + img.message);
    png_image_free(&img);
    return nullptr;
  }
  return Image::make(static_cast<int>(img.width), static_cast<int>(img.height), std::move(pixels), scale);
}

// ---- JPEG --------------------------------------------------------------------

struct JpegError {
  // Has to stay the first member: jpegErrorExit casts libjpeg's pointer to mgr back to the whole
  // JpegError.
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's default handler, which would end the process. It keeps the message and jumps
// to the setjmp of decodeJPEG or jpegData, whichever set up this error struct.
void jpegErrorExit(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<JpegError*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Swallows warnings and trace messages, which libjpeg would otherwise print.
void jpegSilence(j_common_ptr, int) {}

std::shared_ptr<Image> decodeJPEG(const Bytes& data, double scale, std::string* error) {
  jpeg_decompress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.emit_message = jpegSilence;
  // Everything the jump may skip lives outside this frame's locals.
  auto pixels = std::make_unique<std::vector<std::uint8_t>>();
  auto row = std::make_unique<std::vector<std::uint8_t>>();
  // A libjpeg error in any call below comes back here, so this has to be set before the first of
  // them.
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    setError(error, std::string("JPEG: ") + err.message);
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Belongs between reading the header, which picks a default, and starting, which fixes the
  // output. Grey files are widened to three components this way.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int w = static_cast<int>(cinfo.output_width), h = static_cast<int>(cinfo.output_height);
  if (static_cast<long long>(w) * h > kMaxPixels || cinfo.output_components != 3) {
    jpeg_destroy_decompress(&cinfo);
    setError(error, "JPEG: unsupported image");
    return nullptr;
  }
  // Filling with 255 makes each pixel opaque in advance, so the loop below writes only red, green
  // and blue.
  pixels->assign(static_cast<std::size_t>(w) * h * 4, 255);
  row->resize(static_cast<std::size_t>(w) * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // Taken before the read, because jpeg_read_scanlines moves output_scanline on.
    std::size_t y = cinfo.output_scanline;
    JSAMPROW rows[1] = {row->data()};
    jpeg_read_scanlines(&cinfo, rows, 1);
    std::uint8_t* out = pixels->data() + y * w * 4;
    for (int x = 0; x < w; ++x) {
      out[x * 4] = (*row)[x * 3], out[x * 4 + 1] = (*row)[x * 3 + 1], out[x * 4 + 2] = (*row)[x * 3 + 2];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return Image::make(w, h, std::move(*pixels), scale);
}

// ---- GIF ---------------------------------------------------------------------

struct GifReader {
  const Bytes* data;
  std::size_t at = 0;
};

// Near the end it hands over what is left and returns the shorter count, which tells giflib that
// the data ran out. Unlike pngReadMemory it does not raise an error itself.
int gifRead(GifFileType* gif, GifByteType* out, int length) {
  auto* r = static_cast<GifReader*>(gif->UserData);
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, length)), r->data->size() - r->at);
  std::memcpy(out, r->data->data() + r->at, n);
  r->at += n;
  return static_cast<int>(n);
}

// UserData is the Bytes object given to EGifOpen, so the file grows there as giflib writes.
int gifWrite(GifFileType* gif, const GifByteType* in, int length) {
  auto* out = static_cast<Bytes*>(gif->UserData);
  out->insert(out->end(), in, in + length);
  return length;
}

}  // namespace

// ---- construction -------------------------------------------------------------

Image::Image(int w, int h, std::vector<std::uint8_t> rgba, double scale)
    : width_(std::max(0, w)), height_(std::max(0, h)), scale_(scale > 0 ? scale : 1), rgba_(std::move(rgba)) {
  // Makes the buffer match the size, which pixelAt and the row loops rely on. Missing bytes become
  // clear black and extra ones are cut: 2 by 2 with 12 bytes gets 4 zeros.
  rgba_.resize(static_cast<std::size_t>(width_) * height_ * 4, 0);
}

std::shared_ptr<Image> Image::make(int w, int h, std::vector<std::uint8_t> rgba, double scale) {
  return std::make_shared<Image>(w, h, std::move(rgba), scale);
}

std::shared_ptr<Image> Image::imageWithColor(const Color& c, Size size) {
  // Rounded to whole pixels and never below one: 0.4 by 10 gives 1 by 10.
  int w = std::max(1, static_cast<int>(std::lround(size.width))), h = std::max(1, static_cast<int>(std::lround(size.height)));
  // Clamps first, so a component outside 0 to 1 cannot wrap round in a byte. 0.5 becomes 128.
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) px[i] = byte(c.r), px[i + 1] = byte(c.g), px[i + 2] = byte(c.b), px[i + 3] = byte(c.a);
  return make(w, h, std::move(px));
}

// Of this picture's own fields only source_ is carried over. Cap insets, resizing mode, frames and
// duration are left out, and a caller that wants them copies them itself, as withScale does.
std::shared_ptr<Image> Image::copyWithPixels(int w, int h, std::vector<std::uint8_t> rgba, double scale) const {
  auto out = make(w, h, std::move(rgba), scale);
  out->source_ = source_;
  return out;
}

// ---- loading --------------------------------------------------------------------

Image::Path Image::resourceRoot() { return Bundle::mainBundle().resourcePath(); }

namespace {

std::mutex gCacheMutex;
// Keyed by the path that was found, not the name asked for. It holds a reference to each picture
// until clearCache.
std::map<std::string, std::shared_ptr<Image>> gCache;

// "icon@2x" gives 2 and "icon" gives 1. A stem that is nothing but "@2x" counts as a plain name.
double scaleOfStem(const std::string& stem) {
  if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@2x") == 0) return 2;
  if (stem.size() > 3 && stem.compare(stem.size() - 3, 3, "@3x") == 0) return 3;
  return 1;
}

// Files to try for a name, best first.
std::vector<std::filesystem::path> candidates(const std::filesystem::path& base) {
  std::string ext = base.extension().string();
  std::string stem = base.stem().string();
  std::vector<std::string> exts;
  static const std::set<std::string> known = {".png", ".jpg", ".jpeg", ".gif", ".PNG", ".JPG"};
  // A listed extension is taken at its word and no other is tried.
  if (known.count(ext)) exts = {ext};
  else {
    // "a.b" without a picture extension is a stem with a dot.
    stem = base.filename().string();
    exts = {".png", ".jpg", ".jpeg", ".gif"};
  }
  std::vector<std::filesystem::path> out;
  auto dir = base.parent_path();
  for (const auto& e : exts) {
    if (scaleOfStem(stem) != 1) {
      out.push_back(dir / (stem + e));
    } else {
      out.push_back(dir / (stem + "@2x" + e));
      out.push_back(dir / (stem + e));
      out.push_back(dir / (stem + "@3x" + e));
    }
  }
  return out;
}

}  // namespace

// Returns the first candidate that can be read and decoded. A missing or broken file does not end
// the search, so a damaged @2x file can still fall back to the plain one.
std::shared_ptr<Image> Image::loadFirst(const Path& base, const std::string& source, bool deferred) {
  for (const auto& path : candidates(base)) {
    if (!FileSystem::shared().isFile(path)) continue;
    Bytes data;
    if (!readFile(path, data)) continue;
    std::string error;
    const double scale = scaleOfStem(path.stem().string());
    // data is copied into the call, so it is still there for the full decode when deferring is
    // refused.
    std::shared_ptr<Image> image = deferred ? deferredPNG(data, scale) : nullptr;
    // Anything but a whole PNG is decoded at once, so the reason for a failure is known here and
    // logged with the path.
    if (!image) image = Image::imageWithData(data, scale, &error);
    if (!image) {
      Log::warning(kLog, "unreadable picture " + path.string() + ": " + error);
      continue;
    }
    image->source_ = source.empty() ? path.string() : source;
    return image;
  }
  return nullptr;
}

std::shared_ptr<Image> Image::imageNamed(const std::string& name) { return imageNamed_inDirectory(name, ""); }

std::shared_ptr<Image> Image::imageNamed_inDirectory(const std::string& name, const std::string& directory) {
  if (name.empty()) return nullptr;
  // Goes into log messages and the picture's source; the cache uses the path instead.
  const std::string key = directory.empty() ? name : directory + "/" + name;
  const Bundle& bundle = Bundle::mainBundle();
  std::optional<std::string> path;
  if (directory.empty()) {
    // The bundle logs a picture it cannot find.
    if (auto found = bundle.pathForImageNamed(name, kScreenScale)) path = found->path;
  } else {
    // Takes the first candidate that the bundle has, so the order of candidates() decides which
    // scale and type win.
    for (const auto& candidate : candidates(std::filesystem::path(name))) {
      if (bundle.resourceExists(candidate.string(), "", directory)) {
        path = bundle.pathForResource_ofType_inDirectory(candidate.string(), "", directory);
        break;
      }
    }
    if (!path) Log::warning(kLogMissingResource, "picture " + key);
  }
  if (!path) return nullptr;
  // Cached by file, so "icon" and "icon.png" answer the same picture.
  {
    // Held for the lookup alone, so a slow load does not block other threads. Two threads may then
    // load the same file; the later one replaces the cache entry, and each still gets a usable
    // picture.
    std::lock_guard lock(gCacheMutex);
    if (auto it = gCache.find(*path); it != gCache.end()) return it->second;
  }
  auto image = loadFirst(*path, key, true);
  // Failures are not cached, so the next call tries the file again.
  if (!image) return nullptr;
  std::lock_guard lock(gCacheMutex);
  gCache[*path] = image;
  return image;
}

std::shared_ptr<Image> Image::imageWithContentsOfFile(const Path& path) {
  if (path.empty()) return nullptr;
  // A file that exists is taken exactly as named: if it cannot be decoded the answer is null, with
  // no search for other scales or types. Otherwise the path serves as a base for candidates().
  if (FileSystem::shared().isFile(path)) {
    Bytes data;
    if (!readFile(path, data)) return nullptr;
    auto image = imageWithData(data, scaleOfStem(path.stem().string()));
    if (image) image->source_ = path.string();
    return image;
  }
  return loadFirst(path, "");
}

// The leading bytes choose the decoder, so a JPEG with a .png name still loads.
std::shared_ptr<Image> Image::imageWithData(const Bytes& data, double scale, std::string* error) {
  if (isPNG(data)) return decodePNG(data, scale, error);
  if (isJPEG(data)) return decodeJPEG(data, scale, error);
  if (isGIF(data)) {
    auto frames = gifFramesWithData(data, error);
    if (frames.empty()) return nullptr;
    // A GIF with one frame becomes a still picture, with no frames or duration.
    if (frames.size() == 1) return frames.front().image->withScale(scale);
    std::vector<std::shared_ptr<Image>> images;
    double total = 0;
    for (auto& f : frames) {
      images.push_back(f.image->withScale(scale));
      // Only the sum is passed on: delays of 0.1 and 0.3 become a duration of 0.4. Callers that
      // need each delay use gifFramesWithData.
      total += f.delay;
    }
    return animatedImageWithImages_duration(images, total);
  }
  setError(error, data.empty() ? "no data" : "not a PNG, JPEG or GIF picture");
  return nullptr;
}

// Gives a picture that knows its size but has no pixels yet. Null means that the data is not a
// whole PNG within the limits, and the caller should decode it the ordinary way.
std::shared_ptr<Image> Image::deferredPNG(Bytes data, double scale) {
  const auto size = wholePNGSize(data);
  if (!size) return nullptr;
  std::shared_ptr<Image> image(new Image());
  image->width_ = size->first;
  image->height_ = size->second;
  image->scale_ = scale > 0 ? scale : 1;
  // Having encoded bytes is what tells bitmap() that there is still something to decode.
  image->encoded_ = std::move(data);
  return image;
}

const std::vector<std::uint8_t>& Image::bitmap() const {
  // Readers on several threads may arrive together: one decodes while the others wait, and later
  // calls go straight to the pixels.
  std::call_once(decoded_, [this] {
    if (encoded_.empty()) return;
    std::string error;
    auto decoded = decodePNG(encoded_, scale_, &error);
    // The header's size has already been given out and is used to index the pixels, so a bitmap of
    // another size must not be taken over.
    if (decoded && decoded->width_ == width_ && decoded->height_ == height_) {
      rgba_ = std::move(decoded->rgba_);
    } else {
      Log::warning(kLog, "unreadable picture " + source_ + ": " + (error.empty() ? "not the size its header gave" : error));
      // A failed decode leaves clear pixels of the promised size, so indexing stays within the
      // buffer.
      rgba_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
    }
    // Swapping with an empty Bytes releases the memory, which clear() need not do.
    Bytes().swap(encoded_);
  });
  return rgba_;
}

// Pictures still held elsewhere live on; the next lookup by name loads a fresh one.
void Image::clearCache() {
  std::lock_guard lock(gCacheMutex);
  gCache.clear();
}

// ---- animated -------------------------------------------------------------------

std::shared_ptr<Image> Image::animatedImageWithImages_duration(const std::vector<std::shared_ptr<Image>>& images,
                                                               double duration) {
  std::vector<std::shared_ptr<Image>> frames;
  for (auto& i : images)
    if (i) frames.push_back(i);
  // Null entries were dropped above, so this also covers a list of nothing but nulls.
  if (frames.empty()) return nullptr;
  const Image& first = *frames.front();
  // The result carries the first frame's pixels, size and scale itself, so code that ignores
  // animation still has a picture to draw.
  auto out = first.copyWithPixels(first.width_, first.height_, first.bitmap(), first.scale_);
  out->frames_ = std::move(frames);
  out->duration_ = duration;
  return out;
}

// Plays the file onto a canvas of the full screen size and copies the canvas after each image, so
// every returned frame is complete even when the file stores only the part that changed.
std::vector<Image::Frame> Image::gifFramesWithData(const Bytes& data, std::string* error) {
  if (!isGIF(data)) {
    setError(error, "not a GIF");
    return {};
  }
  GifReader reader{&data};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, gifRead, &code);
  if (!gif) {
    setError(error, std::string("GIF: ") + GifErrorString(code));
    return {};
  }
  std::vector<Frame> frames;
  const bool slurped = DGifSlurp(gif) == GIF_OK;
  const int W = gif->SWidth, H = gif->SHeight;
  // A failed read is still useful if some images arrived. The screen size is checked before the
  // canvas is allocated.
  if ((!slurped && gif->ImageCount == 0) || W <= 0 || H <= 0 || static_cast<long long>(W) * H > kMaxPixels) {
    // gif->Error has to be read before the file is closed, which frees gif.
    setError(error, std::string("GIF: ") + (slurped ? "bad screen size" : GifErrorString(gif->Error)));
    DGifCloseFile(gif, &code);
    return {};
  }
  std::vector<std::uint8_t> canvas(static_cast<std::size_t>(W) * H * 4, 0);
  // A truncated file keeps the frames that arrived whole.
  int usable = slurped ? gif->ImageCount : gif->ImageCount - 1;
  for (int i = 0; i < usable; ++i) {
    const SavedImage& img = gif->SavedImages[i];
    const GifImageDesc& d = img.ImageDesc;
    // A frame's own colour table wins over the one for the whole file.
    const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
    GraphicsControlBlock gcb{};
    // These values stand when the frame has no graphics control extension. NO_TRANSPARENT_COLOR is
    // negative, so it equals no colour index.
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    gcb.DelayTime = 0;
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    DGifSavedExtensionToGCB(gif, i, &gcb);
    std::vector<std::uint8_t> saved;
    // Copied before this frame is drawn, as this is what the canvas has to return to afterwards.
    if (gcb.DisposalMode == DISPOSE_PREVIOUS) saved = canvas;
    if (map && img.RasterBits && d.Width > 0 && d.Height > 0) {
      for (int y = 0; y < d.Height; ++y) {
        int cy = d.Top + y;
        // A frame may reach beyond the screen; rows and columns outside it are skipped.
        if (cy < 0 || cy >= H) continue;
        for (int x = 0; x < d.Width; ++x) {
          int cx = d.Left + x;
          if (cx < 0 || cx >= W) continue;
          int index = img.RasterBits[static_cast<std::size_t>(y) * d.Width + x];
          // Skipped pixels keep what earlier frames left on the canvas. An index beyond the colour
          // table is treated the same way.
          if (index == gcb.TransparentColor || index >= map->ColorCount) continue;
          const GifColorType& c = map->Colors[index];
          std::uint8_t* p = &canvas[(static_cast<std::size_t>(cy) * W + cx) * 4];
          p[0] = c.Red, p[1] = c.Green, p[2] = c.Blue, p[3] = 255;
        }
      }
    }
    // Delays come in hundredths of a second: 1 gives 0.01 and is raised to 0.1, while 2 gives 0.02
    // and stays.
    double delay = gcb.DelayTime / 100.0;
    if (delay < 0.011) delay = 0.1;  // as the phone's decoder treats "as fast as possible"
    frames.push_back({make(W, H, canvas), delay});
    // Disposal comes after the copy above, so it affects only what the next frame is drawn on. The
    // frame's area is made transparent rather than painted in the file's background colour.
    if (gcb.DisposalMode == DISPOSE_BACKGROUND) {
      for (int y = std::max(0, d.Top); y < std::min(H, d.Top + d.Height); ++y)
        for (int x = std::max(0, d.Left); x < std::min(W, d.Left + d.Width); ++x)
          std::memset(&canvas[(static_cast<std::size_t>(y) * W + x) * 4], 0, 4);
    } else if (gcb.DisposalMode == DISPOSE_PREVIOUS) {
      canvas = std::move(saved);
    }
  }
  DGifCloseFile(gif, &code);
  if (frames.empty()) setError(error, "GIF: no frames");
  return frames;
}

namespace {

// A palette for one frame: exact colours when at most 255 are used, else a
// 6x7x6 colour cube; index 0 is the clear colour.
struct Palette {
  std::vector<GifColorType> colors;
  // Colour as 0xRRGGBB to its index in colors, used while cube is false.
  std::map<std::uint32_t, int> exact;
  bool cube = false;
  int indexOf(const Image::RGBA& p) const {
    // GIF has no partial alpha, so anything under half becomes the clear colour.
    if (p.a < 128) return 0;
    // at() throws for an unknown colour, so pixels have to come from the image and area the
    // palette was built from.
    if (!cube) return exact.at((p.r << 16) | (p.g << 8) | p.b);
    // Rounds each component to the nearest step of the cube. For 200, 128, 0 the steps are 4, 3, 0
    // and the index is 1 + (4 * 7 + 3) * 6 + 0 = 187, which holds 204, 127, 0.
    int r = (p.r * 5 + 127) / 255, g = (p.g * 6 + 127) / 255, b = (p.b * 5 + 127) / 255;
    return 1 + (r * 7 + g) * 6 + b;
  }
};

Palette paletteFor(const Image& image, int w, int h) {
  Palette pal;
  pal.colors.push_back({0, 0, 0});
  for (int y = 0; y < h && !pal.cube; ++y)
    for (int x = 0; x < w; ++x) {
      auto p = image.pixelAt(x, y);
      if (p.a < 128) continue;
      std::uint32_t key = (p.r << 16) | (p.g << 8) | p.b;
      if (pal.exact.count(key)) continue;
      // The clear colour and 255 others fill the table; one more distinct colour switches the
      // whole frame to the cube.
      if (pal.colors.size() == 256) {
        pal.cube = true;
        break;
      }
      pal.exact[key] = static_cast<int>(pal.colors.size());
      pal.colors.push_back({p.r, p.g, p.b});
    }
  if (pal.cube) {
    // Starts again with just the clear colour. The loops have to nest red, green, blue to match
    // the sum in indexOf; the cube takes indexes 1 to 252.
    pal.colors.assign(1, {0, 0, 0});
    for (int r = 0; r < 6; ++r)
      for (int g = 0; g < 7; ++g)
        for (int b = 0; b < 6; ++b)
          pal.colors.push_back({static_cast<GifByteType>(r * 255 / 5), static_cast<GifByteType>(g * 255 / 6),
                                static_cast<GifByteType>(b * 255 / 5)});
  }
  // Padded because gifDataWithFrames hands over 256 entries whatever the number used.
  pal.colors.resize(256, {0, 0, 0});
  return pal;
}

}  // namespace

// Writes every frame at the size of the first, each with its own palette. A larger frame is
// cropped, and a smaller one is filled out with what pixelAt gives outside its bounds. Returns
// nothing if any step fails.
Bytes Image::gifDataWithFrames(const std::vector<Frame>& frames, int loopCount) {
  if (frames.empty() || !frames.front().image) return {};
  const int W = frames.front().image->width_, H = frames.front().image->height_;
  // GIF stores its sizes in 16 bits.
  if (W <= 0 || H <= 0 || W > 65535 || H > 65535) return {};
  Bytes out;
  int code = 0;
  GifFileType* gif = EGifOpen(&out, gifWrite, &code);
  if (!gif) return {};
  EGifSetGifVersion(gif, true);  // the loop and delay extensions are GIF89a
  bool ok = EGifPutScreenDesc(gif, W, H, 8, 0, nullptr) == GIF_OK;
  if (ok) {
    unsigned char netscape[] = "NETSCAPE2.0";
    // The count is stored low byte first: 300 becomes 44, 1.
    unsigned char loop[3] = {1, static_cast<unsigned char>(loopCount & 0xff), static_cast<unsigned char>((loopCount >> 8) & 0xff)};
    ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, netscape) == GIF_OK && EGifPutExtensionBlock(gif, 3, loop) == GIF_OK &&
         EGifPutExtensionTrailer(gif) == GIF_OK;
  }
  for (const auto& frame : frames) {
    // A frame without a picture ends the animation there; the frames before it are still returned.
    if (!ok || !frame.image) break;
    const Image& image = *frame.image;
    Palette pal = paletteFor(image, W, H);
    GraphicsControlBlock gcb{};
    // Each frame is a full picture, so the last one has to be cleared away, or it would show
    // through the transparent pixels of the next.
    gcb.DisposalMode = DISPOSE_BACKGROUND;
    gcb.UserInputFlag = false;
    gcb.DelayTime = static_cast<int>(std::lround(std::max(0.0, frame.delay) * 100));
    // Index 0 is the entry that Palette keeps for clear pixels.
    gcb.TransparentColor = 0;
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    ColorMapObject* map = GifMakeMapObject(256, pal.colors.data());
    ok = map && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK &&
         EGifPutImageDesc(gif, 0, 0, W, H, false, map) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(W));
    for (int y = 0; ok && y < H; ++y) {
      for (int x = 0; x < W; ++x) line[x] = static_cast<GifPixelType>(pal.indexOf(image.pixelAt(x, y)));
      ok = EGifPutLine(gif, line.data(), W) == GIF_OK;
    }
    // giflib keeps its own copy of the map, so this one is freed for each frame, whether or not
    // writing it worked.
    if (map) GifFreeMapObject(map);
  }
  // Closed even after a failure, to free gif. It also writes the end of the file, so out is
  // complete only now.
  if (EGifCloseFile(gif, &code) != GIF_OK) ok = false;
  return ok ? out : Bytes{};
}

// ---- encoding -------------------------------------------------------------------

Bytes Image::pngData() const {
  if (width_ == 0 || height_ == 0) return {};
  png_image img;
  std::memset(&img, 0, sizeof img);
  img.version = PNG_IMAGE_VERSION;
  img.width = static_cast<png_uint_32>(width_);
  img.height = static_cast<png_uint_32>(height_);
  img.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  // With a null buffer this only reports the size needed; the second call does the writing.
  if (!png_image_write_to_memory(&img, nullptr, &size, 0, bitmap().data(), 0, nullptr)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&img, out.data(), &size, 0, bitmap().data(), 0, nullptr)) return {};
  out.resize(size);
  return out;
}

Bytes Image::jpegData(double quality) const {
  if (width_ == 0 || height_ == 0) return {};
  jpeg_compress_struct cinfo;
  JpegError err;
  cinfo.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = jpegErrorExit;
  err.mgr.emit_message = jpegSilence;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  auto row = std::make_unique<std::vector<std::uint8_t>>(static_cast<std::size_t>(width_) * 3);
  // Errors in the libjpeg calls below come back here through jpegErrorExit, and the answer is then
  // empty.
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return {};
  }
  jpeg_create_compress(&cinfo);
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(width_);
  cinfo.image_height = static_cast<JDIMENSION>(height_);
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // 0.8 becomes 80; a quality of 0 is raised to 1 below.
  int q = static_cast<int>(std::lround(std::clamp(quality, 0.0, 1.0) * 100));
  jpeg_set_quality(&cinfo, std::max(1, q), TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    const std::uint8_t* in = bitmap().data() + static_cast<std::size_t>(cinfo.next_scanline) * width_ * 4;
    // No alpha in JPEG: clear parts come out black, as the phone's do.
    for (int x = 0; x < width_; ++x) {
      unsigned a = in[x * 4 + 3];
      // Blends onto black with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
      for (int c = 0; c < 3; ++c) (*row)[x * 3 + c] = static_cast<std::uint8_t>((in[x * 4 + c] * a + 127) / 255);
    }
    JSAMPROW rows[1] = {row->data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // libjpeg allocated the buffer and its size is final only after jpeg_finish_compress, so it is
  // copied here and then freed by hand.
  Bytes out(buffer, buffer + size);
  std::free(buffer);
  return out;
}

// ---- pixels ---------------------------------------------------------------------

Image::RGBA Image::pixelAt(int x, int y) const {
  // Points outside give a default RGBA rather than an error, which the GIF writer uses for frames
  // of unequal size.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const std::uint8_t* p = &bitmap()[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

Color Image::colorAt(int x, int y) const {
  RGBA p = pixelAt(x, y);
  return Color::rgb255(p.r, p.g, p.b, p.a / 255.0);
}

// Starts at the first alpha byte and steps by pixel. An opaque picture is scanned to the end, and
// a deferred one is decoded first.
bool Image::hasAlpha() const {
  const auto& px = bitmap();
  for (std::size_t i = 3; i < px.size(); i += 4)
    if (px[i] != 255) return true;
  return false;
}

// ---- stretching -----------------------------------------------------------------

std::shared_ptr<Image> Image::resizableImageWithCapInsets(const EdgeInsets& insets, ResizingMode mode) const {
  // The caps go on a copy, so a picture shared through the cache is not changed for its other
  // users.
  auto out = copyWithPixels(width_, height_, bitmap(), scale_);
  out->capInsets_ = insets;
  out->resizingMode_ = mode;
  return out;
}

std::shared_ptr<Image> Image::stretchableImageWithLeftCapWidth_topCapHeight(int left, int top) const {
  Size s = size();
  EdgeInsets insets;
  // The far cap takes all but one point of the rest: width 21 with left 10 gives right 10 and a
  // middle of 1 that stretches. A cap of 0 leaves that axis without caps.
  if (left > 0) insets.left = left, insets.right = std::max(0.0, s.width - left - 1);
  if (top > 0) insets.top = top, insets.bottom = std::max(0.0, s.height - top - 1);
  return resizableImageWithCapInsets(insets, ResizingMode::Stretch);
}

// ---- Cairo ----------------------------------------------------------------------

_cairo_surface* Image::newCairoSurface() const {
  // At least 1 by 1, so an empty picture gives one clear pixel.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width_), std::max(1, height_));
  cairo_surface_flush(s);
  unsigned char* dst = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < height_; ++y) {
    // Rows are found by Cairo's stride, which may be wider than the pixels need.
    auto* row = reinterpret_cast<std::uint32_t*>(dst + static_cast<std::size_t>(y) * stride);
    const std::uint8_t* in = bitmap().data() + static_cast<std::size_t>(y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      std::uint32_t a = in[x * 4 + 3];
      std::uint32_t r = (in[x * 4] * a + 127) / 255, g = (in[x * 4 + 1] * a + 127) / 255, b = (in[x * 4 + 2] * a + 127) / 255;
      row[x] = (a << 24) | (r << 16) | (g << 8) | b;
    }
  }
  // Tells Cairo that the pixels were changed without its knowledge, so it drops anything it had
  // cached.
  cairo_surface_mark_dirty(s);
  return s;
}

// The way back from Cairo: divides the alpha out again. It expects an image surface with 32-bit
// pixels, and the surface stays the caller's.
std::shared_ptr<Image> Image::fromCairoSurface(_cairo_surface* s, double scale) {
  // Finishes pending drawing before the memory is read.
  cairo_surface_flush(s);
  const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  const int stride = cairo_image_surface_get_stride(s);
  const unsigned char* src = cairo_image_surface_get_data(s);
  // In RGB24 the top byte is unused, so it must not be read as alpha.
  const bool opaque = cairo_image_surface_get_format(s) == CAIRO_FORMAT_RGB24;
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      std::uint32_t v = row[x];
      std::uint32_t a = opaque ? 255 : v >> 24, r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
      std::uint8_t* o = &px[(static_cast<std::size_t>(y) * w + x) * 4];
      // A fully clear pixel has no colour to recover, and dividing by its alpha would be a
      // division by zero.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
      } else {
        // Rounding in both directions loses a little: 200 at alpha 128 is stored as 100 and comes
        // back as 199. The cap at 255 covers a colour larger than its alpha.
        o[0] = static_cast<std::uint8_t>(std::min(255u, (r * 255 + a / 2) / a));
        o[1] = static_cast<std::uint8_t>(std::min(255u, (g * 255 + a / 2) / a));
        o[2] = static_cast<std::uint8_t>(std::min(255u, (b * 255 + a / 2) / a));
        o[3] = static_cast<std::uint8_t>(a);
      }
    }
  }
  return make(w, h, std::move(px), scale);
}

// ---- new images -------------------------------------------------------------------

std::shared_ptr<Image> Image::resizedToSize(Size size) const {
  int w = static_cast<int>(std::lround(size.width)), h = static_cast<int>(std::lround(size.height));
  // The size is in pixels. An empty or oversized result is refused before any surface is made.
  if (w <= 0 || h <= 0 || static_cast<long long>(w) * h > kMaxPixels) return nullptr;
  cairo_surface_t* src = newCairoSurface();
  cairo_surface_t* dst = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(dst);
  // An empty source would divide by zero in the scale; the result then stays clear.
  if (width_ > 0 && height_ > 0) {
    // Comes before the source is set, because Cairo fixes a source to the coordinates in force at
    // that moment.
    cairo_scale(cr, double(w) / width_, double(h) / height_);
    cairo_set_source_surface(cr, src, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    // Repeats the edge pixels outwards, so that filtering at the border does not mix in clear
    // ones.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
  }
  cairo_destroy(cr);
  auto out = fromCairoSurface(dst, 1);
  out->source_ = source_;
  cairo_surface_destroy(dst);
  cairo_surface_destroy(src);
  return out;
}

std::shared_ptr<Image> Image::croppedToRect(const Rect& r) const {
  // Works in pixels: the origin is rounded down, the size to the nearest, and the result is cut to
  // the picture. x 1.6 with width 3.4 gives columns 1 to 3.
  Rect cut = Rect(std::floor(r.minX()), std::floor(r.minY()), std::round(r.width()), std::round(r.height()))
                 .intersection(Rect(0, 0, width_, height_));
  // Nothing is left when the rect lies outside the picture or rounds to no size.
  if (cut.isEmpty()) return nullptr;
  int x0 = static_cast<int>(cut.x()), y0 = static_cast<int>(cut.y());
  int w = static_cast<int>(cut.width()), h = static_cast<int>(cut.height());
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    std::memcpy(&px[static_cast<std::size_t>(y) * w * 4], &bitmap()[(static_cast<std::size_t>(y0 + y) * width_ + x0) * 4],
                static_cast<std::size_t>(w) * 4);
  return copyWithPixels(w, h, std::move(px), scale_);
}

std::shared_ptr<Image> Image::greyCopy() const {
  std::vector<std::uint8_t> px = bitmap();
  for (std::size_t i = 0; i + 3 < px.size(); i += 4) {
    // The weights add up to 1, so white stays 255; pure red becomes 76. Alpha is left as it was.
    auto l = static_cast<std::uint8_t>(std::lround(0.299 * px[i] + 0.587 * px[i + 1] + 0.114 * px[i + 2]));
    px[i] = px[i + 1] = px[i + 2] = l;
  }
  return copyWithPixels(width_, height_, std::move(px), scale_);
}

// The pixels stay the same and only their size in points changes. Caps and animation are carried
// over by hand, as copyWithPixels leaves them out; the frames are shared and keep their own scale.
std::shared_ptr<Image> Image::withScale(double scale) const {
  auto out = copyWithPixels(width_, height_, bitmap(), scale);
  out->capInsets_ = capInsets_;
  out->resizingMode_ = resizingMode_;
  out->frames_ = frames_;
  out->duration_ = duration_;
  return out;
}

}  // namespace kit
