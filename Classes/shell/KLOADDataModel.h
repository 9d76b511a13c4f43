#pragma once
// One advert configuration, filled from the "advert/startAdvert" reply's
// content. A plain record; every field is a text (nil when absent).
#include <memory>
#include <optional>
#include <string>

namespace kit {
class Value;
}

class KLOADDataModel {
 public:
  using Text = std::optional<std::string>;

  // A record with the fields named by the dictionary's keys; other keys are
  // ignored. A number arrives as its text; a container is no text (nil).
  static std::shared_ptr<KLOADDataModel> paraDataModelFromDictionary(const kit::Value& dictionary);
  // Key-value coding: false for a key that names no field (nothing changes).
  bool setValue_forKey(const kit::Value& value, const std::string& key);

  Text name, imageURL, isSkip, showTime, isJump, jumpURL, isShare, shareModel, shareTitle, shareAbbImage, sharePoint,
      isShowTime, awakeShowDuration;
};
