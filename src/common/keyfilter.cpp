#include "common/keyfilter.h"
