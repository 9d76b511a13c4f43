#pragma once
// The share data a caller sets on a share view or the dispatcher (address,
// title, content, image), handed to a sender when a share is asked for.
// Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "ThirdFrame/KTLOShare/ShareSenderItem.h"

namespace kit {
class Image;
}

class ShareItem {
 public:
  const std::optional<std::string>& shareUrl() const { return shareUrl_; }
  void setShareUrl(std::optional<std::string> url) { shareUrl_ = std::move(url); }
  const std::optional<std::string>& shareTitle() const { return shareTitle_; }
  void setShareTitle(std::optional<std::string> title) { shareTitle_ = std::move(title); }
  const std::optional<std::string>& shareContent() const { return shareContent_; }
  void setShareContent(std::optional<std::string> content) { shareContent_ = std::move(content); }
  const std::shared_ptr<kit::Image>& shareImage() const { return shareImage_; }
  void setShareImage(std::shared_ptr<kit::Image> image) { shareImage_ = std::move(image); }

 protected:
  // Copies the data into the sender, the content as its description.
  void fillSender(ShareSenderItem& sender) const { fillSender(sender, shareTitle_); }
  void fillSender(ShareSenderItem& sender, const std::optional<std::string>& title) const {
    sender.setUrl(shareUrl_);
    sender.setTitle(title);
    sender.setDesc(shareContent_);
    sender.setThumbImage(shareImage_);
  }

  std::optional<std::string> shareUrl_, shareTitle_, shareContent_;
  std::shared_ptr<kit::Image> shareImage_;
};
