#pragma once
// Shake for a free room: one full-screen overlay for the process, put on
// the key window by the room list, with three panels: searching (while
// "shookMeetRoom" asks the server for a free room of the work place today),
// the result card that books the offer ("shookReserve"), and a result state
// shown for 1.5 s before the overlay leaves. One search at a time: a shake
// while a search is pending sends nothing.
//
// Requests' blocks hold the overlay (it lives for the process anyway);
// closing it does not cancel a pending search, whose reply the detached
// overlay still handles. Main thread only.
#include <memory>
#include <string>

#include "foundation/RunLoop.h"
#include "foundation/Value.h"
#include "ui/View.h"

class LoadingView;
class shakeDetailView;
class statesView;

class ShakeBaseView : public kit::View {
 public:
  static constexpr int kWindowTag = 199877;
  static constexpr double kStateSeconds = 1.5;
  static constexpr const char* kNoRoomToast = "无可用会议室,请稍后继续";
  static constexpr const char* kBrokenReply = "请求失败，服务器响应超时,错误码:1703";
  static constexpr const char* kFailedRequest = "请求失败，服务器响应超时,错误码:1702";

  explicit ShakeBaseView(const kit::Rect& frame);
  static ShakeBaseView& shareShakePage();
  static std::shared_ptr<ShakeBaseView> shared();

  void showShakeLoadingWithSource_workPlace(const std::string& source, const std::string& workPlace);
  void getShakeDataWithSource_place(const std::string& source, const std::string& place);
  void showShakeInfoDetailWithInfo(const kit::Value& content);
  void showStatesWithType_states(int type, bool states);
  void disMiss();
  void tapBG(kit::GestureRecognizer& tap) {}

  // The parameters of one of the overlay's messages: the outer server,
  // "post", and requestDict with userName besides the given keys (no
  // requestDict at all without a user name).
  static kit::Value parametersFor(const char* messageName, kit::Value requestDict);
  // A style-4 toast of 2 s on the key window.
  static void toast(const std::string& text);

  bool shaking() const { return shaking_; }
  const std::string& retainDays() const { return retainDays_; }
  void setRetainDays(std::string days) { retainDays_ = std::move(days); }
  const std::string& workPlace() const { return workPlace_; }
  const std::shared_ptr<LoadingView>& loadingView() const { return loadingView_; }
  const std::shared_ptr<statesView>& stateV() const { return stateV_; }
  const std::shared_ptr<shakeDetailView>& sDetailView() const { return sDetailView_; }

 private:
  void build();
  void searchReply(const kit::Value& reply);

  std::shared_ptr<LoadingView> loadingView_;
  std::shared_ptr<statesView> stateV_;
  bool shaking_ = false;
  bool searching_ = false;  // the searching panel, not a result, is wanted
  std::string retainDays_, workPlace_;
  std::shared_ptr<shakeDetailView> sDetailView_;
  kit::RunLoop::TimerId leaving_ = 0;
};
