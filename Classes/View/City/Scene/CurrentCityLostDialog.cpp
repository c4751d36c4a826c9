/*
 * Registers the dialog class with the dialog registry under CityLostDialogTypeCurrent.
 */
#include "View/City/Scene/CurrentCityLostDialog.h"

#include "Core/Dialog/DialogRegistry.h"

VH_REGISTER_DIALOG(CurrentCityLostDialog, CityLostDialogTypeCurrent)
