#pragma once
// The map place picker of the publish and edit forms: the device is
// located once, the map is centred there with a pin, the places around the
// pin are listed (reverse geocoding), and a keyword search finds places
// near the pin. A chosen row moves the pin there. "确定" hands the chosen
// place back to the delegate as "name,latitude,longitude" (six decimals,
// map coordinates) and closes the screen; the back button hands back
// nothing.
//
// Views in code, no interface file. The delegate is held weakly; the map,
// the geocoder and the search have the screen as delegate only while it is
// shown, and the locator's blocks hold it weakly, so late answers reach
// nothing. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "carpool/KTLOGeiPoiInfoDelegate.h"
#include "device/Location.h"
#include "sdk/BMKMapView.h"
#include "sdk/BMKSearch.h"
#include "ui/NavigationBar.h"
#include "ui/SearchBar.h"
#include "ui/TableView.h"
#include "ui/ViewController.h"

class KTLOLocationWorker;
namespace kit {
class Button;
}  // namespace kit

class KTLOAboutCarMapViewController : public kit::ViewController,
                                      public kit::BMKMapViewDelegate,
                                      public kit::BMKGeoCodeSearchDelegate,
                                      public kit::SearchBarDelegate,
                                      public kit::TableViewDataSource,
                                      public kit::TableViewDelegate,
                                      public kit::BMKPoiSearchDelegate {
 public:
  static constexpr double kDefaultLatitude = 39.799484, kDefaultLongitude = 116.512409;
  static constexpr int kNoResultTag = 1000;
  static constexpr int kSearchRadius = 100000, kSearchCapacity = 50;

  static std::shared_ptr<KTLOAboutCarMapViewController> initWithNibName_bundle(
      const std::optional<std::string>& nibName, const std::optional<std::string>& bundle);
  KTLOAboutCarMapViewController();

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void clickEnterButton();
  void getUserLocation();
  void geoRevealAddress();
  void setDefaultCoordinate();
  void searchResultSetWithResultName(const std::string& name);
  void tableViewReloadData_withDataArray(kit::TableView& table, const std::vector<kit::BMKPoiInfo>& data);
  // The SDK's conversion of a GPS fix into map coordinates.
  static kit::LocationCoordinate2D getBaiDuCoordinateWithLocation(const kit::Location& location);

  // ---- the SDK's answers
  std::shared_ptr<kit::BMKPinAnnotationView> mapView_viewForAnnotation(
      kit::BMKMapView& mapView, const std::shared_ptr<kit::BMKPointAnnotation>& annotation) override;
  void onGetReverseGeoCodeResult_result_errorCode(kit::BMKGeoCodeSearch& searcher,
                                                  const kit::BMKReverseGeoCodeResult& result, int error) override;
  void onGetPoiResult_result_errorCode(kit::BMKPoiSearch& searcher, const kit::BMKPoiResult& result,
                                       int error) override;

  // ---- search bar
  bool searchBarShouldBeginEditing(kit::SearchBar& bar) override;
  void searchBarTextDidBeginEditing(kit::SearchBar& bar) override;
  void searchBar_textDidChange(kit::SearchBar& bar, const std::string& text) override;
  void searchBarSearchButtonClicked(kit::SearchBar& bar) override;
  void searchBarCancelButtonClicked(kit::SearchBar& bar) override;

  // ---- the two lists
  long tableView_numberOfRowsInSection(kit::TableView& tableView, long section) override;
  std::shared_ptr<kit::TableViewCell> tableView_cellForRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) override;
  double tableView_heightForRowAtIndexPath(kit::TableView&, kit::IndexPath) override { return 44; }
  void tableView_didSelectRowAtIndexPath(kit::TableView& tableView, kit::IndexPath indexPath) override;

  void setDelegate(std::weak_ptr<KTLOGeiPoiInfoDelegate> delegate) { delegate_ = std::move(delegate); }
  const std::shared_ptr<kit::BMKMapView>& baiduMapView() const { return baiduMapView_; }
  const std::shared_ptr<kit::SearchBar>& searchBar() const { return searchBar_; }
  const std::shared_ptr<kit::TableView>& nearbyPoiList() const { return nearbyPoiList_; }
  const std::shared_ptr<kit::TableView>& searchTableView() const { return searchTableView_; }
  const std::shared_ptr<kit::View>& searchBackgroundView() const { return searchBackgroundView_; }
  const std::shared_ptr<kit::BMKPointAnnotation>& currentAnnotation() const { return currentAnnotation_; }
  const std::optional<std::string>& currentAddress() const { return currentAddress_; }
  const std::vector<kit::BMKPoiInfo>& currentPointsArray() const { return currentPointsArray_; }
  const std::vector<kit::BMKPoiInfo>& searchDataArray() const { return searchDataArray_; }
  const std::string& infoStr() const { return infoStr_; }
  const std::shared_ptr<kit::BMKGeoCodeSearch>& geoCodeSearch() const { return geoCodeSearch_; }
  const std::shared_ptr<kit::BMKPoiSearch>& poiSearch() const { return poiSearch_; }

 private:
  std::shared_ptr<kit::TableView> createTableViewWithFrame(const kit::Rect& frame);
  void createCustomSearchBar();
  void createSearchBackgroundView();
  void placePin(const kit::LocationCoordinate2D& coordinate);
  void setEnterEnabled(bool enabled);
  std::shared_ptr<KTLOAboutCarMapViewController> selfMap() { return selfAs<KTLOAboutCarMapViewController>(); }

  std::weak_ptr<KTLOGeiPoiInfoDelegate> delegate_;
  std::shared_ptr<kit::BMKMapView> baiduMapView_;
  std::shared_ptr<kit::SearchBar> searchBar_;
  std::shared_ptr<kit::TableView> nearbyPoiList_, searchTableView_;
  std::shared_ptr<kit::View> searchBackgroundView_;
  std::shared_ptr<kit::BMKGeoCodeSearch> geoCodeSearch_;
  std::shared_ptr<kit::BMKPoiSearch> poiSearch_;
  std::shared_ptr<kit::BMKPointAnnotation> currentAnnotation_;
  std::optional<std::string> currentAddress_;
  std::vector<kit::BMKPoiInfo> currentPointsArray_, searchDataArray_;
  std::string infoStr_;
  std::shared_ptr<KTLOLocationWorker> locationWorker_;
  std::shared_ptr<kit::BarButtonItem> enterItem_;
  std::shared_ptr<kit::Button> locateButton_;
};
