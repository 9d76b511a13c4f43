#pragma once
// The second share sheet: lies over a container view, offers an icon for
// each installed app (WeChat, Moments, QQ) in rows of three, and reports
// every result to its delegate as a text with the platform number of the
// icon chosen last. Frames are computed from the container's size, the
// number of rows and whether the strip is pinned to the bottom.
//
// Type 1 (overlay): a transparent button over the container closes the
// sheet; the strip slides up from below in 0.25 s on show and down on hide,
// and the sheet hides itself after every action. Type 2 (embedded): the
// strip fills the sheet, without a cancel button; no hiding.
//
// The container holds the sheet while it is shown (the caller keeps it for
// later shows); the sheet is the senders' delegate while it shares, held
// weakly. Main thread only; the delegate and the container are held weakly.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ThirdFrame/KTLOShare/QQConnectShareDelegate.h"
#include "ThirdFrame/KTLOShare/ShareDelegateHolder.h"
#include "ThirdFrame/KTLOShare/ShareItem.h"
#include "ThirdFrame/KTLOShare/SinaShareDelegate.h"
#include "ThirdFrame/KTLOShare/WXDShareViewDelegate.h"
#include "ThirdFrame/KTLOShare/WeChatShareDelegate.h"
#include "ui/View.h"

namespace kit {
class Button;
class Control;
class Image;
class Label;
}  // namespace kit

class ButtonItemView;
class ZButton;

class WXDShareView : public kit::View,
                     public WeChatShareDelegate,
                     public QQConnectShareDelegate,
                     public SinaShareDelegate,
                     public ShareItem,
                     public ShareDelegateHolder<WXDShareViewDelegate> {
 public:
  enum Platform : unsigned { PlatformWeChat = 0, PlatformMoments = 1, PlatformQQ = 2 };
  static constexpr double kAnimationDuration = 0.25;
  static constexpr int kIconsPerRow = 3;

  static std::shared_ptr<WXDShareView> initWithContainerView_shareViewType_shareSource(
      const std::shared_ptr<kit::View>& container, int type, int source);
  WXDShareView();

  // ---- container (weak); the share data is ShareItem's, the delegate
  // ShareDelegateHolder's
  std::shared_ptr<kit::View> superContentView() const { return superContentView_.lock(); }

  // ---- state
  int type() const { return type_; }
  int source() const { return source_; }
  unsigned sharePlatform() const { return sharePlatform_; }
  bool isShowing() const { return show_; }
  int lines() const { return lines_; }

  // ---- views
  const std::shared_ptr<kit::View>& contentView() const { return contentView_; }
  const std::shared_ptr<kit::View>& iconContentView() const { return iconContentView_; }
  const std::shared_ptr<kit::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ZButton>& cancelButton() const { return cancelButton_; }
  const std::shared_ptr<kit::Button>& backendButton() const { return backendButton_; }
  const std::vector<std::shared_ptr<ButtonItemView>>& buttonArray() const { return buttonArray_; }

  // ---- building and showing
  void configure();
  void initIcons();
  void addButtonView(const std::shared_ptr<ButtonItemView>& item);
  void show();
  void hide();
  void backendButtonClicked(kit::Control* sender = nullptr);
  void layoutSubviews() override;

  // ---- actions: the first three are the icons', the others the owner's
  void shareByWeixin();
  void shareByWXFriend();
  void shareByQQ();
  void shareByQzone();
  void shareByWeibo();
  void shareBylink();
  void shareByMessage();

  bool checkShareItem();
  void shareResultNotify(const std::string& result);

  // ---- sender callbacks
  void weChatShareFailed(int scene) override;
  void weChatShareSucceed(int scene) override;
  void qqShareWithResult_error(bool result, const std::optional<std::string>& error) override;
  void sinaShareFailed() override;
  void sinaShareSucceed() override;

 private:
  std::shared_ptr<WXDShareView> shared();
  void offerIcon(const char* caption, const char* image, Platform platform, void (WXDShareView::*action)());
  // The icons' frames and the number of rows (iconLayoutConstraint).
  void placeIcons();
  // Every frame, from the container's size, the rows and the pin.
  void layoutSheet();
  void hideAfterAction();
  template <class Sender>
  void fill(Sender& sender, const std::optional<std::string>& title);

  std::weak_ptr<kit::View> superContentView_;
  int type_ = 1;
  int source_ = 1;
  unsigned sharePlatform_ = PlatformWeChat;
  bool show_ = false;
  int lines_ = 0;
  // The strip's bottom is pinned to the sheet's (set by show, removed by hide).
  bool pinned_ = false;

  std::shared_ptr<kit::View> contentView_;
  std::shared_ptr<kit::View> iconContentView_;
  std::shared_ptr<kit::Label> titleLabel_;
  std::shared_ptr<ZButton> cancelButton_;
  std::shared_ptr<kit::Button> backendButton_;
  std::vector<std::shared_ptr<ButtonItemView>> buttonArray_;
};
