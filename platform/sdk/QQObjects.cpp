/*
 * Builds the text and news message objects, answering null when the required content is missing or
 * unusable, so callers must check the result before using it.
 */
#include "sdk/QQObjects.h"

#include "foundation/Strings.h"

namespace kit {

std::shared_ptr<QQApiTextObject> QQApiTextObject::objectWithText(const std::optional<std::string>& text) {
  // Only an absent text is refused; an empty string still makes an object.
  if (!text) return nullptr;
  auto object = std::make_shared<QQApiTextObject>();
  object->text = *text;
  return object;
}

std::shared_ptr<QQApiNewsObject> QQApiNewsObject::objectWithURL_title_description_previewImageData_targetContentType(
    const std::optional<std::string>& url, const std::optional<std::string>& title,
    const std::optional<std::string>& description, const std::optional<Bytes>& previewImageData,
    int targetContentType) {
  if (!url) return nullptr;
  const std::string scheme = lowercase(url->substr(0, url->find("://")));
  if (url->find("://") == std::string::npos || (scheme != "http" && scheme != "https")) return nullptr;
  auto object = std::make_shared<QQApiNewsObject>();
  object->url = *url;
  object->title = title;
  object->description = description;
  object->previewImageData = previewImageData;
  object->targetContentType = targetContentType;
  return object;
}

}  // namespace kit
