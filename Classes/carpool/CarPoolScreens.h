#pragma once
// Registers the car-pool screens by class name: the entry screen the home
// page opens ("AboutCarsViewController") and the screens it pushes.
class CarPoolScreens {
 public:
  static void registerClasses();
};
