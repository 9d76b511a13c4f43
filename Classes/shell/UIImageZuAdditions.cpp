#include "shell/UIImageZuAdditions.h"

#include <filesystem>

#include "foundation/Bundle.h"
#include "foundation/Log.h"
#include "foundation/TextForms.h"
#include "ui/Image.h"
#include "ui/Painter.h"
#include "ui/View.h"

std::shared_ptr<kit::Image> UIImageZuAdditions::imageWithView(kit::View& view) { return kit::Painter::render(view, 1); }

std::shared_ptr<kit::Image> UIImageZuAdditions::scaleToSize(const std::shared_ptr<kit::Image>& image, kit::Size size) {
  if (!image) return nullptr;
  return image->resizedToSize(size);
}

std::shared_ptr<kit::Image> UIImageZuAdditions::scaleInSize(const std::shared_ptr<kit::Image>& image, kit::Size size) {
  if (!image || size.height <= 0) return nullptr;
  const kit::Size own = image->size();
  if (own.width <= 0 || own.height <= 0) return nullptr;
  kit::Size fitted = size;
  if (size.width / size.height > own.width / own.height) {
    fitted.width = size.height * own.width / own.height;
  } else {
    fitted.height = size.width * own.height / own.width;
  }
  return image->resizedToSize(fitted);
}

std::shared_ptr<kit::Image> UIImageZuAdditions::imageFromMainBundleFile(const std::string& fileName) {
  // The name is the app's own constant; still, it may not leave the resources.
  const std::filesystem::path name(fileName);
  bool inside = !fileName.empty() && name.is_relative();
  for (const auto& part : name) inside = inside && part != "..";
  if (!inside) {
    kit::Log::warning("UIImageZuAdditions", "refused a picture file name outside the resources");
    return nullptr;
  }
  const std::string path = kit::format("%@/%@", {kit::Bundle::mainBundle().resourcePath().string(), fileName});
  auto image = kit::Image::imageWithContentsOfFile(path);
  if (!image) kit::Log::warning(kit::kLogMissingResource, "picture file " + fileName);
  return image;
}

std::shared_ptr<kit::Image> UIImageZuAdditions::clip(const std::shared_ptr<kit::Image>& image,
                                                     const kit::Rect& pixelRect) {
  if (!image) return nullptr;
  return image->croppedToRect(pixelRect);
}

std::shared_ptr<kit::Image> UIImageZuAdditions::stretch(const std::shared_ptr<kit::Image>& image) {
  if (!image) return nullptr;
  const kit::Size size = image->size();
  return image->stretchableImageWithLeftCapWidth_topCapHeight(static_cast<int>(size.width * 0.5),
                                                              static_cast<int>(size.height * 0.5));
}
