#include "View/Progress/NobilityDialog.h"

