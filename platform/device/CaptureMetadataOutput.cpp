/*
 * Filters QR texts by the requested types and forwards them to the delegate through the main run
 * loop.
 */
#include "device/CaptureMetadataOutput.h"

#include <algorithm>

#include "foundation/RunLoop.h"

namespace kit {

std::vector<std::string> CaptureMetadataOutput::availableMetadataObjectTypes() const {
  if (!inSession_) return {};
  return {kMetadataObjectTypeQRCode};
}

bool CaptureMetadataOutput::setMetadataObjectTypes(std::vector<std::string> types) {
  const auto available = availableMetadataObjectTypes();
  // The whole list is checked before it is stored, so one unavailable type rejects all. An empty
  // list passes, even outside a session, and stops reports.
  for (const auto& type : types)
    if (std::find(available.begin(), available.end(), type) == available.end()) return false;
  types_ = std::move(types);
  return true;
}

void CaptureMetadataOutput::deliverQRTexts(const std::vector<std::string>& texts) {
  if (texts.empty() || std::find(types_.begin(), types_.end(), kMetadataObjectTypeQRCode) == types_.end()) return;
  std::vector<MetadataObject> objects;
  for (const auto& text : texts) objects.push_back({kMetadataObjectTypeQRCode, text});
  // A pending report doesn't keep the output alive. The delegate is looked up when the report
  // runs, so one set in between receives it.
  std::weak_ptr<CaptureMetadataOutput> weak = weak_from_this();
  RunLoop::main().post([weak, objects] {
    auto self = weak.lock();
    if (!self) return;
    if (auto delegate = self->delegate_.lock()) delegate->captureOutput_didOutputMetadataObjects(*self, objects);
  });
}

}  // namespace kit
