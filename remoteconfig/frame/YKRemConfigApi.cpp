#include "YKRemConfigApi.h"
