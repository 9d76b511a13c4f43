#pragma once
// A grid of sections and items placed by a flow layout. The collection asks
// its data source for the counts, and for a cell only when its item comes
// into view; it asks its delegate for the layout's per-item and per-section
// values (the defaults answer the layout's own), lays out only the cells in
// view and queues those that leave it for reuse by identifier. A tap on an
// item selects it through the delegate. Batch changes are checked against
// the data source's new counts like a table's: a batch that does not add up
// is logged as an error and the collection reloads instead.
//
// The collection holds its data source and delegate weakly and its layout
// strongly; it owns the cells it shows and those queued. Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/BatchUpdate.h"
#include "ui/CollectionViewCell.h"
#include "ui/CollectionViewFlowLayout.h"
#include "ui/IndexPath.h"
#include "ui/ListUpdates.h"
#include "ui/Protocol.h"
#include "ui/ReusableCells.h"
#include "ui/ScrollView.h"

namespace kit {

class CollectionView;

// Where scrollToItem puts the item (the phone's bits).
enum CollectionViewScrollPosition : unsigned {
  CollectionViewScrollPositionNone = 0,
  CollectionViewScrollPositionTop = 1 << 0,
  CollectionViewScrollPositionCenteredVertically = 1 << 1,
  CollectionViewScrollPositionBottom = 1 << 2,
  CollectionViewScrollPositionLeft = 1 << 3,
  CollectionViewScrollPositionCenteredHorizontally = 1 << 4,
  CollectionViewScrollPositionRight = 1 << 5,
};

class CollectionViewDataSource {
 public:
  enum Operation : unsigned { NumberOfSections = 1u << 0 };
  template <class T>
  static constexpr unsigned implementedBy() {
    if constexpr (std::is_same_v<T, CollectionViewDataSource>) return 0;
    else
      return protocol::overrides(&T::numberOfSectionsInCollectionView, &CollectionViewDataSource::numberOfSectionsInCollectionView)
                 ? static_cast<unsigned>(NumberOfSections)
                 : 0u;
  }

  virtual ~CollectionViewDataSource() = default;
  virtual long collectionView_numberOfItemsInSection(CollectionView& collectionView, long section) = 0;
  virtual std::shared_ptr<CollectionViewCell> collectionView_cellForItemAtIndexPath(CollectionView& collectionView,
                                                                                    IndexPath indexPath) = 0;
  virtual long numberOfSectionsInCollectionView(CollectionView& collectionView) { return 1; }
};

// With the flow layout's delegate operations; their defaults answer the
// layout's own values.
class CollectionViewDelegate : public virtual ScrollViewDelegate {
 public:
  enum Operation : unsigned {
    ShouldHighlightItem = 1u << 0,
    ShouldSelectItem = 1u << 1,
    DidSelectItem = 1u << 2,
    ShouldDeselectItem = 1u << 3,
    DidDeselectItem = 1u << 4,
    WillDisplayCell = 1u << 5,
    SizeForItem = 1u << 6,
    InsetForSection = 1u << 7,
    MinimumLineSpacing = 1u << 8,
    MinimumInteritemSpacing = 1u << 9,
    ReferenceSizeForHeader = 1u << 10,
    ReferenceSizeForFooter = 1u << 11,
  };
  template <class T>
  static constexpr unsigned implementedBy();

  virtual bool collectionView_shouldHighlightItemAtIndexPath(CollectionView& collectionView, IndexPath indexPath) {
    return true;
  }
  virtual bool collectionView_shouldSelectItemAtIndexPath(CollectionView& collectionView, IndexPath indexPath) {
    return true;
  }
  virtual void collectionView_didSelectItemAtIndexPath(CollectionView& collectionView, IndexPath indexPath) {}
  virtual bool collectionView_shouldDeselectItemAtIndexPath(CollectionView& collectionView, IndexPath indexPath) {
    return true;
  }
  virtual void collectionView_didDeselectItemAtIndexPath(CollectionView& collectionView, IndexPath indexPath) {}
  virtual void collectionView_willDisplayCell_forItemAtIndexPath(CollectionView& collectionView, CollectionViewCell& cell,
                                                                 IndexPath indexPath) {}
  virtual Size collectionView_layout_sizeForItemAtIndexPath(CollectionView& collectionView,
                                                            CollectionViewFlowLayout& layout, IndexPath indexPath) {
    return layout.itemSize();
  }
  virtual EdgeInsets collectionView_layout_insetForSectionAtIndex(CollectionView& collectionView,
                                                                  CollectionViewFlowLayout& layout, long section) {
    return layout.sectionInset();
  }
  virtual double collectionView_layout_minimumLineSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                           CollectionViewFlowLayout& layout,
                                                                           long section) {
    return layout.minimumLineSpacing();
  }
  virtual double collectionView_layout_minimumInteritemSpacingForSectionAtIndex(CollectionView& collectionView,
                                                                                CollectionViewFlowLayout& layout,
                                                                                long section) {
    return layout.minimumInteritemSpacing();
  }
  virtual Size collectionView_layout_referenceSizeForHeaderInSection(CollectionView& collectionView,
                                                                     CollectionViewFlowLayout& layout, long section) {
    return layout.headerReferenceSize();
  }
  virtual Size collectionView_layout_referenceSizeForFooterInSection(CollectionView& collectionView,
                                                                     CollectionViewFlowLayout& layout, long section) {
    return layout.footerReferenceSize();
  }
};

class CollectionView : public ScrollView {
 public:
  // Without a layout the collection makes a flow layout of its own.
  explicit CollectionView(const Rect& frame = {}, std::shared_ptr<CollectionViewFlowLayout> layout = nullptr);
  static std::shared_ptr<CollectionView> initWithFrame_collectionViewLayout(const Rect& frame,
                                                                           std::shared_ptr<CollectionViewFlowLayout> layout);
  ~CollectionView() override;

  const std::shared_ptr<CollectionViewFlowLayout>& collectionViewLayout() const { return layout_; }
  void setCollectionViewLayout(std::shared_ptr<CollectionViewFlowLayout> layout);

  // ---- data source and delegate (weak)
  template <class T>
  void setDataSource(const std::shared_ptr<T>& dataSource) {
    setDataSource(std::weak_ptr<T>(dataSource));
  }
  template <class T>
  void setDataSource(const std::weak_ptr<T>& dataSource) {
    assignDataSource(std::weak_ptr<CollectionViewDataSource>(dataSource), CollectionViewDataSource::implementedBy<T>());
  }
  void setDataSource(std::nullptr_t) { assignDataSource({}, 0); }
  std::shared_ptr<CollectionViewDataSource> dataSource() const { return dataSource_.lock(); }
  template <class T>
  void setDelegate(const std::shared_ptr<T>& delegate) {
    setDelegate(std::weak_ptr<T>(delegate));
  }
  template <class T>
  void setDelegate(const std::weak_ptr<T>& delegate) {
    assignDelegate(std::weak_ptr<CollectionViewDelegate>(delegate), CollectionViewDelegate::implementedBy<T>());
  }
  void setDelegate(std::nullptr_t) { assignDelegate({}, 0); }
  std::shared_ptr<CollectionViewDelegate> delegate() const { return collectionDelegate_.lock(); }
  bool dataSourceImplements(CollectionViewDataSource::Operation op) const { return (dataSourceOps_ & op) != 0; }
  bool delegateImplements(CollectionViewDelegate::Operation op) const { return (delegateOps_ & op) != 0; }

  // Behind the content, filling the bounds.
  const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<View> view);

  // ---- cells
  using CellFactory = std::function<std::shared_ptr<CollectionViewCell>()>;
  void registerFactory_forCellWithReuseIdentifier(CellFactory factory, const std::string& identifier);
  template <class T>
  void registerClass_forCellWithReuseIdentifier(const std::string& identifier) {
    registerFactory_forCellWithReuseIdentifier([] { return std::make_shared<T>(); }, identifier);
  }
  // A queued cell (prepared for reuse), else a new one of the registered
  // class; without a registration it logs an error and makes a plain cell.
  std::shared_ptr<CollectionViewCell> dequeueReusableCellWithReuseIdentifier_forIndexPath(const std::string& identifier,
                                                                                        IndexPath indexPath);

  // ---- data (loaded from the data source on first need)
  void reloadData();
  long numberOfSections();
  long numberOfItemsInSection(long section);
  void reloadItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
  void reloadSections(const std::vector<long>& sections);
  void insertItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
  void deleteItemsAtIndexPaths(const std::vector<IndexPath>& indexPaths);
  void insertSections(const std::vector<long>& sections);
  void deleteSections(const std::vector<long>& sections);
  // The changes made in updates are applied together; completion (when
  // given) runs on the main run loop's next turn with whether they were.
  void performBatchUpdates_completion(const std::function<void()>& updates, std::function<void(bool finished)> completion);
  const std::vector<UpdateOperation>& updateHistory() const { return updates_.history(); }

  // ---- places (content coordinates)
  std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(IndexPath indexPath);
  std::optional<IndexPath> indexPathForItemAtPoint(Point point);
  std::vector<IndexPath> indexPathsForItemsInRect(const Rect& rect);
  // Cells in view only.
  std::shared_ptr<CollectionViewCell> cellForItemAtIndexPath(IndexPath indexPath);
  std::vector<std::shared_ptr<CollectionViewCell>> visibleCells();
  std::vector<IndexPath> indexPathsForVisibleItems();
  std::optional<IndexPath> indexPathForCell(const CollectionViewCell& cell);
  // position: CollectionViewScrollPosition bits (one vertical, one horizontal).
  void scrollToItemAtIndexPath_atScrollPosition_animated(IndexPath indexPath, unsigned position, bool animated);

  // ---- selection (the code's calls tell the delegate nothing)
  bool allowsSelection() const { return allowsSelection_; }
  void setAllowsSelection(bool on) { allowsSelection_ = on; }
  bool allowsMultipleSelection() const { return allowsMultipleSelection_; }
  void setAllowsMultipleSelection(bool on) { allowsMultipleSelection_ = on; }
  std::vector<IndexPath> indexPathsForSelectedItems() const { return {cells_.selected().begin(), cells_.selected().end()}; }
  void selectItemAtIndexPath_animated_scrollPosition(std::optional<IndexPath> indexPath, bool animated, unsigned position);
  void deselectItemAtIndexPath_animated(IndexPath indexPath, bool animated);
  // What a tap on the item does: shouldSelect, the previous item's
  // deselection (single selection), didSelect; a selected item of a
  // multiple-selection collection is deselected instead.
  void selectItemAsUser(IndexPath indexPath);

  // ---- touches and layout
  std::shared_ptr<View> hitTest(Point point) override;
  void touchesBegan(const std::vector<Touch>& touches) override;
  void touchesEnded(const std::vector<Touch>& touches) override;
  void touchesCancelled(const std::vector<Touch>& touches) override;
  void layoutSubviews() override;
  void didMoveToWindow() override;

 protected:
  void boundsDidChange(const Rect& oldBounds) override;

 private:
  void assignDataSource(std::weak_ptr<CollectionViewDataSource> dataSource, unsigned ops);
  void assignDelegate(std::weak_ptr<CollectionViewDelegate> delegate, unsigned ops);
  void ensureLoaded();
  std::vector<long> askCounts();
  void computeLayout();
  void relayout();
  void ensureLayout();
  void retile();
  void apply(UpdateOperation operation);
  void applyBatch(BatchUpdate& batch);

  std::shared_ptr<CollectionViewFlowLayout> layout_;
  unsigned layoutGeneration_ = 0;
  std::weak_ptr<CollectionViewDataSource> dataSource_;
  std::weak_ptr<CollectionViewDelegate> collectionDelegate_;
  unsigned dataSourceOps_ = 0;
  unsigned delegateOps_ = 0;
  std::shared_ptr<View> backgroundView_;

  bool loaded_ = false;
  bool tiling_ = false;
  CollectionViewFlowLayout::Result frames_;
  ReusableCells<CollectionViewCell> cells_;
  std::map<std::string, CellFactory> factories_;
  ListUpdates updates_;

  bool allowsSelection_ = true;
  bool allowsMultipleSelection_ = false;
  std::optional<IndexPath> touchItem_;
};

template <class T>
constexpr unsigned CollectionViewDelegate::implementedBy() {
  using P = CollectionViewDelegate;
  if constexpr (std::is_same_v<T, P>) {
    return 0;
  } else {
    using protocol::overrides;
    unsigned bits = 0;
    if (overrides(&T::collectionView_shouldHighlightItemAtIndexPath, &P::collectionView_shouldHighlightItemAtIndexPath))
      bits |= ShouldHighlightItem;
    if (overrides(&T::collectionView_shouldSelectItemAtIndexPath, &P::collectionView_shouldSelectItemAtIndexPath))
      bits |= ShouldSelectItem;
    if (overrides(&T::collectionView_didSelectItemAtIndexPath, &P::collectionView_didSelectItemAtIndexPath)) bits |= DidSelectItem;
    if (overrides(&T::collectionView_shouldDeselectItemAtIndexPath, &P::collectionView_shouldDeselectItemAtIndexPath))
      bits |= ShouldDeselectItem;
    if (overrides(&T::collectionView_didDeselectItemAtIndexPath, &P::collectionView_didDeselectItemAtIndexPath))
      bits |= DidDeselectItem;
    if (overrides(&T::collectionView_willDisplayCell_forItemAtIndexPath, &P::collectionView_willDisplayCell_forItemAtIndexPath))
      bits |= WillDisplayCell;
    if (overrides(&T::collectionView_layout_sizeForItemAtIndexPath, &P::collectionView_layout_sizeForItemAtIndexPath))
      bits |= SizeForItem;
    if (overrides(&T::collectionView_layout_insetForSectionAtIndex, &P::collectionView_layout_insetForSectionAtIndex))
      bits |= InsetForSection;
    if (overrides(&T::collectionView_layout_minimumLineSpacingForSectionAtIndex,
                  &P::collectionView_layout_minimumLineSpacingForSectionAtIndex))
      bits |= MinimumLineSpacing;
    if (overrides(&T::collectionView_layout_minimumInteritemSpacingForSectionAtIndex,
                  &P::collectionView_layout_minimumInteritemSpacingForSectionAtIndex))
      bits |= MinimumInteritemSpacing;
    if (overrides(&T::collectionView_layout_referenceSizeForHeaderInSection,
                  &P::collectionView_layout_referenceSizeForHeaderInSection))
      bits |= ReferenceSizeForHeader;
    if (overrides(&T::collectionView_layout_referenceSizeForFooterInSection,
                  &P::collectionView_layout_referenceSizeForFooterInSection))
      bits |= ReferenceSizeForFooter;
    return bits;
  }
}

}  // namespace kit
