#pragma once
// The rows the notification-setting screens share, captions and values in
// "#666666": a switch row, a choice row with its value and the disclosure
// arrow, and the two-way choice ("01" or "02") their action sheets offer;
// and how their table is prepared. Class operations only; main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "attendance/DaKaTimeSetTableViewCell.h"
#include "attendance/switchTableViewCell.h"
#include "ui/ActionSheet.h"
#include "ui/Color.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

namespace kit {
class Switch;
}  // namespace kit

class NotificationSettingRows {
 public:
  // "#666666".
  static kit::Color textColor();
  // The screen becomes the table's data source and delegate (held weakly);
  // no lines under the last row; the screen's view and the table in the
  // background colour.
  template <class Screen>
  static void prepareTable(kit::TableView& table, const std::shared_ptr<Screen>& screen, const kit::Color& background) {
    table.setDataSource(screen);
    table.setDelegate(screen);
    hideExtraLinesAndFill(table, *screen->view(), background);
  }
  // A queued switch row, else a new one: no selection style, the caption in
  // textColor.
  static std::shared_ptr<switchTableViewCell> switchRow(kit::TableView& table, const std::optional<std::string>& caption);
  // The switch's value-changed action becomes `changed` on the screen, while
  // the screen exists (the switch does not hold it).
  template <class Screen>
  static void setSwitchAction(kit::Switch& toggle, const std::shared_ptr<Screen>& screen,
                              void (Screen::*changed)(kit::Switch& sender)) {
    std::weak_ptr<Screen> weak = screen;
    replaceSwitchAction(toggle, screen.get(), [weak, changed](kit::Switch& sender) {
      if (auto self = weak.lock()) (self.get()->*changed)(sender);
    });
  }
  // A queued choice row, else a new one: the disclosure arrow, caption and
  // value in textColor.
  static std::shared_ptr<DaKaTimeSetTableViewCell> choiceRow(kit::TableView& table);
  // The code a two-way sheet's button stands for: "01" for the first, "02"
  // for the second, none for cancel and anything else.
  static std::optional<std::string> choiceCodeOf(kit::ActionSheet& sheet, long buttonIndex);
  // A sheet with the title, the two choices and "取消", shown in the view.
  static std::shared_ptr<kit::ActionSheet> showChoiceSheet(const std::string& title,
                                                           std::weak_ptr<kit::ActionSheetDelegate> delegate,
                                                           const std::string& first, const std::string& second,
                                                           const std::shared_ptr<kit::View>& view);

 private:
  static void hideExtraLinesAndFill(kit::TableView& table, kit::View& screenView, const kit::Color& background);
  static void replaceSwitchAction(kit::Switch& toggle, const void* target, std::function<void(kit::Switch&)> action);
};
