#pragma once
// The booker popup over the whole window: a veil of black at 60 %, a white
// box with the booker's round picture and name ("pingPingName") and four
// rows: the meeting's topic, participants, start and end. A tap anywhere
// closes it, except on the picture, which offers to call the booker
// ("telprompt://" with "phoneNum", only when it is exactly 11 digits).
//
// The caller adds it to the key window; the opening screen is held weakly.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "ui/TableView.h"
#include "ui/View.h"

namespace kit {
class ImageView;
class ViewController;
}  // namespace kit

class KTLOMeetingRoomUserInfoView : public kit::View,
                                    public kit::TableViewDataSource,
                                    public kit::TableViewDelegate {
 public:
  static constexpr double kBoxWidth = 260, kBoxHeight = 306, kHeaderHeight = 130, kRowHeight = 44;
  static constexpr double kPictureSide = 61;
  static constexpr const char* kPlaceholderPicture = "userIcon";

  KTLOMeetingRoomUserInfoView();
  static std::shared_ptr<KTLOMeetingRoomUserInfoView> initWithDataDictionary_parentController(
      const kit::Value& dictionary, const std::shared_ptr<kit::ViewController>& parent);

  void dismissSelf();
  void contractUSer();
  void setContentArrayWithDict(const kit::Value& dictionary);

  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  const kit::Rect& viewRect() const { return viewRect_; }
  const std::shared_ptr<kit::View>& bgView() const { return bgView_; }
  const std::shared_ptr<kit::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<kit::ImageView>& picture() const { return picture_; }
  const kit::Value& dataDict() const { return dataDict_; }
  const std::vector<std::string>& titleArray() const { return titleArray_; }
  const std::vector<std::string>& contentArray() const { return contentArray_; }
  // A number that may be called: exactly 11 characters, all digits.
  static bool isCallableNumber(const kit::Value& phone);

 private:
  void build();
  void tapped(kit::GestureRecognizer& tap);

  kit::Rect viewRect_;
  std::shared_ptr<kit::View> bgView_;
  std::shared_ptr<kit::TableView> tableView_;
  std::shared_ptr<kit::ImageView> picture_;
  std::weak_ptr<kit::ViewController> parentVC_;
  kit::Value dataDict_;
  std::vector<std::string> titleArray_;
  std::vector<std::string> contentArray_;
};
