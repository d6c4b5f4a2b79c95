#include "catalogue/steps.h"
