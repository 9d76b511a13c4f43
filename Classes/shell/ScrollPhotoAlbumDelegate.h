#pragma once
// Told when a page of the photo pager (ScrollPhotoAlbum) is tapped once.
// Main thread.
class ScrollPhotoAlbumDelegate {
 public:
  virtual ~ScrollPhotoAlbumDelegate() = default;
  virtual void tapImage() {}
};
