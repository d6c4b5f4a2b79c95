#include "catalogue/grade_parameters.h"
