#pragma once
// Registers the benefit, news and account screens that other screens open
// by class name (the home grid's native items, the me page). Idempotent.
class BenefitClasses {
 public:
  static void registerClasses();
};
