#include "home/ScreenTable.h"

#include "ui/NavigationBar.h"

std::shared_ptr<kit::TableView> ScreenTable::addToView(kit::View& screenView, double bottomInset) {
  auto table = std::make_shared<kit::TableView>(screenView.bounds(), kit::TableViewStyle::Plain);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  const double top = kit::NavigationBar::kHeight + 20;
  table->setContentInset({top, 0, bottomInset, 0});
  table->setContentOffset({0, -top});
  screenView.addSubview(table);
  return table;
}
