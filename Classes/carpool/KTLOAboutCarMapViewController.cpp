#include "carpool/KTLOAboutCarMapViewController.h"

#include "core/KTLOLocationWorker.h"
#include "core/PublicMethods.h"
#include "foundation/TextForms.h"
#include "sdk/MapCoordinates.h"
#include "ui/Button.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/NavigationController.h"
#include "ui/TableViewCell.h"
#include "ui/TextField.h"

namespace {

constexpr double kBarTop = 7, kBarHeight = 30, kMapTop = 44, kMapHeight = 234, kLocate = 27;
constexpr const char* kEnterTitle = "确定";

std::string handBack(const std::string& name, const kit::LocationCoordinate2D& pt) {
  return kit::format("%@,%lf,%lf", {kit::Value(name), kit::Value(pt.latitude), kit::Value(pt.longitude)});
}

}  // namespace

std::shared_ptr<KTLOAboutCarMapViewController> KTLOAboutCarMapViewController::initWithNibName_bundle(
    const std::optional<std::string>&, const std::optional<std::string>&) {
  return std::make_shared<KTLOAboutCarMapViewController>();
}

KTLOAboutCarMapViewController::KTLOAboutCarMapViewController()
    : currentAnnotation_(std::make_shared<kit::BMKPointAnnotation>()) {}

kit::LocationCoordinate2D KTLOAboutCarMapViewController::getBaiDuCoordinateWithLocation(const kit::Location& location) {
  return kit::convertGpsToMapService(location.coordinate);
}

std::shared_ptr<kit::TableView> KTLOAboutCarMapViewController::createTableViewWithFrame(const kit::Rect& frame) {
  auto table = std::make_shared<kit::TableView>(frame);
  auto self = selfMap();
  table->setDataSource(self);
  table->setDelegate(self);
  auto none = std::make_shared<kit::Label>(kit::Rect(0, 20, frame.width(), 24));
  none->setText(std::string("无结果"));
  none->setTextAlignment(kit::TextAlignment::Center);
  none->setTextColor(PublicMethods::hexStringToColor("#999999"));
  none->setFont(kit::Font::systemFontOfSize(15));
  none->setTag(kNoResultTag);
  none->setHidden(true);
  table->addSubview(none);
  view()->addSubview(table);
  return table;
}

void KTLOAboutCarMapViewController::createCustomSearchBar() {
  const double w = view()->bounds().width();
  searchBar_ = std::make_shared<kit::SearchBar>(kit::Rect(0, kBarTop, w, kBarHeight));
  searchBar_->setPlaceholder(std::string("搜索地点"));
  searchBar_->setBarTintColor(kit::Color::clear());
  searchBar_->setBackgroundColor(kit::Color::clear());
  searchBar_->setTintColor(kit::Color::gray());
  searchBar_->setBackgroundImage(PublicMethods::makeAbigImage(kit::Image::imageNamed("sear_bg.png")));
  searchBar_->setSearchFieldBackgroundImage_forState(PublicMethods::makeAbigImage(kit::Image::imageNamed("bg_搜索框.png")),
                                                     kit::ControlStateNormal);
  searchBar_->searchField()->setTextColor(PublicMethods::hexStringToColor("#666666"));
  searchBar_->setDelegate(selfAs<kit::SearchBarDelegate>());
  view()->addSubview(searchBar_);
}

void KTLOAboutCarMapViewController::createSearchBackgroundView() {
  searchBackgroundView_ = std::make_shared<kit::View>(kit::Rect(0, kMapTop, view()->bounds().width(), 400));
  searchBackgroundView_->setBackgroundColor(kit::Color::black().withAlpha(0.5));
  searchBackgroundView_->setHidden(true);
  view()->insertSubview_atIndex(searchBackgroundView_, 0);
}

void KTLOAboutCarMapViewController::viewDidLoad() {
  ViewController::viewDidLoad();
  view()->setBackgroundColor(kit::Color::whiteColor());
  const double w = view()->bounds().width(), h = view()->bounds().height();
  std::weak_ptr<KTLOAboutCarMapViewController> weak = selfMap();
  enterItem_ = kit::BarButtonItem::initWithTitle_style_target_action(
      std::string(kEnterTitle), kit::BarButtonItemStyle::Plain, [weak](kit::BarButtonItem&) {
        if (auto screen = weak.lock()) screen->clickEnterButton();
      });
  navigationItem()->setRightBarButtonItem(enterItem_);

  createSearchBackgroundView();
  createCustomSearchBar();
  baiduMapView_ = kit::BMKMapView::initWithFrame({0, kMapTop, w, kMapHeight});
  baiduMapView_->setZoomLevel(17);
  baiduMapView_->setShowsUserLocation(true);
  baiduMapView_->setZoomEnabled(true);
  baiduMapView_->setZoomEnabledWithTap(true);
  view()->addSubview(baiduMapView_);
  locateButton_ = kit::Button::buttonWithType(kit::ButtonType::Custom);
  locateButton_->setFrame({w - kLocate - 10, kMapTop + kMapHeight - kLocate - 10, kLocate, kLocate});
  locateButton_->setImage_forState(kit::Image::imageNamed("定位图标"), kit::ControlStateNormal);
  locateButton_->addTarget_action_forControlEvents(
      this,
      [weak](kit::Control&) {
        if (auto screen = weak.lock()) screen->getUserLocation();
      },
      kit::ControlEventTouchUpInside);
  view()->addSubview(locateButton_);
  nearbyPoiList_ = createTableViewWithFrame({0, kMapTop + kMapHeight, w, h - kMapTop - kMapHeight});
  searchTableView_ = createTableViewWithFrame({0, kMapTop, w, h - kMapTop});
  searchTableView_->setHidden(true);

  geoCodeSearch_ = std::make_shared<kit::BMKGeoCodeSearch>();
  poiSearch_ = std::make_shared<kit::BMKPoiSearch>();

  locationWorker_ = KTLOLocationWorker::init();
  locationWorker_->setFinishedLocation([weak](const kit::Location& location) {
    auto screen = weak.lock();
    if (!screen) return;
    const auto coordinate = getBaiDuCoordinateWithLocation(location);
    screen->baiduMapView_->setCenterCoordinate(coordinate);
    screen->baiduMapView_->setZoomLevel(17);
    screen->currentAnnotation_ = std::make_shared<kit::BMKPointAnnotation>();
    screen->placePin(coordinate);
    screen->geoRevealAddress();
  });
  locationWorker_->setFaliedLocation([weak](const std::optional<kit::LocationError>&) {
    if (auto screen = weak.lock()) screen->setDefaultCoordinate();
  });
}

void KTLOAboutCarMapViewController::placePin(const kit::LocationCoordinate2D& coordinate) {
  currentAnnotation_->setCoordinate(coordinate);
  baiduMapView_->removeAnnotations(baiduMapView_->annotations());
  baiduMapView_->addAnnotation(currentAnnotation_);
}

void KTLOAboutCarMapViewController::setDefaultCoordinate() {
  const kit::LocationCoordinate2D fallback{kDefaultLatitude, kDefaultLongitude};
  baiduMapView_->setCenterCoordinate(fallback);
  placePin(fallback);
  geoRevealAddress();
}

void KTLOAboutCarMapViewController::viewWillAppear(bool animated) {
  ViewController::viewWillAppear(animated);
  baiduMapView_->viewWillAppear();
  baiduMapView_->setDelegate(selfAs<kit::BMKMapViewDelegate>());
  geoCodeSearch_->setDelegate(selfAs<kit::BMKGeoCodeSearchDelegate>());
  poiSearch_->setDelegate(selfAs<kit::BMKPoiSearchDelegate>());
}

void KTLOAboutCarMapViewController::viewWillDisappear(bool animated) {
  ViewController::viewWillDisappear(animated);
  baiduMapView_->viewWillDisappear();
  baiduMapView_->setDelegate({});
  geoCodeSearch_->setDelegate({});
  poiSearch_->setDelegate({});
}

void KTLOAboutCarMapViewController::getUserLocation() {
  if (locationWorker_) locationWorker_->startLocation();
}

void KTLOAboutCarMapViewController::geoRevealAddress() {
  if (!geoCodeSearch_->hasDelegate()) geoCodeSearch_->setDelegate(selfAs<kit::BMKGeoCodeSearchDelegate>());
  geoCodeSearch_->reverseGeoCode({currentAnnotation_->coordinate()});
}

std::shared_ptr<kit::BMKPinAnnotationView> KTLOAboutCarMapViewController::mapView_viewForAnnotation(
    kit::BMKMapView& mapView, const std::shared_ptr<kit::BMKPointAnnotation>& annotation) {
  auto pin = mapView.dequeueReusableAnnotationViewWithIdentifier("annotationView");
  if (!pin) pin = kit::BMKPinAnnotationView::initWithAnnotation_reuseIdentifier(annotation, "annotationView");
  pin->setAnnotation(annotation);
  pin->setPinColor(kit::BMKPinAnnotationColorRed);
  pin->setCanShowCallout(true);
  return pin;
}

void KTLOAboutCarMapViewController::onGetReverseGeoCodeResult_result_errorCode(kit::BMKGeoCodeSearch&,
                                                                              const kit::BMKReverseGeoCodeResult& result,
                                                                              int) {
  currentAddress_ = result.address;
  if (!currentAnnotation_->title()) currentAnnotation_->setTitle(result.address);
  baiduMapView_->selectAnnotation_animated(currentAnnotation_, true);
  currentPointsArray_ = result.poiList;
  tableViewReloadData_withDataArray(*nearbyPoiList_, currentPointsArray_);
}

void KTLOAboutCarMapViewController::tableViewReloadData_withDataArray(kit::TableView& table,
                                                                      const std::vector<kit::BMKPoiInfo>& data) {
  table.reloadData();
  if (auto none = table.viewWithTag(kNoResultTag)) none->setHidden(!data.empty());
}

void KTLOAboutCarMapViewController::setEnterEnabled(bool enabled) {
  enterItem_->setTitle(enabled ? std::optional<std::string>(kEnterTitle) : std::nullopt);
  enterItem_->setEnabled(enabled);
}

void KTLOAboutCarMapViewController::searchResultSetWithResultName(const std::string& name) {
  searchTableView_->setHidden(true);
  setEnterEnabled(true);
  searchBar_->resignFirstResponder();
  searchBar_->setText(name);
  searchBar_->setShowsCancelButton(false);
}

long KTLOAboutCarMapViewController::tableView_numberOfRowsInSection(kit::TableView& tableView, long) {
  return static_cast<long>(&tableView == searchTableView_.get() ? searchDataArray_.size() : currentPointsArray_.size());
}

std::shared_ptr<kit::TableViewCell> KTLOAboutCarMapViewController::tableView_cellForRowAtIndexPath(
    kit::TableView& tableView, kit::IndexPath indexPath) {
  auto cell = tableView.dequeueReusableCellWithIdentifier("cell");
  if (!cell) cell = kit::TableViewCell::initWithStyle_reuseIdentifier(kit::TableViewCellStyle::Default, "cell");
  const auto& data = &tableView == searchTableView_.get() ? searchDataArray_ : currentPointsArray_;
  const auto row = static_cast<std::size_t>(indexPath.row);
  cell->textLabel()->setText(row < data.size() ? std::optional<std::string>(data[row].name) : std::nullopt);
  cell->textLabel()->setFont(kit::Font::systemFontOfSize(15));
  return cell;
}

void KTLOAboutCarMapViewController::tableView_didSelectRowAtIndexPath(kit::TableView& tableView,
                                                                      kit::IndexPath indexPath) {
  const bool fromSearch = &tableView == searchTableView_.get();
  const auto& data = fromSearch ? searchDataArray_ : currentPointsArray_;
  const auto row = static_cast<std::size_t>(indexPath.row);
  if (row >= data.size()) return;
  const kit::BMKPoiInfo place = data[row];
  if (fromSearch) {
    searchTableView_->setHidden(true);
    setEnterEnabled(true);
    searchResultSetWithResultName("");
  } else {
    nearbyPoiList_->reloadData();
  }
  baiduMapView_->removeAnnotation(currentAnnotation_);
  currentAnnotation_->setCoordinate(place.pt);
  currentAnnotation_->setTitle(place.name);
  placePin(place.pt);
  baiduMapView_->setCenterCoordinate_animated(place.pt, true);
  baiduMapView_->selectAnnotation_animated(currentAnnotation_, true);
  infoStr_ = handBack(place.name, place.pt);
  if (fromSearch) geoRevealAddress();
}

bool KTLOAboutCarMapViewController::searchBarShouldBeginEditing(kit::SearchBar&) { return true; }

void KTLOAboutCarMapViewController::searchBarTextDidBeginEditing(kit::SearchBar& bar) {
  bar.setShowsCancelButton_animated(true, true);
  if (auto cancel = bar.cancelButton()) {
    cancel->setTitle_forState(std::string("取消"), kit::ControlStateNormal);
    cancel->setTitleColor_forState(PublicMethods::hexStringToColor("#999999"), kit::ControlStateNormal);
    cancel->titleLabel()->setTextAlignment(kit::TextAlignment::Center);
    cancel->titleLabel()->setFont(kit::Font::systemFontOfSize(15));
  }
  if (searchTableView_->isHidden()) {
    view()->bringSubviewToFront(searchBackgroundView_.get());
    searchBackgroundView_->setHidden(false);
  }
}

void KTLOAboutCarMapViewController::searchBar_textDidChange(kit::SearchBar&, const std::string& text) {
  searchTableView_->setHidden(false);
  view()->bringSubviewToFront(searchTableView_.get());
  searchBackgroundView_->setHidden(true);
  setEnterEnabled(false);
  searchDataArray_.clear();
  searchTableView_->reloadData();
  if (auto none = searchTableView_->viewWithTag(kNoResultTag)) none->setHidden(text.empty() || none->isHidden());
}

void KTLOAboutCarMapViewController::searchBarSearchButtonClicked(kit::SearchBar& bar) {
  kit::BMKNearbySearchOption option;
  option.location = currentAnnotation_->coordinate();
  option.radius = kSearchRadius;
  option.keyword = bar.text();
  option.pageCapacity = kSearchCapacity;
  if (poiSearch_->poiSearchNearBy(option))
    bar.resignFirstResponder();
  else
    searchResultSetWithResultName("");
}

void KTLOAboutCarMapViewController::onGetPoiResult_result_errorCode(kit::BMKPoiSearch&, const kit::BMKPoiResult& result,
                                                                    int) {
  searchDataArray_.clear();
  if (!result.poiInfoList.empty()) {
    for (const auto& place : result.poiInfoList) {
      if (searchDataArray_.size() >= static_cast<std::size_t>(kSearchCapacity)) break;
      searchDataArray_.push_back(place);
    }
    searchBar_->setShowsCancelButton(false);
  }
  tableViewReloadData_withDataArray(*searchTableView_, searchDataArray_);
}

void KTLOAboutCarMapViewController::searchBarCancelButtonClicked(kit::SearchBar&) {
  searchResultSetWithResultName("");
  searchBackgroundView_->setHidden(true);
}

void KTLOAboutCarMapViewController::clickEnterButton() {
  if (infoStr_.empty() && currentAnnotation_ && currentAddress_)
    infoStr_ = handBack(*currentAddress_, currentAnnotation_->coordinate());
  auto delegate = delegate_.lock();
  if (delegate && delegate->answersGetPoiInfo())
    delegate->getPoiInfoWithInfoStr(infoStr_.empty() ? std::nullopt : std::optional<std::string>(infoStr_));
  if (auto* nav = navigationController()) nav->popViewControllerAnimated(true);
}
