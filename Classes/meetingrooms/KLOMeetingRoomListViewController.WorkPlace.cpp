// The room list's work place: the phone's position, looked up once per
// screen, weighed against the work place used last; the switch alert; the
// picker's choice. Every decision ends in the index request.
#include <cstdio>

#include "core/KTLOBaseUtilityHelper.h"
#include "core/KTLOChainRequest.h"
#include "core/KTLOLocationWorker.h"
#include "core/KTLONetworkUtilityHelper.h"
#include "core/KTLOUserBasicInfo.h"
#include "foundation/UserDefaults.h"
#include "meetingrooms/KLOMeetingRoomListViewController.h"
#include "meetingrooms/KLOWorkPlaceDataModel.h"
#include "sdk/MapCoordinates.h"
#include "shell/KLOCustomBasicView.h"
#include "shell/warningColumn.h"

namespace {

std::optional<std::string> textOf(const kit::Value& v) { return KTLONetworkUtilityHelper::textOf(v); }
bool given(const std::optional<std::string>& t) { return t && !t->empty(); }
kit::Value textOrEmpty(const std::optional<std::string>& t) { return kit::Value(t.value_or("")); }

// An item without text yields nullopt, which equals no code, so it is passed over; a value that is
// not an array holds nothing.
bool listHolds(const kit::Value& list, const std::string& code) {
  if (!list.isArray()) return false;
  for (const auto& item : list.asArray())
    if (textOf(item) == code) return true;
  return false;
}

std::optional<std::string> firstOf(const kit::Value& list) {
  return list.isArray() && list.count() ? textOf(list[std::size_t{0}]) : std::nullopt;
}

}  // namespace

// Success and failure share toRequest_: whichever callback comes first clears it and the other
// then does nothing, so the screen gets one decision. The callbacks hold the screen weakly because
// the screen itself owns the worker, and a strong capture would form a cycle.
void KLOMeetingRoomListViewController::startLocating() {
  std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
  locationWorker_ = KTLOLocationWorker::init();
  locationWorker_->setFinishedLocation([weak](const kit::Location& location) {
    auto self = weak.lock();
    if (!self || !self->toRequest_) return;  // only the first answer looks up
    self->toRequest_ = false;
    self->locationToRequestWorkplaceInfo(getBaiDuCoordinateWithLocation(&location));
  });
  // Called at once when locating is off or refused.
  locationWorker_->setFaliedLocation([weak](const std::optional<kit::LocationError>&) {
    auto self = weak.lock();
    if (!self || !self->toRequest_) return;
    self->toRequest_ = false;
    self->requestDefaultOrLastWorkPlaceInfo();
  });
}

std::string KLOMeetingRoomListViewController::getBaiDuCoordinateWithLocation(const kit::Location* location) {
  kit::LocationCoordinate2D gps;
  if (location) gps = location->coordinate;
  const auto map = kit::convertGpsToMapService(gps);
  // Longitude comes first. %f writes six decimals, so 120.5 and 30.25 become
  // "120.500000,30.250000", which fits the 64 bytes with room to spare.
  char text[64];
  std::snprintf(text, sizeof text, "%f,%f", map.longitude, map.latitude);
  return text;
}

void KLOMeetingRoomListViewController::locationToRequestWorkplaceInfo(const Text& position) {
  // Without a position the key is still sent, as "". That is how the lookup runs when locating
  // failed and nothing is stored.
  const kit::Value requestDict = kit::Value::dictionary({
      {"lntlat", textOrEmpty(position)},
      {"userName", textOrEmpty(userName_)},
  });
  // The retry tip's tap comes back here with the same position, so the old tip goes before the new
  // lookup starts.
  KTLOBaseUtilityHelper::dismissDefaultViewWithTag_OnSuperview(kRetryTipTag, view());
  auto self = selfAs<KLOMeetingRoomListViewController>();
  auto request = KTLOChainRequest::initWithDictionary(parametersFor("getWorkplaceByLntLat", requestDict));
  // The lookup holds the screen until its reply.
  request->startWithCompletionBlockWithSuccess_failure(
      [self, position](const std::shared_ptr<KTLOBaseRequest>& done) {
        self->workPlaceReply(done->responseDataDict(), position);
      },
      [self, position](const std::shared_ptr<KTLOBaseRequest>&) { self->workPlaceReply(kit::Value(), position); });
}

void KLOMeetingRoomListViewController::workPlaceReply(const kit::Value& reply, const Text& position) {
  // A list the user has left asks nothing more: no tip, no switch alert over
  // the screen that came after it.
  if (left_) return;
  // A failed request arrives as an empty value, so it ends in the same retry tip as a bad reply.
  if (KTLONetworkUtilityHelper::isValidData(reply) != KTLONetworkUtilityHelper::kValid) {
    std::weak_ptr<KLOMeetingRoomListViewController> weak = selfAs<KLOMeetingRoomListViewController>();
    KTLOBaseUtilityHelper::showDefaultViewTips_tapAction_tag_onSuperView(
        std::string(kLookupFailedTip),
        [weak, position](const std::shared_ptr<kit::View>&) {
          if (auto self = weak.lock()) self->locationToRequestWorkplaceInfo(position);
        },
        kRetryTipTag, view());
    return;
  }
  const kit::Value& content = reply["content"];
  const auto place = KLOWorkPlaceDataModel::paraDataModelFromDataDictionary(content);
  // Set before the choice below is made; if the stored place wins in the end, its own source is
  // put back by requestDefaultOrLastWorkPlaceInfo.
  source_ = textOf(place.source);
  if (!place.code.isArray()) {
    warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kLookupBrokenToast), view(), 2);
    return;
  }
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  // One candidate leaves nothing to choose, so the list is kept empty; returnWorkPlaceInfo then
  // finds no match in it and leaves the preferred place alone.
  wpCodesPossible_ = place.code.count() < 2 ? kit::Value() : place.code;
  user.setWpIDsPossible(wpCodesPossible_);
  const Text stored = user.workPlaceID(), storedSource = user.userSystemID();
  const Text status = textOf(place.status);
  // Code and source count as a pair: with either missing, the first candidate is taken and stored
  // without asking. An empty candidate list leaves code_ unset, and the index reply then supplies
  // one.
  if (!given(stored) || !given(storedSource)) {
    code_ = firstOf(place.code);
    wpName_ = firstOf(place.name);
    saveWorkPlaceBaseInfoAndToRequestDetailsInfo(true);
  } else if (listHolds(place.code, *stored) && storedSource == source_) {
    code_ = stored;  // the user stays where they were
    saveWorkPlaceBaseInfoAndToRequestDetailsInfo(false);
  } else {
    // Among several candidates the one preferred earlier wins over the first in the list. Nothing
    // is stored yet: the choice waits in code_ and wpName_ until the alert is confirmed.
    if (place.code.count() >= 2 && given(user.zbIDForLocation()) && given(user.zbNameForLocation())) {
      code_ = user.zbIDForLocation();
      wpName_ = user.zbNameForLocation();
    } else {
      code_ = firstOf(place.code);
      wpName_ = firstOf(place.name);
    }
    if (status == "1") {
      switchAlert_ = kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
          std::nullopt, "系统定位到您当前在" + wpName_.value_or("") + "职场，是否切换？",
          selfAs<kit::AlertViewDelegate>(), std::string("取消"), {"确定"});
      switchAlert_->setTag(kSwitchAlertTag);
      switchAlert_->show();
    } else {
      // Both stored values are present in this branch, so this leads to the index request and
      // cannot start another lookup.
      requestDefaultOrLastWorkPlaceInfo();
    }
  }
  // Comes after the choice because a single candidate is recorded from code_, which the branches
  // above have just set, even while the alert still waits for its answer.
  setLoctionWpCodeAndZbWpIDWithDataModel_isLocation(content, status);
}

void KLOMeetingRoomListViewController::setLoctionWpCodeAndZbWpIDWithDataModel_isLocation(const kit::Value& content,
                                                                                       const Text& status) {
  auto& user = KTLOUserBasicInfo::shareUserInfo();
  if (status != "1") {
    user.setLocationCity(std::nullopt);
    return;
  }
  const auto place = KLOWorkPlaceDataModel::paraDataModelFromDataDictionary(content);
  // With fewer than two candidates code_ is the located place. With more, the preferred one is
  // recorded if there is one; otherwise the first candidate becomes both the located and the
  // preferred place.
  if (place.code.count() < 2) {
    user.setLocationWorkPlaceID(code_);
  } else if (given(user.zbIDForLocation())) {
    user.setLocationWorkPlaceID(user.zbIDForLocation());
  } else {
    user.setLocationWorkPlaceID(firstOf(place.code));
    user.setZbIDForLocation(firstOf(place.code));
    user.setZbNameForLocation(firstOf(place.name));
  }
  user.setLocationCity(textOf(place.parentRegionName));
}

void KLOMeetingRoomListViewController::requestDefaultOrLastWorkPlaceInfo() {
  const auto& user = KTLOUserBasicInfo::shareUserInfo();
  if (given(user.userSystemID()) && given(user.workPlaceID())) {
    code_ = user.workPlaceID();
    source_ = user.userSystemID();
    wpName_ = user.workPlaceName();
    requestIndexOfCode();
    return;
  }
  // A valid reply to this lookup finds no stored pair and takes the first candidate, so the two
  // methods do not call each other in circles.
  locationToRequestWorkplaceInfo(std::nullopt);
}

// Pass false when the chosen place is already the stored one; the index request goes out either
// way.
void KLOMeetingRoomListViewController::saveWorkPlaceBaseInfoAndToRequestDetailsInfo(bool store) {
  if (store) {
    auto& user = KTLOUserBasicInfo::shareUserInfo();
    user.setWorkPlaceID(code_);
    user.setWorkPlaceName(wpName_);
    user.setUserSystemID(source_);
  }
  requestIndexOfCode();
}

void KLOMeetingRoomListViewController::requestIndexOfCode() {
  if (titleView_ && given(wpName_)) titleView_->resetTitle(*wpName_);
  requestWorkplaceInfoAndRoomListWithDict(kit::Value::dictionary({
      {"code", textOrEmpty(code_)},
      {"source", textOrEmpty(source_)},
      {"userName", textOrEmpty(userName_)},
  }));
}

void KLOMeetingRoomListViewController::returnWorkPlaceInfo(const kit::Value& choice) {
  code_ = textOf(choice["code"]);
  source_ = textOf(choice["source"]);
  wpName_ = textOf(choice["name"]);
  auto& defaults = kit::UserDefaults::standardUserDefaults();
  // The flag is kept per user name, so each account fixes its own preferred place once.
  const std::string flagKey = userName_.value_or("") + "firstToChangWP";
  firstToChangWP_ = defaults.stringForKey(flagKey);
  // Only the first choice among the located candidates fixes the preferred one.
  if (code_ && listHolds(wpCodesPossible_, *code_) && firstToChangWP_ != "1") {
    auto& user = KTLOUserBasicInfo::shareUserInfo();
    user.setZbIDForLocation(code_);
    user.setLocationWorkPlaceID(code_);
    user.setZbNameForLocation(wpName_);
    defaults.setObject_forKey(kit::Value("1"), flagKey);
  }
  saveWorkPlaceBaseInfoAndToRequestDetailsInfo(true);
}

void KLOMeetingRoomListViewController::alertView_clickedButtonAtIndex(kit::AlertView& alert, long buttonIndex) {
  // Button 1 confirms the candidate held in code_, wpName_ and source_. Other answers fall through
  // to the stored place, which overwrites them.
  if (alert.tag() == kSwitchAlertTag && buttonIndex == 1) {
    saveWorkPlaceBaseInfoAndToRequestDetailsInfo(true);
    return;
  }
  requestDefaultOrLastWorkPlaceInfo();
}
