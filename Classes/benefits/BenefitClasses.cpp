#include "benefits/BenefitClasses.h"

#include "benefits/BenefitViewController.h"
#include "benefits/BinDingKTShoppingViewController.h"
#include "benefits/BindingAccountViewController.h"
#include "benefits/BindingKTShoppingAccountTableViewController.h"
#include "benefits/BindingShoppingIDViewController.h"
#include "benefits/IdentityAuthenticationViewController.h"
#include "benefits/MyAccountsViewController.h"
#include "benefits/NewsListTableViewController.h"
#include "benefits/NewsTableViewController.h"

void BenefitClasses::registerClasses() {
  BenefitViewController::registerClass();
  NewsTableViewController::registerClass();
  NewsListTableViewController::registerClass();
  MyAccountsViewController::registerClass();
  BindingKTShoppingAccountTableViewController::registerClass();
  BinDingKTShoppingViewController::registerClass();
  BindingShoppingIDViewController::registerClass();
  IdentityAuthenticationViewController::registerClass();
  BindingAccountViewController::registerClass();
}
