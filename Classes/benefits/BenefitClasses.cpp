#include "benefits/BenefitClasses.h"

#include "benefits/BenefitViewController.h"
#include "benefits/NewsListTableViewController.h"
#include "benefits/NewsTableViewController.h"

void BenefitClasses::registerClasses() {
  BenefitViewController::registerClass();
  NewsTableViewController::registerClass();
  NewsListTableViewController::registerClass();
}
