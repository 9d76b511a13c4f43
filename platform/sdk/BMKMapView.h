#pragma once
// The map SDK's map view, standing in for the vendor's: a view showing the
// map around its centre at a zoom level, with point annotations painted as
// pins (and the selected one's title as a callout above it). The map itself
// is painted plainly: streets on a grid and the gazetteer's places near the
// centre with their names.
//
// The delegate (held weakly) is asked for the view of each added
// annotation; without one a red pin with a callout is used. The view keeps
// its annotations. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/Location.h"
#include "foundation/Object.h"
#include "ui/View.h"

namespace kit {

class BMKMapView;

class BMKPointAnnotation : public Object {
 public:
  const LocationCoordinate2D& coordinate() const { return coordinate_; }
  void setCoordinate(const LocationCoordinate2D& c) { coordinate_ = c; }
  const std::optional<std::string>& title() const { return title_; }
  void setTitle(std::optional<std::string> title) { title_ = std::move(title); }

 private:
  LocationCoordinate2D coordinate_;
  std::optional<std::string> title_;
};

enum BMKPinAnnotationColor { BMKPinAnnotationColorRed = 0, BMKPinAnnotationColorGreen = 1, BMKPinAnnotationColorPurple = 2 };

class BMKPinAnnotationView : public Object {
 public:
  static std::shared_ptr<BMKPinAnnotationView> initWithAnnotation_reuseIdentifier(
      std::shared_ptr<BMKPointAnnotation> annotation, std::string reuseIdentifier);
  const std::shared_ptr<BMKPointAnnotation>& annotation() const { return annotation_; }
  void setAnnotation(std::shared_ptr<BMKPointAnnotation> annotation) { annotation_ = std::move(annotation); }
  const std::string& reuseIdentifier() const { return reuseIdentifier_; }
  int pinColor() const { return pinColor_; }
  void setPinColor(int color) { pinColor_ = color; }
  bool canShowCallout() const { return canShowCallout_; }
  void setCanShowCallout(bool on) { canShowCallout_ = on; }

 private:
  std::shared_ptr<BMKPointAnnotation> annotation_;
  std::string reuseIdentifier_;
  int pinColor_ = BMKPinAnnotationColorRed;
  bool canShowCallout_ = true;
};

class BMKMapViewDelegate {
 public:
  virtual ~BMKMapViewDelegate() = default;
  virtual std::shared_ptr<BMKPinAnnotationView> mapView_viewForAnnotation(
      BMKMapView& mapView, const std::shared_ptr<BMKPointAnnotation>& annotation) {
    return nullptr;
  }
};

class BMKMapView : public View {
 public:
  explicit BMKMapView(const Rect& frame = {});
  static std::shared_ptr<BMKMapView> initWithFrame(const Rect& frame);

  double zoomLevel() const { return zoomLevel_; }
  void setZoomLevel(double level);
  bool showsUserLocation() const { return showsUserLocation_; }
  void setShowsUserLocation(bool on) { showsUserLocation_ = on; }
  bool zoomEnabled() const { return zoomEnabled_; }
  void setZoomEnabled(bool on) { zoomEnabled_ = on; }
  bool zoomEnabledWithTap() const { return zoomEnabledWithTap_; }
  void setZoomEnabledWithTap(bool on) { zoomEnabledWithTap_ = on; }

  const LocationCoordinate2D& centerCoordinate() const { return center_; }
  void setCenterCoordinate(const LocationCoordinate2D& c) { setCenterCoordinate_animated(c, false); }
  void setCenterCoordinate_animated(const LocationCoordinate2D& c, bool animated);
  // The span the view shows, in degrees of latitude and longitude.
  struct Region {
    LocationCoordinate2D center;
    double latitudeDelta = 0, longitudeDelta = 0;
  };
  Region region() const;
  // Where a coordinate falls in the view's bounds.
  Point convertCoordinate(const LocationCoordinate2D& c) const;

  const std::vector<std::shared_ptr<BMKPointAnnotation>>& annotations() const { return annotations_; }
  void addAnnotation(const std::shared_ptr<BMKPointAnnotation>& annotation);
  void removeAnnotation(const std::shared_ptr<BMKPointAnnotation>& annotation);
  void removeAnnotations(const std::vector<std::shared_ptr<BMKPointAnnotation>>& annotations);
  void selectAnnotation_animated(const std::shared_ptr<BMKPointAnnotation>& annotation, bool animated);
  std::shared_ptr<BMKPointAnnotation> selectedAnnotation() const { return selected_.lock(); }
  std::shared_ptr<BMKPinAnnotationView> viewForAnnotation(const BMKPointAnnotation* annotation) const;
  std::shared_ptr<BMKPinAnnotationView> dequeueReusableAnnotationViewWithIdentifier(const std::string& identifier);

  void viewWillAppear() { shown_ = true; }
  void viewWillDisappear() { shown_ = false; }
  bool isShownByOwner() const { return shown_; }

  const std::weak_ptr<BMKMapViewDelegate>& delegate() const { return delegate_; }
  void setDelegate(std::weak_ptr<BMKMapViewDelegate> delegate) { delegate_ = std::move(delegate); }

  bool drawsItself() const override { return true; }
  void drawRect(GraphicsContext& context, const Rect& rect) override;

 private:
  double metresPerPoint() const;
  void drawStreets(GraphicsContext& context) const;
  void drawPlaces(GraphicsContext& context) const;
  void drawPin(GraphicsContext& context, const BMKPointAnnotation& annotation) const;

  double zoomLevel_ = 15;
  bool showsUserLocation_ = false, zoomEnabled_ = true, zoomEnabledWithTap_ = true, shown_ = false;
  LocationCoordinate2D center_{39.915, 116.404};
  std::vector<std::shared_ptr<BMKPointAnnotation>> annotations_;
  std::vector<std::shared_ptr<BMKPinAnnotationView>> annotationViews_;  // one per annotation, same order
  std::vector<std::shared_ptr<BMKPinAnnotationView>> reusable_;
  std::weak_ptr<BMKPointAnnotation> selected_;
  std::weak_ptr<BMKMapViewDelegate> delegate_;
};

}  // namespace kit
