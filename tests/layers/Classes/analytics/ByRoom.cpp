#include "home/HomeViewController.h"
