#include "View/Union/UnionHelpDialog.h"

