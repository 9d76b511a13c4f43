#pragma once
// The function centre, "应用市场": every function the server offers
// ("getApplicationList"), those not on the home grid yet first, the added
// ones after them marked "已安装"; the employee ticks functions and "确定"
// appends them to the function cache in ticking order and posts
// "ReadLocalDatas" so the home grid redraws. Items stand two to a row, one
// section per row. A tap on a cell turns it to its description.
//
// Made with initWithNibName_bundle (or the class registry) and presented in
// a navigation controller; it dismisses itself. Requests and cells hold it
// weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/KTLOFunctionData.h"
#include "home/TaskCell.h"
#include "ui/CollectionView.h"
#include "ui/ViewController.h"

namespace kit {
class BarButtonItem;
class ImageView;
class Label;
}  // namespace kit

class FunctionCenterPage : public kit::ViewController,
                           public kit::CollectionViewDataSource,
                           public kit::CollectionViewDelegate,
                           public taskCellDelegate {
 public:
  static constexpr const char* kTitle = "应用市场";

  static void registerClass();
  static std::shared_ptr<FunctionCenterPage> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                    const std::optional<std::string>& bundle);
  std::string className() const override { return "FunctionCenterPage"; }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  // The position of a list index, and back.
  static long orderIndexWithIndexPath(kit::IndexPath indexPath) { return indexPath.section * 2 + indexPath.row; }
  static int tagForIndexPath(kit::IndexPath indexPath) {
    return static_cast<int>(indexPath.row * 11 + indexPath.section * 10000);
  }
  static kit::IndexPath indexPathForTag(int tag) {
    return kit::IndexPath::indexPathForItem_inSection((tag % 10000) / 11, tag / 10000);
  }

  void getFunctionList();
  void canclePage();
  void makeSure();
  void checkBtnOfTaskCellClick(int tag) override;

  long numberOfSectionsInCollectionView(kit::CollectionView& collectionView) override;
  long collectionView_numberOfItemsInSection(kit::CollectionView& collectionView, long section) override;
  std::shared_ptr<kit::CollectionViewCell> collectionView_cellForItemAtIndexPath(kit::CollectionView& collectionView,
                                                                               kit::IndexPath indexPath) override;
  void collectionView_didSelectItemAtIndexPath(kit::CollectionView& collectionView, kit::IndexPath indexPath) override;
  void scrollViewDidScroll(kit::ScrollView& scrollView) override;

  const std::vector<KTLOFunctionData>& dataArry() const { return dataArry_; }
  const std::vector<KTLOFunctionData>& installedArry() const { return installedArry_; }
  const std::vector<long>& selectedArry() const { return selectedArry_; }
  const std::vector<long>& checkedArry() const { return checkedArry_; }
  const std::shared_ptr<kit::CollectionView>& collectionView() const { return collectionView_; }
  const std::shared_ptr<kit::BarButtonItem>& sureItem() const { return sureItem_; }
  const std::shared_ptr<kit::ImageView>& logo() const { return logo_; }
  const std::shared_ptr<kit::Label>& slogan() const { return slogan_; }

 private:
  void handleReply(const kit::Value& reply);
  void errorToast(const std::string& text, const std::shared_ptr<kit::View>& place);
  bool isInstalled(const kit::Value& appID) const;

  std::optional<std::string> nibName_;
  std::vector<KTLOFunctionData> dataArry_;
  std::vector<KTLOFunctionData> installedArry_;
  std::vector<std::string> installedAPPIDSArry_;
  std::vector<long> selectedArry_;
  std::vector<long> checkedArry_;
  std::shared_ptr<kit::CollectionView> collectionView_;
  std::shared_ptr<kit::ImageView> logo_;
  std::shared_ptr<kit::Label> slogan_;
  std::shared_ptr<kit::BarButtonItem> sureItem_;
  bool decorationsShown_ = false;
};
