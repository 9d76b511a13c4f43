#pragma once
// A row of recent choices as up to three buttons side by side; a pin marks
// the one at the user's located work place. Button k has tag 10000 + k and
// reports its tap through clickBtn. Each setSelf lays out exactly the given
// entries. The work-place picker's row reads "name" and "code"; the room
// search's row reads "nameKey" and "dicKey"."wcode".
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "ui/TableViewCell.h"

namespace kit {
class Button;
}

class HistoryRecordTableViewCell : public kit::TableViewCell {
 public:
  static constexpr int kFirstTag = 10000;
  using ClickBlock = std::function<void(kit::Button& button)>;

  explicit HistoryRecordTableViewCell(const std::string& reuseIdentifier);
  static std::shared_ptr<HistoryRecordTableViewCell> initWithStyle_reuseIdentifier(kit::TableViewCellStyle style,
                                                                                    const std::string& reuseIdentifier);

  void setSelf(const kit::Value& records);
  void clickAction(kit::Button& button);
  const ClickBlock& clickBtn() const { return clickBtn_; }
  void setClickBtn(ClickBlock block) { clickBtn_ = std::move(block); }

 protected:
  // The button's title and whether the pin shows, for one record.
  virtual std::string titleOf(const kit::Value& record) const;
  virtual bool isLocated(const kit::Value& record) const;

 private:
  ClickBlock clickBtn_;
};
