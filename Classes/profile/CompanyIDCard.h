#pragma once
// The work card: a white staff badge (logo strip, portrait, name, ERP
// account, organisation, telephone and e-mail) over a dimmed full-screen
// background; a tap on the dimmed area removes the card. getCompanyInfo
// fills it from the server's "myIdCard" reply.
//
// The home page makes a new card each time, adds it to the key window and
// keeps it only for reference; the window owns it while shown. The delegate
// is weak and asked for clickWithType only when it answers it. Requests
// hold the card weakly. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "foundation/Value.h"
#include "ui/ImageView.h"
#include "ui/Label.h"
#include "ui/View.h"

namespace kit {
class GestureRecognizer;
}

class companyCardDelegate {
 public:
  static constexpr const char* kClickSelector = "clickWithType:";
  virtual ~companyCardDelegate() = default;
  virtual void clickWithType(int type) {}
};

class CompanyIDCard : public kit::View {
 public:
  static constexpr const char* kMalePortrait = "gcDefaultPortrait_m.png";
  static constexpr const char* kFemalePortrait = "gcDefaultPortrait_w.png";
  static constexpr const char* kSavedPortrait = "workCard.png";

  explicit CompanyIDCard(const kit::Rect& frame);
  static std::shared_ptr<CompanyIDCard> initWithFrame(const kit::Rect& frame);

  void setDelegate(std::weak_ptr<kit::Object> delegate) { delegate_ = std::move(delegate); }
  void getCompanyInfo();
  // Without a record (nil): the default portrait, no telephone and e-mail
  // icons, the labels as they were.
  void loadCompanyInfoWitDataDic(const kit::Value& record);
  void removeCard(kit::GestureRecognizer* gesture);
  void noTap(kit::GestureRecognizer* gesture) {}
  void headerImgTap(kit::GestureRecognizer* gesture) {}
  void startLadingOrDismissLoading() {}
  void touchesBegan(const std::vector<kit::Touch>& touches) override;

  bool isCameraAviable() const { return isCameraAviable_; }
  const std::shared_ptr<kit::View>& bgView() const { return bgView_; }
  const std::shared_ptr<kit::ImageView>& companyImg() const { return companyImg_; }
  const std::shared_ptr<kit::ImageView>& headerImg() const { return headerImg_; }
  const std::shared_ptr<kit::ImageView>& cameraImg() const { return cameraImg_; }
  const std::shared_ptr<kit::Label>& nameLab() const { return nameLab_; }
  const std::shared_ptr<kit::Label>& erpLab() const { return erpLab_; }
  const std::shared_ptr<kit::Label>& jobTitleLab() const { return jobTitleLab_; }
  const std::shared_ptr<kit::ImageView>& phoneImg() const { return phoneImg_; }
  const std::shared_ptr<kit::Label>& phoneLab() const { return phoneLab_; }
  const std::shared_ptr<kit::ImageView>& emailImg() const { return emailImg_; }
  const std::shared_ptr<kit::Label>& emailLab() const { return emailLab_; }

 private:
  void build();
  std::shared_ptr<kit::Image> defaultPortrait() const;

  std::weak_ptr<kit::Object> delegate_;
  bool isCameraAviable_ = false;
  std::shared_ptr<kit::View> bgView_;
  std::shared_ptr<kit::ImageView> companyImg_, headerImg_, cameraImg_, phoneImg_, emailImg_;
  std::shared_ptr<kit::Label> nameLab_, erpLab_, jobTitleLab_, phoneLab_, emailLab_;
};
