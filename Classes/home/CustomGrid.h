#pragma once
// One button of the home page's function grid: the item's icon, name,
// optional corner mark and badge number, and, for every item but "更多",
// a hidden delete mark and a long press. Taps, the delete mark and the long
// press's phases go to the delegate (the home page), which decides.
//
// The grid reads only the fields a reply entry and a cached item share, so
// both are carried as a GridItem. The delegate is weak. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "home/KLOHomePageFunctionData.h"
#include "core/KTLOFunctionData.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Label.h"

namespace kit {
class GestureRecognizer;
class Image;
}  // namespace kit

struct GridItem {
  static constexpr const char* kMoreName = "更多";

  kit::Value appID, appName, appType, appAddress, appDUrl, photoKey, isAppDetail, cormarkUrl;

  static GridItem fromReplyEntry(const KLOHomePageFunctionData& data);
  static GridItem fromCachedItem(const KTLOFunctionData& data);
  std::string name() const { return appName.isString() ? appName.asString() : std::string(); }
  bool isMore() const { return appName.isString() && appName.asString() == kMoreName; }
};

class CustomGrid;

class CustomGridDelegate {
 public:
  virtual ~CustomGridDelegate() = default;
  virtual void gridItemDidClicked(CustomGrid& grid) = 0;
  virtual void gridItemDidDeleteClicked(kit::Button& deleteMark) = 0;
  virtual void pressGestureStateBegan_withGridItem(kit::GestureRecognizer& recognizer, CustomGrid& grid) = 0;
  virtual void pressGestureStateChangedWithPoint_gridItem(kit::Point point, CustomGrid& grid) = 0;
  virtual void pressGestureStateEnded(CustomGrid& grid) = 0;
};

class CustomGrid : public kit::Button {
 public:
  static constexpr int kBadgeTagOffset = 10000;

  // The screen's geometry: S the width, the slot height R (122 on a
  // 736-point-tall screen, else S/3 x 113/106).
  static double screenWidth();
  static double screenHeight();
  static double slotHeight();
  static kit::Rect slotFrame(int index);

  // The frame argument is ignored: the button stands in its slot.
  CustomGrid(const kit::Rect& frame, const std::string& title, std::shared_ptr<kit::Image> normalImage,
             std::shared_ptr<kit::Image> highlightedImage, int gridId, int index, bool isAddDelete,
             std::shared_ptr<kit::Image> deleteIcon, const kit::Value& iconUrl, const kit::Value& isDetail,
             GridItem data);

  // Index of the first button of the list other than `button` whose frame
  // holds the point; -1 for none.
  static int indexOfPoint_withButton_gridArray(kit::Point point, const CustomGrid* button,
                                               const std::vector<std::shared_ptr<CustomGrid>>& gridArray);

  bool isChecked = false;
  bool isMove = false;
  std::weak_ptr<CustomGridDelegate> delegate;
  int gridId = 0;
  int gridIndex = 0;
  std::string gridTitle;
  kit::Value appID;
  kit::Point gridCenterPoint;

  const GridItem& data() const { return data_; }
  bool isMoreItem() const { return data_.isMore(); }
  const std::shared_ptr<kit::Label>& numLabel() const { return numLabel_; }
  const std::shared_ptr<kit::ImageView>& rightUPImageV() const { return rightUPImageV_; }
  const std::shared_ptr<kit::ImageView>& iconView() const { return iconView_; }
  // Null for the more item.
  const std::shared_ptr<kit::Button>& deleteButton() const { return deleteButton_; }
  const std::shared_ptr<kit::GestureRecognizer>& longPress() const { return longPress_; }

  void gridClick();
  void deleteGrid(kit::Button& mark);
  void gridLongPress(kit::GestureRecognizer& recognizer);

 private:
  GridItem data_;
  std::shared_ptr<kit::Label> numLabel_;
  std::shared_ptr<kit::ImageView> rightUPImageV_;
  std::shared_ptr<kit::ImageView> iconView_;
  std::shared_ptr<kit::Button> deleteButton_;
  std::shared_ptr<kit::GestureRecognizer> longPress_;
};
