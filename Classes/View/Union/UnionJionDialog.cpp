#include "View/Union/UnionJionDialog.h"

void UnionJionDialog::prepareShow() { notePrepare({}); }
