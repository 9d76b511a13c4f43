#pragma once
// The cells a list view shows, keyed by index path, the cells it keeps for
// reuse by identifier, and which paths are selected. Shared by the table and
// the collection, which differ in placing and asking for cells, not in this
// bookkeeping. The owner views own it; main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/BatchUpdate.h"
#include "ui/IndexPath.h"

namespace kit {

// The paths that a batch keeps, at their places after it.
std::set<IndexPath> movedPaths(const std::set<IndexPath>& paths, const BatchUpdate& batch);

template <class Cell>
class ReusableCells {
 public:
  using CellPtr = std::shared_ptr<Cell>;
  using Shown = std::map<IndexPath, CellPtr>;

  // onLeave runs on a cell taken out of view, before it is queued.
  explicit ReusableCells(std::function<void(Cell&)> onLeave = nullptr) : onLeave_(std::move(onLeave)) {}

  // ---- the reuse queue
  // The last cell queued with the identifier, prepared for reuse; else none.
  CellPtr takeQueued(const std::string& identifier) {
    auto q = queue_.find(identifier);
    if (q == queue_.end() || q->second.empty()) return nullptr;
    auto cell = q->second.back();
    q->second.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  // Off the view; kept only when it has an identifier to be asked for by.
  void enqueue(const CellPtr& cell) {
    cell->removeFromSuperview();
    if (onLeave_) onLeave_(*cell);
    if (!cell->reuseIdentifier().empty()) queue_[cell->reuseIdentifier()].push_back(cell);
  }

  // ---- the cells in view
  Shown& shown() { return shown_; }
  const Shown& shown() const { return shown_; }
  CellPtr cellAt(IndexPath path) const {
    auto it = shown_.find(path);
    return it == shown_.end() ? nullptr : it->second;
  }
  std::vector<CellPtr> cells() const {
    std::vector<CellPtr> out;
    for (auto& [p, cell] : shown_) out.push_back(cell);
    return out;
  }
  std::vector<IndexPath> paths() const {
    std::vector<IndexPath> out;
    for (auto& [p, cell] : shown_) out.push_back(p);
    return out;
  }
  std::optional<IndexPath> pathOf(const Cell& cell) const {
    for (auto& [p, c] : shown_)
      if (c.get() == &cell) return p;
    return std::nullopt;
  }
  void dropAll() {
    auto cells = std::move(shown_);
    shown_.clear();
    for (auto& [p, cell] : cells) enqueue(cell);
  }
  // Queues the shown cells outside want; leaving sees each path while its
  // cell is still shown.
  void keepOnly(const std::set<IndexPath>& want, const std::function<void(IndexPath)>& leaving = nullptr) {
    for (auto it = shown_.begin(); it != shown_.end();) {
      if (want.count(it->first)) {
        ++it;
        continue;
      }
      if (leaving) leaving(it->first);
      enqueue(it->second);
      it = shown_.erase(it);
    }
  }
  // Shown cells and the selection follow their rows through the batch;
  // cells of rows it removes are queued.
  void follow(const BatchUpdate& batch) {
    Shown kept;
    for (auto& [path, cell] : shown_) {
      if (auto moved = batch.newPlace(path)) kept[*moved] = cell;
      else enqueue(cell);
    }
    shown_ = std::move(kept);
    selected_ = movedPaths(selected_, batch);
  }

  // ---- selection
  const std::set<IndexPath>& selected() const { return selected_; }
  bool isSelected(IndexPath path) const { return selected_.count(path) > 0; }
  void clearSelection() { selected_.clear(); }
  // Also on the path's cell, when it shows.
  void setSelected(IndexPath path, bool on) {
    if (on) selected_.insert(path);
    else selected_.erase(path);
    auto it = shown_.find(path);
    if (it != shown_.end() && it->second->isSelected() != on) it->second->setSelected(on);
  }
  // A cell newly in view shows the selection of its path.
  void showSelection(IndexPath path, Cell& cell) const {
    const bool on = isSelected(path);
    if (cell.isSelected() != on) cell.setSelected(on);
  }

 private:
  std::function<void(Cell&)> onLeave_;
  Shown shown_;
  std::map<std::string, std::vector<CellPtr>> queue_;
  std::set<IndexPath> selected_;
};

}  // namespace kit
