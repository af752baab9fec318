#include "simulation/SimZustand.h"

int32_t SimPosition = 0;
