#pragma once
// The equipment icons of a room row ("投影", "视频", "电话"), each standing
// where the one before it left off, 50 points apart on a 375-point-wide
// screen (scaled with the screen width). Kept by the row. Main thread only.
#include <memory>

#include "ui/Geometry.h"

class KLOCustomBasicView;
namespace kit {
class View;
}  // namespace kit

class RoomEquipmentIcons {
 public:
  // Takes the icons shown off the row; the next one stands at first.
  void reset(const kit::Rect& first);
  void addProjection(kit::View& content);
  void addVideo(kit::View& content);
  void addPhone(kit::View& content);

  const std::shared_ptr<KLOCustomBasicView>& projection() const { return projection_; }
  const std::shared_ptr<KLOCustomBasicView>& video() const { return video_; }
  const std::shared_ptr<KLOCustomBasicView>& phone() const { return phone_; }

 private:
  std::shared_ptr<KLOCustomBasicView> add(kit::View& content, const char* title, const char* picture);

  kit::Rect next_;
  std::shared_ptr<KLOCustomBasicView> projection_, video_, phone_;
};
