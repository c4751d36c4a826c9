#include "View/Union/UnionBenefitDialog.h"

void UnionBenefitDialog::prepareShow() { notePrepare({}); }
