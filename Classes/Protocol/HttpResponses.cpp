#include "Protocol/HttpResponses.h"

// The classes are generated from their field lists in the header; this unit checks that the
// header stands on its own.
