#pragma once
// "更换皮肤": the four built-in skins, one per section, the skin in force
// marked. A choice is stored (the skin file's "imagePath1", user defaults
// "skinType1" and "sexIndex") so it outlives a restart, and is applied at
// once: the tab bar's tint, the bar of every tab and the look of new bars.
// Other screens read the skin as they appear. Made by class name from the
// settings list; sends nothing. Main thread only.
#include <array>
#include <memory>
#include <string>

#include "profile/SkinCell.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class ChangeSkinViewController : public kit::ViewController,
                                 public kit::TableViewDataSource,
                                 public kit::TableViewDelegate {
 public:
  struct Skin {
    const char* caption;
    const char* preview;
  };
  // By index, in the order of PublicMethods::kSkinNames.
  static constexpr std::array<Skin, 4> kSkins = {{{"时尚经典", "defaultSkin.png"},
                                                  {"璀璨星空", "lanSeZhongXiaYe.png"},
                                                  {"天空之城", "tianKongZhiCheng.png"},
                                                  {"粉色回忆", "liuGuangYiCai.png"}}};

  static void registerClass();
  ChangeSkinViewController();
  std::string className() const override { return "ChangeSkinViewController"; }

  void viewDidLoad() override;

  long numberOfSectionsInTableView(kit::TableView&) override { return static_cast<long>(kSkins.size()); }
  long tableView_numberOfRowsInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return SkinCell::kRowHeight; }
  double tableView_heightForHeaderInSection(kit::TableView&, long section) override { return section == 0 ? 15 : 4; }
  double tableView_heightForFooterInSection(kit::TableView&, long) override { return 1; }
  std::shared_ptr<kit::View> tableView_viewForHeaderInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::View> tableView_viewForFooterInSection(kit::TableView& tableView, long section) override;
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  long selectFlag() const { return selectFlag_; }
  const std::shared_ptr<kit::TableView>& skinTab() const { return skinTab_; }
  const std::shared_ptr<SkinCell>& selectedCell() const { return selectedCell_; }

 private:
  // The tint, the bars and the list in the chosen skin.
  void applySkin();

  long selectFlag_ = 0;
  std::shared_ptr<kit::TableView> skinTab_;
  std::shared_ptr<SkinCell> selectedCell_;
};
