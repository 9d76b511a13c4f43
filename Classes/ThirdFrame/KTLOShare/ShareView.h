#pragma once
// The share panel: laid over the whole key window, a dimmed backdrop with a
// white strip at the bottom holding WeChat chat, WeChat Moments, text
// message and copy link (with their captions) and a cancel button. The
// panel also carries Weibo, QQ friend and QQ zone buttons, laid out in a
// row below the visible strip but never added to a view: their actions are
// operations of the panel.
//
// A caller makes one panel per share (initWithBackgroundView), sets the
// share fields (read only when a button is pressed, so they may come after
// show) and itself as delegate, and calls show. It keeps no reference: the
// window holds the panel while it is shown, and hide() takes it off after
// 0.2 s. The panel is the senders' delegate while it shares; they hold it
// weakly, so a result arriving after the panel is gone is dropped.
//
// An overlay panel (initWithBackgroundView) shows the cancel button and
// hides itself after every action; an embedded one (initWithFrame) hides
// the cancel button and stays. A tap on the panel outside the buttons hides
// either. Main thread only; the delegate is held weakly.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "ThirdFrame/KTLOShare/QQConnectShareDelegate.h"
#include "ThirdFrame/KTLOShare/ShareDelegateHolder.h"
#include "ThirdFrame/KTLOShare/ShareItem.h"
#include "ThirdFrame/KTLOShare/ShareViewDelegate.h"
#include "ThirdFrame/KTLOShare/SinaShareDelegate.h"
#include "ThirdFrame/KTLOShare/WeChatShareDelegate.h"
#include "ui/View.h"

namespace kit {
class Button;
class Control;
class GestureRecognizer;
class Image;
class Label;
}  // namespace kit

class ZButton;

class ShareView : public kit::View,
                  public WeChatShareDelegate,
                  public QQConnectShareDelegate,
                  public SinaShareDelegate,
                  public ShareItem,
                  public ShareDelegateHolder<ShareViewDelegate> {
 public:
  static constexpr double kStripHeight = 210;
  // Of the strip's 210 points, this many rest above the bottom edge.
  static constexpr double kStripVisibleHeight = 150;
  static constexpr double kAnimationDuration = 0.2;
  // Toasts of the share-data check stay this many seconds.
  static constexpr int kToastSeconds = 1;

  // The overlay panel the callers use; background may be null.
  static std::shared_ptr<ShareView> initWithBackgroundView(const std::shared_ptr<kit::View>& background);
  // An embedded panel.
  static std::shared_ptr<ShareView> initWithFrame(const kit::Rect& frame);
  explicit ShareView(const kit::Rect& frame = kit::Rect());

  // ---- share data (with ShareItem's)
  // Satisfies the QQ zone's image check when shareImage is missing; no
  // sender reads it.
  const std::shared_ptr<kit::Image>& sharePreviewImageURL() const { return sharePreviewImageURL_; }
  void setSharePreviewImageURL(std::shared_ptr<kit::Image> image) { sharePreviewImageURL_ = std::move(image); }

  // ---- background (weak); the delegate is ShareDelegateHolder's
  std::shared_ptr<kit::View> backgroundView() const { return backgroundView_.lock(); }

  // ---- state
  bool bShow() const { return bShow_; }
  bool bShowCancel() const { return bShowCancel_; }
  bool bShareToQzone() const { return bShareToQzone_; }

  // ---- views, each made on first use
  const std::shared_ptr<kit::View>& contentView();
  const std::shared_ptr<kit::Label>& titleLabel();
  const std::shared_ptr<ZButton>& cancelButton();
  const std::shared_ptr<kit::Button>& weChatBtn() { return targetButton(WeChatTarget); }
  const std::shared_ptr<kit::Label>& weChatLabel() { return targetCaption(WeChatTarget); }
  const std::shared_ptr<kit::Button>& friendBtn() { return targetButton(FriendTarget); }
  const std::shared_ptr<kit::Label>& friendLabel() { return targetCaption(FriendTarget); }
  const std::shared_ptr<kit::Button>& messageBtn() { return targetButton(MessageTarget); }
  const std::shared_ptr<kit::Label>& messageLabel() { return targetCaption(MessageTarget); }
  const std::shared_ptr<kit::Button>& linkBtn() { return targetButton(LinkTarget); }
  const std::shared_ptr<kit::Label>& linkLabel() { return targetCaption(LinkTarget); }
  const std::shared_ptr<kit::Button>& weiboBtn() { return targetButton(WeiboTarget); }
  const std::shared_ptr<kit::Label>& weiboLabel() { return targetCaption(WeiboTarget); }
  const std::shared_ptr<kit::Button>& qqBtn() { return targetButton(QQTarget); }
  const std::shared_ptr<kit::Label>& qqLabel() { return targetCaption(QQTarget); }
  const std::shared_ptr<kit::Button>& qzoneBtn() { return targetButton(QZoneTarget); }
  const std::shared_ptr<kit::Label>& qzoneLabel() { return targetCaption(QZoneTarget); }

  // ---- showing
  void configure();
  void show();
  void hide();
  void tpBg(kit::GestureRecognizer& recognizer);
  void layoutSubviews() override;

  // ---- the share-data check and the target actions (the sender is ignored)
  bool checkShareItem();
  void weChat(kit::Control* sender = nullptr);
  void weChatFriend(kit::Control* sender = nullptr);
  void QQFriend(kit::Control* sender = nullptr);
  void qZone(kit::Control* sender = nullptr);
  void weibo(kit::Control* sender = nullptr);
  void linkCopy(kit::Control* sender = nullptr);
  void message(kit::Control* sender = nullptr);
  void cancelShare(kit::Control* sender = nullptr);

  // ---- sender callbacks
  void weChatShareSucceed(int scene) override;
  void weChatShareFailed(int scene) override;
  void qqShareWithResult_error(bool result, const std::optional<std::string>& error) override;
  void sinaShareSucceed() override;
  void sinaShareFailed() override;
  void shareResultNotify(bool succeeded);

 private:
  using Action = void (ShareView::*)(kit::Control*);
  // The buttons with their captions: the four of the strip, then the three
  // laid out below it.
  enum Target : std::size_t {
    WeChatTarget,
    FriendTarget,
    MessageTarget,
    LinkTarget,
    WeiboTarget,
    QQTarget,
    QZoneTarget,
    TargetCount
  };
  static constexpr std::size_t kStripTargets = 4;
  struct TargetLook {
    const char* image;
    Action action;
    const char* caption;
  };
  static const TargetLook kTargetLooks[TargetCount];

  std::shared_ptr<ShareView> shared();
  const std::shared_ptr<kit::Button>& targetButton(Target target);
  const std::shared_ptr<kit::Label>& targetCaption(Target target);
  void shareToWeChat(int scene);
  // Hands the share data to the sender and, when the check passes, sends.
  template <class Sender, class Send>
  void shareThrough(const std::shared_ptr<Sender>& sender, Send send);
  void toast(const char* text);

  std::shared_ptr<kit::Image> sharePreviewImageURL_;
  std::weak_ptr<kit::View> backgroundView_;
  bool bShow_ = false;
  bool bShowCancel_ = true;
  bool bShareToQzone_ = false;

  std::shared_ptr<kit::View> contentView_;
  std::shared_ptr<kit::Label> titleLabel_;
  std::shared_ptr<ZButton> cancelButton_;
  std::array<std::shared_ptr<kit::Button>, TargetCount> targetButtons_;
  std::array<std::shared_ptr<kit::Label>, TargetCount> targetCaptions_;
};
