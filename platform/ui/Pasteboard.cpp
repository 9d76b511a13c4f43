/*
 * Keeps named pasteboards in one process-wide map and the general one apart from it. A text goes
 * in as bytes under the plain-text type, the same slot typed data uses, so string() also reads
 * what setData stored under that type. The picture has a slot of its own, which setData leaves
 * alone.
 */
#include "ui/Pasteboard.h"

#include "ui/Image.h"

namespace kit {

namespace {
std::map<std::string, std::unique_ptr<Pasteboard>>& named() {
  static auto* boards = new std::map<std::string, std::unique_ptr<Pasteboard>>;
  return *boards;
}
}  // namespace

Pasteboard& Pasteboard::generalPasteboard() {
  static Pasteboard* general = new Pasteboard(kPasteboardNameGeneral);
  return *general;
}

Pasteboard* Pasteboard::pasteboardWithName_create(const std::string& name, bool create) {
  if (name == kPasteboardNameGeneral) return &generalPasteboard();
  auto& boards = named();
  if (auto it = boards.find(name); it != boards.end()) return it->second.get();
  if (!create) return nullptr;
  return (boards[name] = std::make_unique<Pasteboard>(name)).get();
}

// The map owns its pasteboards, so pointers handed out for this name dangle afterwards; the
// general one is not in the map and stays.
void Pasteboard::removePasteboardWithName(const std::string& name) { named().erase(name); }

std::optional<std::string> Pasteboard::string() const {
  auto data = dataForPasteboardType(kPasteboardTypeText);
  if (!data) return std::nullopt;
  return textOf(*data);
}

void Pasteboard::setString(std::optional<std::string> text) {
  items_.clear();
  image_.reset();
  if (text) items_[kPasteboardTypeText] = bytesOf(*text);
  ++changeCount_;
}

void Pasteboard::setImage(std::shared_ptr<Image> image) {
  items_.clear();
  image_ = std::move(image);
  ++changeCount_;
}

std::optional<Bytes> Pasteboard::dataForPasteboardType(const std::string& type) const {
  auto it = items_.find(type);
  if (it == items_.end()) return std::nullopt;
  return it->second;
}

void Pasteboard::setData_forPasteboardType(Bytes data, const std::string& type) {
  items_[type] = std::move(data);
  ++changeCount_;
}

}  // namespace kit
