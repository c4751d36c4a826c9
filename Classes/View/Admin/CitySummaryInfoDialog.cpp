#include "View/Admin/CitySummaryInfoDialog.h"

