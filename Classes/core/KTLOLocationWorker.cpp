#include "core/KTLOLocationWorker.h"

#include "foundation/DeviceProfile.h"
#include "foundation/TextForms.h"
#include "shell/warningColumn.h"
#include "ui/AlertView.h"
#include "ui/Application.h"
#include "ui/Window.h"

std::shared_ptr<KTLOLocationWorker> KTLOLocationWorker::init() {
  std::shared_ptr<KTLOLocationWorker> worker(new KTLOLocationWorker());
  worker->horizontalAccuracy_ = 0;
  if (kit::LocationManager::locationServicesEnabled() &&
      kit::LocationManager::authorizationStatus() != kit::AuthorizationStatus::Denied) {
    worker->noLocation_ = false;
    worker->getUserLocation();
  } else {
    kit::AlertView::initWithTitle_message_delegate_cancelButtonTitle_otherButtonTitles(
        std::string(), std::string(kNoLocationMessage), {}, std::string("知道了"), {"取消"})
        ->show();
    worker->noLocation_ = true;
  }
  return worker;
}

KTLOLocationWorker::~KTLOLocationWorker() = default;

void KTLOLocationWorker::getUserLocation() {
  locationManager_ = kit::LocationManager::make();  // the manager it replaces goes, and stops
  if (kit::intValue(kit::DeviceProfile::current().systemVersion()) >= 8)
    locationManager_->requestWhenInUseAuthorization();
  std::shared_ptr<kit::LocationManagerDelegate> self = std::static_pointer_cast<KTLOLocationWorker>(shared_from_this());
  locationManager_->setDelegate(self);
  locationManager_->setDesiredAccuracy(kit::kLocationAccuracyBest);
  startLocation();
}

void KTLOLocationWorker::startLocation() {
  if (locationManager_) locationManager_->startUpdatingLocation();
}

void KTLOLocationWorker::setFinishedLocation(FinishedLocation block) { finishedLocation_ = std::move(block); }

void KTLOLocationWorker::setFaliedLocation(FaliedLocation block) {
  faliedLocation_ = std::move(block);
  if (noLocation_ && faliedLocation_) {
    auto failed = faliedLocation_;  // the block may replace itself
    failed(std::nullopt);
  }
}

// ---- the location manager's reports --------------------------------------------------

void KTLOLocationWorker::locationManager_didChangeAuthorizationStatus(kit::LocationManager& manager,
                                                                      kit::AuthorizationStatus status) {
  if (status == kit::AuthorizationStatus::NotDetermined && manager.respondsToSelector("requestAlwaysAuthorization"))
    manager.requestWhenInUseAuthorization();
}

void KTLOLocationWorker::locationManager_didUpdateLocations(kit::LocationManager& manager,
                                                            const std::vector<kit::Location>& locations) {
  manager.stopUpdatingLocation();
  if (locations.empty()) return;
  const kit::Location location = locations.back();
  if (horizontalAccuracy_ >= kAccuracyCheckFrom && location.horizontalAccuracy > horizontalAccuracy_) {
    showFailedToast();
    fail(std::nullopt);
    return;
  }
  currentCoordinate_ = location.coordinate;
  if (finishedLocation_) {
    auto finished = finishedLocation_;
    finished(location);
  }
}

void KTLOLocationWorker::locationManager_didFailWithError(kit::LocationManager& manager,
                                                          const kit::LocationError& error) {
  showFailedToast();
  fail(error);
}

void KTLOLocationWorker::showFailedToast() {
  auto window = kit::Application::shared().keyWindow();
  warningColumn::baseHideLoadingShow_messageNSString_place_afterDelay(1, std::string(kFailedToast), window, 1);
}

void KTLOLocationWorker::fail(const std::optional<kit::LocationError>& error) {
  if (!faliedLocation_) return;
  auto failed = faliedLocation_;
  failed(error);
}
