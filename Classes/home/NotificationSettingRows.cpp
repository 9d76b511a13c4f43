#include "home/NotificationSettingRows.h"

#include "core/PublicMethods.h"
#include "ui/Label.h"
#include "ui/Switch.h"
#include "ui/TableView.h"

kit::Color NotificationSettingRows::textColor() { return PublicMethods::hexStringToColor("#666666"); }

void NotificationSettingRows::hideExtraLinesAndFill(kit::TableView& table, kit::View& screenView,
                                                    const kit::Color& background) {
  PublicMethods::setExtraCellLineHidden(table);
  screenView.setBackgroundColor(background);
  table.setBackgroundColor(background);
}

std::shared_ptr<switchTableViewCell> NotificationSettingRows::switchRow(kit::TableView& table,
                                                                        const std::optional<std::string>& caption) {
  auto cell = std::dynamic_pointer_cast<switchTableViewCell>(
      table.dequeueReusableCellWithIdentifier(switchTableViewCell::kReuseIdentifier));
  if (!cell) cell = switchTableViewCell::loadFromNib();
  cell->setSelectionStyle(kit::TableViewCellSelectionStyle::None);
  cell->nameLabel()->setText(caption);
  cell->nameLabel()->setTextColor(textColor());
  return cell;
}

void NotificationSettingRows::replaceSwitchAction(kit::Switch& toggle, const void* target,
                                                  std::function<void(kit::Switch&)> action) {
  toggle.removeTarget_action_forControlEvents(nullptr, kit::ControlEventValueChanged);
  toggle.addTarget_action_forControlEvents(
      target, [action = std::move(action)](kit::Control& sender) { action(static_cast<kit::Switch&>(sender)); },
      kit::ControlEventValueChanged);
}

std::shared_ptr<DaKaTimeSetTableViewCell> NotificationSettingRows::choiceRow(kit::TableView& table) {
  auto cell = std::dynamic_pointer_cast<DaKaTimeSetTableViewCell>(
      table.dequeueReusableCellWithIdentifier(DaKaTimeSetTableViewCell::kReuseIdentifier));
  if (!cell) cell = DaKaTimeSetTableViewCell::loadFromNib();
  cell->setAccessoryType(kit::TableViewCellAccessoryType::DisclosureIndicator);
  cell->nameLabel()->setTextColor(textColor());
  cell->detailLabel()->setTextColor(textColor());
  return cell;
}

std::optional<std::string> NotificationSettingRows::choiceCodeOf(kit::ActionSheet& sheet, long buttonIndex) {
  if (buttonIndex == sheet.cancelButtonIndex()) return std::nullopt;
  if (buttonIndex == 0) return "01";
  if (buttonIndex == 1) return "02";
  return std::nullopt;
}

std::shared_ptr<kit::ActionSheet> NotificationSettingRows::showChoiceSheet(const std::string& title,
                                                                           std::weak_ptr<kit::ActionSheetDelegate> delegate,
                                                                           const std::string& first,
                                                                           const std::string& second,
                                                                           const std::shared_ptr<kit::View>& view) {
  auto sheet = kit::ActionSheet::initWithTitle_delegate_cancelButtonTitle_destructiveButtonTitle_otherButtonTitles(
      title, std::move(delegate), std::string("取消"), std::nullopt, {first, second});
  sheet->showInView(view);
  return sheet;
}
