#include "View/Progress/TaskDialog.h"

