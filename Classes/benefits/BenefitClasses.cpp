#include "benefits/BenefitClasses.h"

#include "benefits/BenefitViewController.h"

void BenefitClasses::registerClasses() { BenefitViewController::registerClass(); }
