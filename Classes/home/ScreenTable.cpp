#include "home/ScreenTable.h"


std::shared_ptr<kit::TableView> ScreenTable::addToView(kit::View& screenView, double bottomInset) {
  auto table = std::make_shared<kit::TableView>(screenView.bounds(), kit::TableViewStyle::Plain);
  table->setAutoresizingMask(kit::AutoresizingFlexibleWidth | kit::AutoresizingFlexibleHeight);
  table->setContentInset({0, 0, bottomInset, 0});
  screenView.addSubview(table);
  return table;
}
