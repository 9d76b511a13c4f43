#include "benefits/BenefitClasses.h"

#include "benefits/AnnualMeetingViewController.h"
#include "benefits/BenefitViewController.h"
#include "benefits/InformationViewController.h"
#include "benefits/NewsDetailViewController.h"
#include "benefits/NewsListTableViewController.h"
#include "benefits/NewsTableViewController.h"

void BenefitClasses::registerClasses() {
  BenefitViewController::registerClass();
  NewsTableViewController::registerClass();
  NewsListTableViewController::registerClass();
  NewsDetailViewController::registerClass();
  InformationViewController::registerClass();
  AnnualMeetingViewController::registerClass();
}
