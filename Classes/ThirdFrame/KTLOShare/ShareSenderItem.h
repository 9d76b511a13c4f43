#pragma once
// What a sender (WeChat, QQ, Weibo) is asked to send: the fields each
// caller overwrites before it calls the sender's share operation. The
// sender owns the copies. Main thread only.
#include <memory>
#include <optional>
#include <string>

namespace kit {
class Image;
}

class ShareSenderItem {
 public:
  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title) { title_ = std::move(title); }
  const std::optional<std::string>& desc() const { return desc_; }
  void setDesc(std::optional<std::string> desc) { desc_ = std::move(desc); }
  const std::optional<std::string>& url() const { return url_; }
  void setUrl(std::optional<std::string> url) { url_ = std::move(url); }
  const std::shared_ptr<kit::Image>& thumbImage() const { return thumbImage_; }
  void setThumbImage(std::shared_ptr<kit::Image> image) { thumbImage_ = std::move(image); }

 protected:
  std::optional<std::string> title_, desc_, url_;
  std::shared_ptr<kit::Image> thumbImage_;
};
