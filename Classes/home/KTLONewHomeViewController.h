#pragma once
// The home tab: a 135-point header on the skin's background (head picture
// and name, the clock-in dial or, for an employee who does not clock in,
// the approvals waiting) over the function grid. It fetches its header and
// function list ("getIndexApplicationList"), clocks in on Wi-Fi through the
// inner server ("daKaLog", then "getDakaTime"), opens the grid's items by
// type, keeps the grid in the function cache and uploads its order
// ("uploadInstalledApp"), collapses the header into the navigation bar on
// scroll, opens the work card from the head picture and, after a login
// without a gesture, offers the gesture setup. It also copies the older
// device-only reminder settings to the server ("msgBox/initSetting").
//
// Made once per login by the shell (initWithUserType_andUserSex, or the
// class registry's "initWithUserType:andUserSex:"). Requests, notifications,
// timers and alerts hold the page weakly. Main thread only; every reply
// arrives there.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/AudioPlayer.h"
#include "foundation/NotificationCenter.h"
#include "foundation/Value.h"
#include "home/BackLogView.h"
#include "home/CustomGrid.h"
#include "home/CustomeUserImageView.h"
#include "home/DakaView.h"
#include "home/KLOHomePageDataModel.h"
#include "core/KTLOFunctionData.h"
#include "home/UserImageView.h"
#include "shell/FatherViewController.h"
#include "ui/ScrollView.h"

class CompanyIDCard;
namespace kit {
class ImageView;
class Label;
class Button;
}  // namespace kit

class KTLONewHomeViewController : public FatherViewController,
                                  public CustomGridDelegate,
                                  public kit::ScrollViewDelegate,
                                  public kit::AudioPlayerDelegate {
 public:
  static constexpr double kHeaderHeight = 135;
  static constexpr double kCollapseOffset = 108;
  static constexpr double kFullDayMinutes = 480;
  static constexpr double kUserImageCenterYRate = 0.39259258;
  static constexpr double kDakaViewCenterYRate = 0.36666667;
  static constexpr int kPushAlertTag = 1234321;
  static constexpr const char* kInnerNetworkToast = "请确认当前网络为公司内网哦";
  static constexpr const char* kUpgradeMessage = "升级LO，体验我！我在新版本等你哦😍";
  static constexpr const char* kBreathingKey = "translation2";
  static constexpr const char* kCardSignKey = "translation";
  static constexpr const char* kUserImageName = "newIcon_default1.png";

  KTLONewHomeViewController();
  ~KTLONewHomeViewController() override;
  static void registerClass();
  // The type text "0" marks an employee who does not clock in.
  static std::shared_ptr<KTLONewHomeViewController> initWithUserType_andUserSex(
      const std::optional<std::string>& userType, const std::optional<std::string>& userSex);
  std::string className() const override { return "KTLONewHomeViewController"; }
  // What ends the process after the upgrade link opened (tests replace it).
  static void setExitHandler(std::function<void(int)> handler);

  // ---- screen life
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void applicationWillEnterForeground() override;

  // ---- header data, clock-in and the reminder settings
  void haveInternetAction();
  void startRequestDataWithAppsList(bool withAppsList);
  void refreshedViewWithDataModel(const KLOHomePageDataModel* model);
  void clickDaKaBtn(const HeaderSender& sender);
  bool dataIsValid_errorCode(const kit::Value& reply, const std::optional<std::string>& code);
  void requestDakaTime();
  void palyBroundSoundWhenClickDakaBtn_type(const std::string& name, const std::string& type);
  void breathingLightAnimation();
  void gotoBackLogViewController();
  void getUserNotificationConfigurationInfo();
  void initUserNotificationConfigurationInfo();
  void audioPlayerDidFinishPlaying_successfully(kit::AudioPlayer& player, bool successfully) override;
  void alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) override;

  // ---- header layout and motion
  void dataInit();
  void createHeaderUI();
  void appearAnimation();
  void showShouShiLockView();
  void getLocalData1();
  void showCardSignSharking();
  void changeSomeThingWithScrollViewOffsetY(double offsetY);
  void view_changeTransformWithRate_resetRate(kit::View& view, double rate, double centerRate);
  void showBannerViewsAnimaion();
  void hiddenBannerViewsAnimation();
  void showNavBarViewsAnimation();
  void hiddenNavBarViewsAnimation();
  void scrollViewDidScroll(kit::ScrollView& scrollView) override;
  void scrollViewWillEndDragging_withVelocity_targetContentOffset(kit::ScrollView& scrollView, kit::Point velocity,
                                                                  kit::Point& targetContentOffset) override;
  void scrollViewDidEndDragging_willDecelerate(kit::ScrollView& scrollView, bool decelerate) override;

  // ---- the grid
  void drawGridView(const std::string& flag);
  void getLocalData();
  void getLocalDataNew();
  std::vector<KTLOFunctionData> readLocalDB();
  std::string getAppIDs(const std::vector<std::shared_ptr<CustomGrid>>& grids) const;
  void detailNumberRequest(const std::string& appIds);
  void ShowNumber_number(CustomGrid& grid, const std::string& count);
  void hiddenDeleIndex(CustomGrid& tapped);
  void presentMoreVC();
  void sortGridList();
  void changItemsIndexUpDatas();
  void updateLocalDatas(const std::vector<KTLOFunctionData>& items);
  void upDates();
  void uploadInstalledAppRequest(const std::optional<std::string>& orderText);
  void setScroViewContentSize();
  void gridItemDidClicked(CustomGrid& grid) override;
  void gridItemDidDeleteClicked(kit::Button& deleteMark) override;
  void pressGestureStateBegan_withGridItem(kit::GestureRecognizer& recognizer, CustomGrid& grid) override;
  void pressGestureStateChangedWithPoint_gridItem(kit::Point point, CustomGrid& grid) override;
  void pressGestureStateEnded(CustomGrid& grid) override;

  // ---- state, for the shell, the simulator and tests
  int userType() const { return userType_; }
  bool firstLoad() const { return firstLoad_; }
  bool critical() const { return critical_; }
  bool showCardSign() const { return showCardSign_; }
  bool isSelected() const { return isSelected_; }
  const std::optional<std::string>& userRealName() const { return userRealName_; }
  const std::optional<std::string>& tipMessage() const { return tipMessage_; }
  const kit::Value& requestDict() const { return requestDict_; }
  const std::optional<KLOHomePageDataModel>& dataModel() const { return dataModel_; }
  const std::vector<std::shared_ptr<CustomGrid>>& gridListArray() const { return gridListArray_; }
  const std::vector<GridItem>& dataArray() const { return dataArray_; }
  const std::vector<std::shared_ptr<CustomGrid>>& detailArray() const { return detailArray_; }
  const std::vector<KTLOFunctionData>& dataCopy() const { return dataCopy_; }
  const std::string& AppIDs() const { return AppIDs_; }
  const std::optional<std::string>& AppIDsJsonString() const { return AppIDsJsonString_; }
  const std::shared_ptr<kit::Object>& jsGame() const { return jsGame_; }

  const std::shared_ptr<kit::ImageView>& headerBackground() const { return headerBackground_; }
  const std::shared_ptr<UserImageView>& userImageView() const { return userImageView_; }
  const std::shared_ptr<DakaView>& dakaView() const { return dakaView_; }
  const std::shared_ptr<BackLogView>& backLogView() const { return backLogView_; }
  const std::shared_ptr<kit::View>& lineView() const { return lineView_; }
  const std::shared_ptr<CustomeUserImageView>& customeUserImageView() const { return customeUserImageView_; }
  const std::shared_ptr<kit::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<kit::Label>& welcomeLabel() const { return welcomeLabel_; }
  const std::shared_ptr<kit::Button>& barButton() const { return barButton_; }
  const std::shared_ptr<kit::ImageView>& cardSign() const { return cardSign_; }
  const std::shared_ptr<CompanyIDCard>& card() const { return card_; }
  const std::shared_ptr<kit::ScrollView>& scrollView() const { return scrollView_; }
  const std::shared_ptr<kit::View>& gridContainer() const { return gridContainer_; }
  const std::shared_ptr<kit::AudioPlayer>& player() const { return player_; }

 private:
  std::weak_ptr<KTLONewHomeViewController> weakSelf();
  void observeGridNotifications();
  void checkPushPermission();
  void handleHomeReply(const kit::Value& reply);
  void rebuildGridFromReply(const KLOHomePageDataModel& model, const kit::Value& appList);
  void setHeadPictures(const std::optional<std::string>& url, std::shared_ptr<kit::Image> placeholder);
  void enableDaka(const HeaderSender& sender, bool enabled);
  void toast(int style, const std::optional<std::string>& text, int seconds);
  void openItem(CustomGrid& grid);
  void showUpgradeAlert();
  kit::Value baseRequest(const std::string& messageName, bool inner) const;
  int indexOfMore() const;
  kit::View& bannerView() const;

  // page state
  std::optional<std::string> userRealName_, tipMessage_;
  bool firstLoad_ = true;
  std::optional<std::string> userSex_;
  kit::Value requestDict_;
  std::optional<KLOHomePageDataModel> dataModel_;
  std::shared_ptr<kit::AudioPlayer> player_;
  int userType_ = 0;

  // header
  std::shared_ptr<CompanyIDCard> card_;
  std::shared_ptr<kit::ImageView> cardSign_;
  std::string userImageNameStr_ = kUserImageName;
  double viewWidth_ = 0, viewHeight_ = 0;
  kit::Rect headerFrame_, userImageFrame_, dakaFrame_, lineFrame_, smallImageFrame_, nameFrame_, welcomeFrame_,
      barButtonFrame_, scrollFrame_;
  double lastOffsetY_ = 0;
  bool critical_ = false;
  bool showCardSign_ = false;
  std::shared_ptr<kit::ImageView> headerBackground_;
  std::shared_ptr<UserImageView> userImageView_;
  std::shared_ptr<DakaView> dakaView_;
  std::shared_ptr<BackLogView> backLogView_;
  std::shared_ptr<kit::View> lineView_;
  std::shared_ptr<CustomeUserImageView> customeUserImageView_;
  std::shared_ptr<kit::Label> nameLabel_;
  std::shared_ptr<kit::Label> welcomeLabel_;
  std::shared_ptr<kit::Button> barButton_;
  std::shared_ptr<kit::ScrollView> scrollView_;

  // grid
  bool isSelected_ = false;
  bool isSkip_ = false;
  kit::Point startPoint_, originPoint_;
  std::shared_ptr<kit::Image> normalImage_, highlightedImage_, deleteIconImage_;
  int open_ = 0;
  std::shared_ptr<kit::Object> jsGame_;
  std::vector<std::shared_ptr<CustomGrid>> gridListArray_;
  std::vector<GridItem> dataArray_;
  std::vector<std::shared_ptr<CustomGrid>> detailArray_;
  std::vector<KTLOFunctionData> dataCopy_;
  std::string AppIDs_;
  std::optional<std::string> AppIDsJsonString_;
  std::shared_ptr<kit::View> gridContainer_;

  std::vector<kit::NotificationCenter::Token> gridObservers_;
  std::optional<kit::NotificationCenter::Token> lockDismissObserver_;
  std::shared_ptr<kit::AlertView> alert_;
};
