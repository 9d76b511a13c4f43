#pragma once
// The photo pager: a presented full-screen screen that pages on black
// through the pictures at a list of addresses, opening at imageURL. Each
// page is a zoomable ScrollPhotoAlbum; only the page in view and those
// beside it are kept, so a long list costs three pages. A single tap on a
// page dismisses the pager.
//
// Made with make<ZuViewController>() (or by name, "init"), given
// setImagesUrlArray and setImageURL, then presented. The screen owns its
// pages; they hold it weakly as their delegate. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "shell/ScrollPhotoAlbumDelegate.h"
#include "ui/ScrollView.h"
#include "ui/ViewController.h"

class ScrollPhotoAlbum;

class ZuViewController : public kit::ViewController, public kit::ScrollViewDelegate, public ScrollPhotoAlbumDelegate {
 public:
  // Registers the class by name ("init"; the keys "imageURL" and
  // "imagesUrlArray" can then be set); idempotent.
  static void registerClass();

  ZuViewController();

  // Pages across the screen's width, one per address; loads the page of
  // imageURL (the first one when it is not in the list) and its two
  // neighbours and scrolls to it.
  void viewDidLoad() override;
  // Keeps the pages at the current index and beside it, drops those two away.
  void scrollViewDidScroll(kit::ScrollView& scrollView) override;
  // Dismisses the pager, animated.
  void tapImage() override;

  bool setValue_forKey(const kit::Value& value, const std::string& key) override;
  kit::Value valueForKey(const std::string& key) const override;

  // The addresses in page order: an array, whose texts are addresses (an
  // entry of another kind gives an empty page).
  const kit::Value& imagesUrlArray() const { return imagesUrlArray_; }
  void setImagesUrlArray(kit::Value addresses) { imagesUrlArray_ = std::move(addresses); }
  const std::optional<std::string>& imageURL() const { return imageURL_; }
  void setImageURL(std::optional<std::string> url) { imageURL_ = std::move(url); }

  const std::shared_ptr<kit::ScrollView>& scrollView() const { return scrollView_; }
  // One slot per address: its page, or null while it has none.
  const std::vector<std::shared_ptr<ScrollPhotoAlbum>>& photoSlots() const { return slots_; }

 private:
  long firstIndex() const;
  void loadPageAtIndex(long index);
  void removePageAtIndex(long index);
  double pageWidth() const;

  kit::Value imagesUrlArray_{kit::Array()};
  std::optional<std::string> imageURL_;
  std::shared_ptr<kit::ScrollView> scrollView_;
  std::vector<std::shared_ptr<ScrollPhotoAlbum>> slots_;
};
