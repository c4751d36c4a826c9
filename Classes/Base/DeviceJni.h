#pragma once
// Device facts from the Java side.

class DeviceJni {
public:
    // Screen density in dots per inch; 0 when it cannot be asked.
    static int getDpi();
    // False when it cannot be asked.
    static bool isNetworkAvailable();
};
