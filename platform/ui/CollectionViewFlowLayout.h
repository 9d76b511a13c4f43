#pragma once
// The flow layout of a collection: items go in lines across the scrolling
// direction (rows for a vertical collection, columns for a horizontal one),
// wrapping when the next item does not fit between the section's insets.
// In a line of several items the spare room is shared between them (the
// spacing grows from the minimum), a line of one item is centred, and items
// are centred across their line. Each section has its header before and its
// footer after, and the lines are minimumLineSpacing apart.
//
// A layout is shared between its collection and the code that set it up;
// a change of a value is seen by the collection at its next layout (the
// generation counts the changes). Main thread only.
#include <functional>
#include <vector>

#include "ui/Geometry.h"
#include "ui/IndexPath.h"

namespace kit {

enum class CollectionViewScrollDirection { Vertical, Horizontal };

struct CollectionViewLayoutAttributes {
  IndexPath indexPath;
  Rect frame;
  Size size() const { return frame.size; }
  Point center() const { return frame.center(); }
};

class CollectionViewFlowLayout {
 public:
  // The per-section values, as a delegate of the collection answers them.
  struct Metrics {
    std::function<Size(IndexPath)> sizeForItem;
    std::function<EdgeInsets(long section)> insetForSection;
    std::function<double(long section)> lineSpacingForSection;
    std::function<double(long section)> interitemSpacingForSection;
    std::function<Size(long section)> headerSizeForSection;
    std::function<Size(long section)> footerSizeForSection;
  };

  // Where everything goes, in content coordinates.
  struct Result {
    std::vector<std::vector<Rect>> items;  // by section, then item
    std::vector<Rect> headers;             // empty rectangles where a section has none
    std::vector<Rect> footers;
    Size contentSize;
  };

  Size itemSize() const { return itemSize_; }
  void setItemSize(Size size) { itemSize_ = size; ++generation_; }
  double minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(double spacing) { lineSpacing_ = spacing; ++generation_; }
  double minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(double spacing) { interitemSpacing_ = spacing; ++generation_; }
  const EdgeInsets& sectionInset() const { return sectionInset_; }
  void setSectionInset(const EdgeInsets& inset) { sectionInset_ = inset; ++generation_; }
  CollectionViewScrollDirection scrollDirection() const { return direction_; }
  void setScrollDirection(CollectionViewScrollDirection direction) { direction_ = direction; ++generation_; }
  // The height (vertical) or width (horizontal) of each section's header
  // and footer; the other side is the collection's.
  Size headerReferenceSize() const { return headerSize_; }
  void setHeaderReferenceSize(Size size) { headerSize_ = size; ++generation_; }
  Size footerReferenceSize() const { return footerSize_; }
  void setFooterReferenceSize(Size size) { footerSize_ = size; ++generation_; }
  // Asks the collection to lay out again.
  void invalidateLayout() { ++generation_; }
  unsigned generation() const { return generation_; }

  // The frames for sections of counts[s] items in bounds of the size given;
  // metrics left empty take the layout's own values.
  Result layout(const std::vector<long>& counts, Size bounds, const Metrics& metrics) const;

 private:
  Size itemSize_{50, 50};
  double lineSpacing_ = 10;
  double interitemSpacing_ = 10;
  EdgeInsets sectionInset_;
  CollectionViewScrollDirection direction_ = CollectionViewScrollDirection::Vertical;
  Size headerSize_;
  Size footerSize_;
  unsigned generation_ = 0;
};

}  // namespace kit
