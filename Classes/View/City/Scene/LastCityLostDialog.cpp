/*
 * Registers the dialog class with the dialog registry under CityLostDialogTypeLast.
 */
#include "View/City/Scene/LastCityLostDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(LastCityLostDialog, CityLostDialogTypeLast)
