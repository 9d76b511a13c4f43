// The application delegate routes into the features.
#include "home/HomeViewController.h"
