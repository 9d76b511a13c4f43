#pragma once
#include "ui/View.h"
#include "../../Classes/home/HomeViewController.h"
