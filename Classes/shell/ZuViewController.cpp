/*
 * Keeps a small moving set of picture pages inside a paging scroll view. viewDidLoad reads the
 * address list once to size slots_ and the content, so the list has to be set before the view
 * loads. From then on scrollViewDidScroll turns the offset into an index and calls loadPageAtIndex
 * and removePageAtIndex, which keep slots_ and the scroll view's subviews in step.
 */
#include "shell/ZuViewController.h"

#include <cmath>
#include <mutex>

#include "foundation/ClassRegistry.h"
#include "foundation/DeviceProfile.h"
#include "foundation/Log.h"
#include "shell/ScrollPhotoAlbum.h"
#include "ui/View.h"

void ZuViewController::registerClass() {
  static std::once_flag once;
  std::call_once(once, [] {
    kit::ClassRegistry::shared().registerClass(
        "ZuViewController", [](const std::string& initializer, const kit::Array&) -> std::shared_ptr<kit::Object> {
          return initializer == "init" ? make<ZuViewController>() : nullptr;
        });
  });
}

ZuViewController::ZuViewController() = default;

double ZuViewController::pageWidth() const { return kit::DeviceProfile::current().screenWidth(); }

// The first equal entry wins, so an address listed at 1 and 4 opens page 1. An empty list gives 0
// without the warning, and loadPageAtIndex then refuses that index.
long ZuViewController::firstIndex() const {
  const kit::Array& addresses = imagesUrlArray_.asArray();
  if (imageURL_)
    for (std::size_t i = 0; i < addresses.size(); ++i)
      if (addresses[i].isString() && addresses[i].asString() == *imageURL_) return static_cast<long>(i);
  if (!addresses.empty())
    kit::Log::warning("photos", "the first picture is not in the pager's list; opening at the start");
  return 0;
}

void ZuViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  const std::size_t count = imagesUrlArray_.asArray().size();
  scrollView_ = std::make_shared<kit::ScrollView>(view()->bounds());
  scrollView_->setBackgroundColor(kit::Color::black());
  scrollView_->setPagingEnabled(true);
  scrollView_->setContentSize({pageWidth() * count, view()->bounds().height()});
  scrollView_->setDelegate(selfAs<kit::ScrollViewDelegate>());
  view()->addSubview(scrollView_);
  // The slots must exist before the loads below, because loadPageAtIndex takes its upper bound
  // from them.
  slots_.assign(count, nullptr);

  const long first = firstIndex();
  // Neighbours past either end are refused by loadPageAtIndex: with five addresses and first at 0,
  // pages 0 and 1 are made and -1 is skipped.
  for (long index : {first, first - 1, first + 1}) loadPageAtIndex(index);
  scrollView_->setContentOffset({pageWidth() * first, 0});
}

void ZuViewController::loadPageAtIndex(long index) {
  // A filled slot is left alone, so scrolling can ask for the same page on each report without
  // making it twice.
  if (index < 0 || index >= static_cast<long>(slots_.size()) || slots_[index]) return;
  auto page =
      ScrollPhotoAlbum::initWithFrame({pageWidth() * index, 0, view()->bounds().width(), view()->bounds().height()});
  page->setPhotoAlbumDelgate(selfAs<ScrollPhotoAlbumDelegate>());
  const kit::Value& address = imagesUrlArray_[static_cast<std::size_t>(index)];
  if (address.isString()) page->setImageUrl(address.asString());
  scrollView_->addSubview(page);
  slots_[index] = page;
}

void ZuViewController::removePageAtIndex(long index) {
  if (index < 0 || index >= static_cast<long>(slots_.size()) || !slots_[index]) return;
  slots_[index]->removeFromSuperview();
  slots_[index] = nullptr;
}

void ZuViewController::scrollViewDidScroll(kit::ScrollView& scrollView) {
  // Guards the division below against a screen width of zero.
  if (pageWidth() <= 0) return;
  // Rounds down, also below zero: at width 320 an offset of 500 gives 1, and a pull to -10 gives
  // -1, where a plain cast would give 0.
  const long index = static_cast<long>(std::floor(scrollView.contentOffset().x / pageWidth()));
  loadPageAtIndex(index);
  loadPageAtIndex(index + 1);
  loadPageAtIndex(index - 1);
  removePageAtIndex(index - 2);
  removePageAtIndex(index + 2);
}

void ZuViewController::tapImage() { dismissViewControllerAnimated_completion(true); }

bool ZuViewController::setValue_forKey(const kit::Value& value, const std::string& key) {
  if (key == "imageURL") {
    setImageURL(value.stringOrNil());
    return true;
  }
  if (key == "imagesUrlArray") {
    // Anything but an array becomes an empty one, since firstIndex and viewDidLoad read the value
    // through asArray.
    setImagesUrlArray(value.isArray() ? value : kit::Value(kit::Array()));
    return true;
  }
  return ViewController::setValue_forKey(value, key);
}

kit::Value ZuViewController::valueForKey(const std::string& key) const {
  if (key == "imageURL") return imageURL_ ? kit::Value(*imageURL_) : kit::Value();
  if (key == "imagesUrlArray") return imagesUrlArray_;
  return ViewController::valueForKey(key);
}
