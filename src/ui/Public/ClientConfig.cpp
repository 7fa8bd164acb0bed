#include "Public/ClientConfig.h"
