// The favourite star and the booker of a booked span.
#include "meetingrooms/KLOBookMeetingRoomViewController.h"

#include "core/KTLOChainRequest.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/Strings.h"
#include "foundation/TextForms.h"
#include "meetingrooms/KLOMRBookInfoDataModel.h"
#include "meetingrooms/KTLOMeetingRoomUserInfoView.h"
#include "shell/warningColumn.h"
#include "ui/Application.h"
#include "ui/Window.h"

namespace {

// Unset text becomes "", so the key still goes into the request body.
kit::Value textOrEmpty(const std::optional<std::string>& text) { return kit::Value(text.value_or("")); }

// Unlike textOrEmpty, this leaves the key out altogether when there is no value.
void setIfPresent(kit::Value& dictionary, const char* key, const std::optional<std::string>& value) {
  if (value) dictionary.set(key, kit::Value(*value));
}

// Nil and null both count as absent here.
void setIfPresent(kit::Value& dictionary, const char* key, const kit::Value& value) {
  if (!value.isNil() && !value.isNull()) dictionary.set(key, value);
}

}  // namespace

// Exactly "1" in attention_ means followed, so the tap asks for removal; any other state, unset
// included, asks to add. Without a room code nothing is sent.
void KLOBookMeetingRoomViewController::clickFavouriate() {
  if (!code_) return;
  requestAttentionMRWithFlag(attention_ == "1");
}

// isFavourite is the state before the tap, not the wanted one: true removes the room, false adds
// it.
void KLOBookMeetingRoomViewController::requestAttentionMRWithFlag(bool isFavourite) {
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  kit::Value body = kit::Value::dictionary();
  // The two calls name the same data differently: removal takes the user as "name" and the room as
  // "codes", adding takes "userName" and "roomCode".
  if (isFavourite) {
    setIfPresent(body, "name", user.userName());
    setIfPresent(body, "codes", code_);
  } else {
    setIfPresent(body, "roomCode", code_);
    setIfPresent(body, "source", user.userSystemID());
    setIfPresent(body, "workplaceCode", user.workPlaceID());
    setIfPresent(body, "userName", user.userName());
  }
  send(
      isFavourite ? "deleteMyAttentionMeetRoom" : "addMyAttention", body,
      [isFavourite](KLOBookMeetingRoomViewController& self, const kit::Value& reply) {
        switch (kindOf(reply)) {
          case ReplyKind::Valid:
            // Flag and star change only on a valid reply, so after a failure the next tap repeats
            // the same request.
            self.attention_ = std::string(isFavourite ? "0" : "1");
            self.setStar(!isFavourite);
            self.toast(2, std::string(isFavourite ? "取消关注成功!" : "添加关注成功!"));
            break;
          case ReplyKind::ServerError: self.toast(2, KTLONetworkUtilityHelper::textOf(reply["errorMsg"])); break;
          case ReplyKind::NotDictionary: self.toast(2, std::string(kNetworkTip)); break;
        }
      },
      [](KLOBookMeetingRoomViewController& self) { self.toast(2, std::string(kNetworkTip)); });
}

// Turns a booked span into a lookup of its booker. "9:00-10:30" gives a startTime of the requested
// day followed by " 9:00:00" and an endTime of that day followed by " 10:30:00".
void KLOBookMeetingRoomViewController::bookedSpanTapped(const std::string& span) {
  const auto parts = kit::split(span, "-");
  // A text that does not split into exactly a start and an end sends nothing.
  if (parts.size() != 2) return;
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  const kit::Value day(requestDateStr_.value_or(""));
  requestRoomBookingInfo(kit::Value::dictionary({
      {"code", textOrEmpty(code_)},
      {"source", textOrEmpty(user.userSystemID())},
      {"startTime", kit::Value(kit::format("%@ %@:00", {day, kit::Value(parts[0])}))},
      {"endTime", kit::Value(kit::format("%@ %@:00", {day, kit::Value(parts[1])}))},
      {"userName", textOrEmpty(user.userName())},
      {"wcode", textOrEmpty(user.workPlaceID())},
      {"date", day},
  }));
}

void KLOBookMeetingRoomViewController::requestRoomBookingInfo(const kit::Value& dictionary) {
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(0, std::nullopt, view(), 0);
  // The lookup of an earlier tap is cancelled before its handle is replaced.
  if (bookInfoRequest_) bookInfoRequest_->cancleRequest();
  bookInfoRequest_ = send(
      "getMeetRoomBookInfo", dictionary,
      [](KLOBookMeetingRoomViewController& self, const kit::Value& reply) {
        // The loading notice goes first in every outcome, before a message or the popup is put up.
        self.dismissToasts();
        switch (kindOf(reply)) {
          case ReplyKind::ServerError:
            self.toast(1, KTLONetworkUtilityHelper::textOf(reply["errorMsg"]));
            return;
          case ReplyKind::NotDictionary:
            self.toast(1, std::string(kNetworkTip));
            return;
          case ReplyKind::Valid: break;
        }
        const auto info = KLOMRBookInfoDataModel::paraDataModelFromDictionary(reply["content"]);
        const auto tips = KTLONetworkUtilityHelper::textOf(info.tips);
        // A valid reply may carry tips instead of a booker to show; the text is then toasted and
        // no popup opens.
        if (tips && !tips->empty()) {
          self.toast(1, tips);
          return;
        }
        kit::Value popup = kit::Value::dictionary();
        // A realName of "Li" and a name of "li01" give "Li (li01)". A missing part becomes empty,
        // but the brackets stay.
        popup.set("pingPingName",
                  kit::Value(kit::format("%@ (%@)", {kit::Value(KTLONetworkUtilityHelper::textOf(info.realName).value_or("")),
                                                     kit::Value(KTLONetworkUtilityHelper::textOf(info.name).value_or(""))})));
        // Details the reply lacks are left out of the popup's dictionary rather than passed as
        // nil.
        setIfPresent(popup, "imageUrl", info.icon);
        setIfPresent(popup, "meetingTopic", info.subject);
        setIfPresent(popup, "partnersCount", info.actorCount);
        setIfPresent(popup, "beginTime", info.startTime);
        setIfPresent(popup, "endTime", info.endTime);
        setIfPresent(popup, "phoneNum", info.phone);
        auto view = KTLOMeetingRoomUserInfoView::initWithDataDictionary_parentController(popup, self.self());
        // The popup goes on the key window, not on this page's view; with no key window it is not
        // shown.
        if (auto window = kit::Application::shared().keyWindow()) window->addSubview(view);
      },
      [](KLOBookMeetingRoomViewController& self) {
        self.dismissToasts();
        self.toast(1, std::string(kNetworkTip));
      });
}
