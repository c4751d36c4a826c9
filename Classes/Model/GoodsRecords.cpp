#include "Model/GoodsRecords.h"

// The goods records are field lists only; this unit keeps the header compiling on its own.
