#pragma once
// The car-pool search: the main screen's two lists with a search bar
// ("输入起点/终点"); each list request carries the last accepted keyword.
// Nothing loads until a search, and a switch of segment only empties the
// list. Leaving the screen cancels a running search.
//
// Made from the interface file "SearchCarsViewController"; the search bar's
// delegate. Main thread only.
#include <memory>
#include <optional>
#include <string>

#include "carpool/CarPoolListViewController.h"
#include "ui/SearchBar.h"

class SearchCarsViewController : public CarPoolListViewController, public kit::SearchBarDelegate {
 public:
  static constexpr const char* kNibName = "SearchCarsViewController";
  static constexpr const char* kEmptyKeyword = "输入能容不能为空哦";

  static void registerClass();
  static std::shared_ptr<SearchCarsViewController> initWithNibName_bundle(const std::optional<std::string>& nibName,
                                                                          const std::optional<std::string>& bundle);
  SearchCarsViewController();

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void newlistRequest() override;
  void resetSerchBar();

  void searchBar_textDidChange(kit::SearchBar& bar, const std::string& text) override;
  void searchBarSearchButtonClicked(kit::SearchBar& bar) override;
  bool searchBarShouldBeginEditing(kit::SearchBar& bar) override;
  void searchBarCancelButtonClicked(kit::SearchBar& bar) override;

  const std::shared_ptr<kit::SearchBar>& searBar() const { return searBar_; }
  const std::optional<std::string>& searchStr() const { return searchStr_; }

 protected:
  std::string listParameters() const override;
  bool isSearch() const override { return true; }
  void tipShown(bool placeholder) override;

 private:
  std::shared_ptr<kit::SearchBar> searBar_;
  std::optional<std::string> searchStr_;
  bool appeared_ = false;
};
