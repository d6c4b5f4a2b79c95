#include "calc/cost_of_living.h"
