#include "sdk/BMKMapView.h"

#include <algorithm>
#include <cmath>

#include "sdk/MapGazetteer.h"
#include "ui/Color.h"
#include "ui/Font.h"
#include "ui/GraphicsContext.h"
#include "ui/TextMeasure.h"

namespace kit {

namespace {

constexpr double kPi = 3.14159265358979324;
constexpr double kMetresPerDegreeLatitude = 110574;
constexpr double kMetresPerDegreeLongitudeAtEquator = 111320;
constexpr double kMinorStreetMetres = 100;
constexpr double kMajorStreetEvery = 4;  // minor streets
constexpr double kPinHeight = 26;
constexpr double kPinHead = 8;

Color pinColorOf(int color) {
  switch (color) {
    case BMKPinAnnotationColorGreen: return Color::rgb255(52, 168, 83);
    case BMKPinAnnotationColorPurple: return Color::rgb255(142, 68, 173);
    default: return Color::rgb255(229, 57, 53);
  }
}

}  // namespace

std::shared_ptr<BMKPinAnnotationView> BMKPinAnnotationView::initWithAnnotation_reuseIdentifier(
    std::shared_ptr<BMKPointAnnotation> annotation, std::string reuseIdentifier) {
  auto view = std::make_shared<BMKPinAnnotationView>();
  view->annotation_ = std::move(annotation);
  view->reuseIdentifier_ = std::move(reuseIdentifier);
  return view;
}

BMKMapView::BMKMapView(const Rect& frame) : View(frame) { setClipsToBounds(true); }

std::shared_ptr<BMKMapView> BMKMapView::initWithFrame(const Rect& frame) { return std::make_shared<BMKMapView>(frame); }

void BMKMapView::setZoomLevel(double level) {
  zoomLevel_ = std::clamp(level, 3.0, 19.0);
  setNeedsDisplay();
}

void BMKMapView::setCenterCoordinate_animated(const LocationCoordinate2D& c, bool) {
  center_ = c;
  setNeedsDisplay();
}

double BMKMapView::metresPerPoint() const {
  return 156543.034 * std::cos(center_.latitude * kPi / 180) / std::pow(2.0, zoomLevel_);
}

BMKMapView::Region BMKMapView::region() const {
  const double mpp = metresPerPoint();
  const double lngMetres = kMetresPerDegreeLongitudeAtEquator * std::cos(center_.latitude * kPi / 180);
  return {center_, bounds().height() * mpp / kMetresPerDegreeLatitude, bounds().width() * mpp / lngMetres};
}

Point BMKMapView::convertCoordinate(const LocationCoordinate2D& c) const {
  const double mpp = metresPerPoint();
  const double lngMetres = kMetresPerDegreeLongitudeAtEquator * std::cos(center_.latitude * kPi / 180);
  return {bounds().width() / 2 + (c.longitude - center_.longitude) * lngMetres / mpp,
          bounds().height() / 2 - (c.latitude - center_.latitude) * kMetresPerDegreeLatitude / mpp};
}

void BMKMapView::addAnnotation(const std::shared_ptr<BMKPointAnnotation>& annotation) {
  if (!annotation || std::find(annotations_.begin(), annotations_.end(), annotation) != annotations_.end()) return;
  std::shared_ptr<BMKPinAnnotationView> view;
  if (auto delegate = delegate_.lock()) view = delegate->mapView_viewForAnnotation(*this, annotation);
  if (!view) view = BMKPinAnnotationView::initWithAnnotation_reuseIdentifier(annotation, "");
  view->setAnnotation(annotation);
  annotations_.push_back(annotation);
  annotationViews_.push_back(view);
  setNeedsDisplay();
}

void BMKMapView::removeAnnotation(const std::shared_ptr<BMKPointAnnotation>& annotation) {
  auto at = std::find(annotations_.begin(), annotations_.end(), annotation);
  if (at == annotations_.end()) return;
  const auto index = static_cast<std::size_t>(at - annotations_.begin());
  auto view = annotationViews_[index];
  if (!view->reuseIdentifier().empty()) reusable_.push_back(view);
  annotations_.erase(at);
  annotationViews_.erase(annotationViews_.begin() + static_cast<std::ptrdiff_t>(index));
  if (selected_.lock() == annotation) selected_.reset();
  setNeedsDisplay();
}

void BMKMapView::removeAnnotations(const std::vector<std::shared_ptr<BMKPointAnnotation>>& annotations) {
  const auto copy = annotations;  // the caller may pass annotations() itself
  for (const auto& a : copy) removeAnnotation(a);
}

void BMKMapView::selectAnnotation_animated(const std::shared_ptr<BMKPointAnnotation>& annotation, bool) {
  if (std::find(annotations_.begin(), annotations_.end(), annotation) == annotations_.end()) return;
  selected_ = annotation;
  setNeedsDisplay();
}

std::shared_ptr<BMKPinAnnotationView> BMKMapView::viewForAnnotation(const BMKPointAnnotation* annotation) const {
  for (std::size_t i = 0; i < annotations_.size(); ++i)
    if (annotations_[i].get() == annotation) return annotationViews_[i];
  return nullptr;
}

std::shared_ptr<BMKPinAnnotationView> BMKMapView::dequeueReusableAnnotationViewWithIdentifier(
    const std::string& identifier) {
  auto at = std::find_if(reusable_.begin(), reusable_.end(), [&](const auto& v) { return v->reuseIdentifier() == identifier; });
  if (at == reusable_.end()) return nullptr;
  auto view = *at;
  reusable_.erase(at);
  return view;
}

void BMKMapView::drawRect(GraphicsContext& context, const Rect&) {
  context.setFillColor(Color::rgb255(242, 239, 233));
  context.fillRect(bounds());
  drawStreets(context);
  drawPlaces(context);
  for (const auto& annotation : annotations_) drawPin(context, *annotation);
}

void BMKMapView::drawStreets(GraphicsContext& context) const {
  const double mpp = metresPerPoint();
  const double step = kMinorStreetMetres / mpp;  // points between streets
  if (step < 4) return;
  const double lngMetres = kMetresPerDegreeLongitudeAtEquator * std::cos(center_.latitude * kPi / 180);
  // Streets stay put on the ground as the centre moves.
  const double eastMetres = center_.longitude * lngMetres, northMetres = center_.latitude * kMetresPerDegreeLatitude;
  const double w = bounds().width(), h = bounds().height();
  const long firstColumn = static_cast<long>(std::floor((eastMetres - w / 2 * mpp) / kMinorStreetMetres));
  const long firstRow = static_cast<long>(std::floor((northMetres - h / 2 * mpp) / kMinorStreetMetres));
  auto street = [&](bool major) {
    context.setStrokeColor(major ? Color::rgb255(255, 226, 150) : Color::whiteColor());
    context.setLineWidth(major ? 7 : 3);
  };
  for (long i = firstColumn; (i * kMinorStreetMetres - eastMetres) / mpp + w / 2 <= w + step; ++i) {
    const double x = (i * kMinorStreetMetres - eastMetres) / mpp + w / 2;
    street(i % static_cast<long>(kMajorStreetEvery) == 0);
    context.strokeLineSegment({x, 0}, {x, h});
  }
  for (long j = firstRow; h / 2 - (j * kMinorStreetMetres - northMetres) / mpp >= -step; ++j) {
    const double y = h / 2 - (j * kMinorStreetMetres - northMetres) / mpp;
    street(j % static_cast<long>(kMajorStreetEvery) == 0);
    context.strokeLineSegment({0, y}, {w, y});
  }
}

void BMKMapView::drawPlaces(GraphicsContext& context) const {
  const Font font = Font::systemFontOfSize(10);
  for (const auto& place : MapGazetteer::shared().places()) {
    const Point p = convertCoordinate(place.pt);
    if (p.x < -40 || p.y < -10 || p.x > bounds().width() + 40 || p.y > bounds().height() + 10) continue;
    context.setFillColor(Color::rgb255(120, 144, 156));
    context.fillEllipseInRect({p.x - 3, p.y - 3, 6, 6});
    context.drawText_atPoint(place.name, {p.x + 5, p.y - 7}, font, Color::rgb255(96, 110, 120));
  }
}

void BMKMapView::drawPin(GraphicsContext& context, const BMKPointAnnotation& annotation) const {
  const auto view = viewForAnnotation(&annotation);
  const Point tip = convertCoordinate(annotation.coordinate());
  const Point head{tip.x, tip.y - kPinHeight + kPinHead};
  context.setFillColor(pinColorOf(view ? view->pinColor() : BMKPinAnnotationColorRed));
  context.moveToPoint(tip);
  context.addLineToPoint({head.x - kPinHead * 0.8, head.y + kPinHead * 0.6});
  context.addLineToPoint({head.x + kPinHead * 0.8, head.y + kPinHead * 0.6});
  context.closePath();
  context.fillPath();
  context.fillEllipseInRect({head.x - kPinHead, head.y - kPinHead, 2 * kPinHead, 2 * kPinHead});
  context.setFillColor(Color::whiteColor());
  context.fillEllipseInRect({head.x - 3, head.y - 3, 6, 6});

  const bool callout = selected_.lock().get() == &annotation && (!view || view->canShowCallout()) &&
                       annotation.title() && !annotation.title()->empty();
  if (!callout) return;
  const Font font = Font::systemFontOfSize(13);
  const double maxWidth = std::max(60.0, bounds().width() - 20);
  const Size text = TextMeasure::sizeWithFont_constrainedToSize(*annotation.title(), font, {maxWidth - 16, 18});
  const double width = std::min(maxWidth, text.width + 16);
  const double x = std::clamp(tip.x - width / 2, 4.0, std::max(4.0, bounds().width() - width - 4));
  const Rect box{x, head.y - kPinHead - 34, width, 28};
  context.setFillColor(Color::white(0, 0.25));
  context.addRoundedRect({box.origin.x + 1, box.origin.y + 2, box.size.width, box.size.height}, 6);
  context.fillPath();
  context.setFillColor(Color::whiteColor());
  context.addRoundedRect(box, 6);
  context.fillPath();
  context.drawText_inRect(*annotation.title(), {box.origin.x + 8, box.origin.y + 5, width - 16, 18}, font,
                          Color::rgb255(51, 51, 51));
}

}  // namespace kit
