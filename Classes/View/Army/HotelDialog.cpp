#include "View/Army/HotelDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(HotelDialog, HotelDialog::kDialogType)
