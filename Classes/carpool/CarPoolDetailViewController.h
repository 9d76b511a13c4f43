#pragma once
// What the four car-pool entry screens share: one entry fetched anew with
// "getCarInfo" each time the screen comes into view and shown as photo,
// name and a text block (CarPoolDetailText). A driver's offer shows six
// lines with price and seats, a passenger's request four.
//
// Other employees' entries (CheZhuDetailViewController,
// ChengKeDetailViewController) offer "我 约 Ta", which opens the
// publisher's card. The user's own entries (myInformation1ViewController,
// myInformation2ViewController) offer "已 约" (booked) and "不 约 了"
// (withdraw), both sent at once, and an edit button; their pending action
// says which call follows the next token, and goes back to the fetch once
// an action has been answered, so it is never sent again unasked. A
// success pops the screen only while it is the top one; under another
// screen it stays and fetches the entry anew when it is shown again.
//
// Shared screens made from their interface files; a request's blocks hold
// the screen until they have run. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/KTLOSealedFormExchange.h"
#include "carpool/LuXianDetail.h"
#include "carpool/QingQiuDetail.h"
#include "ui/Nib.h"
#include "ui/TextView.h"
#include "ui/ViewController.h"

namespace kit {
class Button;
class ImageView;
class Label;
class ScrollView;
}  // namespace kit

class CarPoolDetailViewController : public kit::ViewController,
                                    public kit::NibOwner,
                                    public kit::TextViewDelegate {
 public:
  // Pending actions of the own-entry screens.
  enum Action { kFetch = 1, kWithdraw = 2, kBooked = 3 };

  void loadView() override;
  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  // The token step, then the call the pending action names (the fetch on
  // the others' screens). Also the placeholder's restart.
  void detailRequest();
  void luxianRequest();
  void buyueRequest();
  void yiyueRequest();
  void shuaxinTextView(const std::string& text);
  void woyuetaAction();
  void lookPhoto();
  void noyueBtnAction();
  void yiyueBtnAction();
  void EditVC();

  const std::optional<std::string>& id() const { return id_; }
  void setId(std::optional<std::string> id) { id_ = std::move(id); }
  const std::shared_ptr<LuXianDetail>& luxianDetailMode() const { return luxianDetail_; }
  const std::shared_ptr<QingQiuDetail>& qingqiuDetail() const { return qingqiuDetail_; }
  int index() const { return index_; }
  bool isDriver() const { return driver_; }
  bool isOwn() const { return own_; }

  // ---- outlets
  std::shared_ptr<kit::ImageView> photo() const { return photo_.lock(); }
  std::shared_ptr<kit::Label> nameLabel() const { return nameLabel_.lock(); }
  std::shared_ptr<kit::TextView> DeatilInfoTextView() const { return text_.lock(); }
  std::shared_ptr<kit::Button> yuetaBtn() const { return yueta_.lock(); }
  std::shared_ptr<kit::Button> yiyueBtn() const { return yiyue_.lock(); }
  std::shared_ptr<kit::Button> noyueBtn() const { return noyue_.lock(); }
  std::shared_ptr<kit::ScrollView> myScrowViw() const { return scroll_.lock(); }

  // The interface file of each twin.
  static kit::NibViews buildInterfaceFile(kit::Object* owner);

 protected:
  CarPoolDetailViewController(bool driver, bool own);

 private:
  void send(const std::string& path, const std::string& parameters, const char* failedCode, bool placeholder,
            std::function<void(const KTLOSealedFormExchange::Answer&)> done);
  void detailAnswered(const KTLOSealedFormExchange::Answer& answer);
  void actionAnswered(const KTLOSealedFormExchange::Answer& answer, const char* badCode);
  void actionFailed();
  void showPlaceholder();
  std::shared_ptr<CarPoolDetailViewController> selfDetail() { return selfAs<CarPoolDetailViewController>(); }

  bool driver_, own_;
  std::optional<std::string> id_;
  std::shared_ptr<LuXianDetail> luxianDetail_;
  std::shared_ptr<QingQiuDetail> qingqiuDetail_;
  int index_ = kFetch;
  std::optional<std::string> token_;
  std::shared_ptr<KTLOSealedFormExchange::Slot> tokenSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::shared_ptr<KTLOSealedFormExchange::Slot> businessSlot_ = std::make_shared<KTLOSealedFormExchange::Slot>();
  std::weak_ptr<kit::ImageView> photo_;
  std::weak_ptr<kit::Label> nameLabel_;
  std::weak_ptr<kit::TextView> text_;
  std::weak_ptr<kit::Button> yueta_, yiyue_, noyue_;
  std::weak_ptr<kit::ScrollView> scroll_;
};
