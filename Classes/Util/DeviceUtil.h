#pragma once
// Device facts the game rules ask for, from the app's Java side.

class DeviceUtil {
public:
    static int getDpi();
    static bool isNetworkAvailable();
};
