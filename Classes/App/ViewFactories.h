#pragma once
// The makers of the pieces one feature's screens embed from another (the city's bottom bar and
// world view). The app installs them at launch; game test fixtures install the same.

void installViewFactories();
