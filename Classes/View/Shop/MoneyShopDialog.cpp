#include "View/Shop/MoneyShopDialog.h"

