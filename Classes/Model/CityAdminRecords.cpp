#include "Model/CityAdminRecords.h"

// The city administration records are field lists only; this unit keeps the header
// compiling on its own.
