#pragma once
// One item of a collection: a content view that subclasses fill, background
// views for the normal and the selected look, and the selected and
// highlighted states (the setters are called whenever the state is set, so
// a subclass can restyle itself). prepareForReuse runs when the collection
// hands the cell out again.
//
// Cells are shared (std::shared_ptr); the collection owns the cells it shows
// and those queued for reuse. A registered class is made with its default
// constructor. Main thread only.
#include <memory>
#include <string>

#include "ui/View.h"

namespace kit {

class CollectionViewCell : public View {
 public:
  CollectionViewCell();
  explicit CollectionViewCell(const Rect& frame);
  ~CollectionViewCell() override;

  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  const std::shared_ptr<View>& contentView() const { return contentView_; }
  const std::shared_ptr<View>& backgroundView() const { return backgroundView_; }
  void setBackgroundView(std::shared_ptr<View> view);
  // Shown behind the content while selected or highlighted.
  const std::shared_ptr<View>& selectedBackgroundView() const { return selectedBackgroundView_; }
  void setSelectedBackgroundView(std::shared_ptr<View> view);

  bool isSelected() const { return selected_; }
  virtual void setSelected(bool on);
  bool isHighlighted() const { return highlighted_; }
  virtual void setHighlighted(bool on);

  // The base clears the selection and the highlight.
  virtual void prepareForReuse();
  void layoutSubviews() override;

 private:
  friend class CollectionView;
  void setReuseIdentifier(std::string identifier) { reuseIdentifier_ = std::move(identifier); }
  void refreshLooks();

  std::string reuseIdentifier_;
  std::shared_ptr<View> contentView_;
  std::shared_ptr<View> backgroundView_;
  std::shared_ptr<View> selectedBackgroundView_;
  bool selected_ = false;
  bool highlighted_ = false;
};

}  // namespace kit
