#include "Model/EventRecords.h"

// The event, sign-in and online reward records are field lists only; this unit keeps the
// header compiling on its own.
