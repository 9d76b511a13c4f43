#include "leave/LeaveClasses.h"

#include <mutex>

#include "leave/AddExtraWorkViewController.h"
#include "leave/ExtraWorkListViewController.h"
#include "leave/HolidayBankViewController.h"
#include "leave/HolidayReasonViewController.h"
#include "leave/HolidayTipsViewController.h"
#include "leave/HolidayViewController.h"
#include "leave/NewHolidayBankViewController.h"
#include "leave/NewHolidayViewController.h"
#include "leave/PublicAlterViewController.h"
#include "leave/TestUploadingImageViewController.h"

void LeaveClasses::registerClasses() {
  static std::once_flag once;
  std::call_once(once, [] {
    NewHolidayBankViewController::registerClass();
    HolidayBankViewController::registerClass();
    HolidayTipsViewController::registerClass();
    ExtraWorkListViewController::registerClass();
    AddExtraWorkViewController::registerClass();
    HolidayReasonViewController::registerClass();
    HolidayViewController::registerClass();
    NewHolidayViewController::registerClass();
    PublicAlterViewController::registerClass();
    TestUploadingImageViewController::registerClass();
  });
}
