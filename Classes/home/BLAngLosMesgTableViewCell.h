#pragma once
// A row of the to-do and web-application message lists: title, time and
// text with a detail button and its arrow, over a thin line. Built as its
// interface file "BLAngLosMesgTableViewCell" lays it out; each list reuses
// it under its own identifier. The cell owns its subviews; the outlets are
// weak references into them. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "home/MesgEntryTableViewCell.h"

namespace kit {
class Button;
class Control;
class TableView;
class ImageView;
class Label;
}  // namespace kit

class BLAngLosMesgTableViewCell : public MesgEntryTableViewCell {
 public:
  static constexpr const char* kDetailTitle = "查看详情";

  static std::shared_ptr<BLAngLosMesgTableViewCell> loadFromNib(const std::string& reuseIdentifier);
  // A queued cell of the identifier, else a new one from the interface
  // file with selection style none, the skin's arrow and the skin's colour
  // on the detail button.
  static std::shared_ptr<BLAngLosMesgTableViewCell> dequeueOrLoad(kit::TableView& table,
                                                                  const std::string& reuseIdentifier);
  // Shows a message entry's title, time and text; the detail button gets
  // the action (in place of the one before) and the tag 1000 x (section + 1).
  void fillWithEntry(const kit::Value& entry, long section, const void* target,
                     std::function<void(kit::Control& sender)> action);
  // The entry index a detail button's tag stands for.
  static long entryIndexOfTag(int tag) { return (tag - 1000) / 1000; }
  explicit BLAngLosMesgTableViewCell(const std::string& reuseIdentifier);

  std::shared_ptr<kit::Label> mesCenterBLNameLab() const { return titleLab(); }
  std::shared_ptr<kit::Label> mesCenterBLDateLab() const { return timeLab(); }
  std::shared_ptr<kit::Label> mesCenterBLDetailLab() const { return textLab(); }
  std::shared_ptr<kit::Button> mesCenterBLDetailBtn() const { return button_.lock(); }
  std::shared_ptr<kit::ImageView> mesCenterBLDetailGoImg() const { return arrow_.lock(); }

  // Whenever the selection is set (setSelected_animated): the name
  // "#4c4c4c", the date "#c8c8c8", the text "#808080", the line 0.5 high in
  // "#cccccc".
  void layoutSubviews() override;

 private:
  std::weak_ptr<kit::Button> button_;
  std::weak_ptr<kit::ImageView> arrow_;
};
