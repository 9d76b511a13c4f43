#pragma once
// Pasteboards: the general one (copy and paste of a text or a picture) and
// named ones that applications share data through by type. Contents live
// for the process, as the system keeps them across apps; main thread only.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Bytes.h"

namespace kit {

class Image;

class Pasteboard {
 public:
  static Pasteboard& generalPasteboard();
  // The named pasteboard; null when it does not exist and create is false.
  static Pasteboard* pasteboardWithName_create(const std::string& name, bool create);
  static void removePasteboardWithName(const std::string& name);

  const std::string& name() const { return name_; }

  // Setting a text or a picture replaces everything on the pasteboard.
  std::optional<std::string> string() const;
  void setString(std::optional<std::string> text);
  std::shared_ptr<Image> image() const { return image_; }
  void setImage(std::shared_ptr<Image> image);

  // Data by type ("public.utf8-plain-text", an app's own type).
  std::optional<Bytes> dataForPasteboardType(const std::string& type) const;
  void setData_forPasteboardType(Bytes data, const std::string& type);
  // Bumped by every change.
  long changeCount() const { return changeCount_; }

  explicit Pasteboard(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
  std::map<std::string, Bytes> items_;
  std::shared_ptr<Image> image_;
  long changeCount_ = 0;
};

inline constexpr const char* kPasteboardTypeText = "public.utf8-plain-text";
inline constexpr const char* kPasteboardNameGeneral = "com.apple.UIKit.pboard.general";

}  // namespace kit
