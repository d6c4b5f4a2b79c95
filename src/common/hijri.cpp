#include "common/hijri.h"
