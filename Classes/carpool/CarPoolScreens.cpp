#include "carpool/CarPoolScreens.h"

#include "carpool/AboutCarsViewController.h"
#include "carpool/ChengKeDetailViewController.h"
#include "carpool/ChengKeTableViewCell.h"
#include "carpool/CheZhuDetailViewController.h"
#include "carpool/CheZhuTableViewCell.h"
#include "carpool/EditViewController.h"
#include "carpool/FaBuTableViewCell.h"
#include "carpool/FaBuViewController.h"
#include "carpool/MyInformationViewController.h"
#include "carpool/SearchCarsViewController.h"
#include "carpool/WoYueTaViewController.h"
#include "carpool/myInformation1ViewController.h"
#include "carpool/myInformation2ViewController.h"

void CarPoolScreens::registerClasses() {
  AboutCarsViewController::registerClass();
  SearchCarsViewController::registerClass();
  CheZhuDetailViewController::registerClass();
  ChengKeDetailViewController::registerClass();
  WoYueTaViewController::registerClass();
  FaBuViewController::registerClass();
  EditViewController::registerClass();
  MyInformationViewController::registerClass();
  myInformation1ViewController::registerClass();
  myInformation2ViewController::registerClass();
  CheZhuTableViewCell::registerNib();
  ChengKeTableViewCell::registerNib();
  FaBuTableViewCell::registerNib();
}
