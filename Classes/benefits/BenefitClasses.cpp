/*
 * Runs the registration of the benefit, news and account screens one after another, so that they
 * can then be created by class name.
 */
#include "benefits/BenefitClasses.h"

#include "benefits/AnnualMeetingViewController.h"
#include "benefits/BenefitViewController.h"
#include "benefits/InformationViewController.h"
#include "benefits/NewsDetailViewController.h"
#include "benefits/BinDingKTShoppingViewController.h"
#include "benefits/BindingAccountViewController.h"
#include "benefits/BindingKTShoppingAccountTableViewController.h"
#include "benefits/BindingShoppingIDViewController.h"
#include "benefits/IdentityAuthenticationViewController.h"
#include "benefits/MyAccountsViewController.h"
#include "benefits/NewsListTableViewController.h"
#include "benefits/NewsTableViewController.h"
#include "benefits/RecordViewController.h"

void BenefitClasses::registerClasses() {
  // This must have run before a screen is looked up by name. A new screen that is to be opened
  // that way needs its include above and its call in this list. Repeated calls are harmless for
  // BenefitViewController, whose registration sits behind a once flag.
  BenefitViewController::registerClass();
  NewsTableViewController::registerClass();
  NewsListTableViewController::registerClass();
  NewsDetailViewController::registerClass();
  InformationViewController::registerClass();
  AnnualMeetingViewController::registerClass();
  MyAccountsViewController::registerClass();
  BindingKTShoppingAccountTableViewController::registerClass();
  BinDingKTShoppingViewController::registerClass();
  BindingShoppingIDViewController::registerClass();
  IdentityAuthenticationViewController::registerClass();
  BindingAccountViewController::registerClass();
  RecordViewController::registerClass();
}
