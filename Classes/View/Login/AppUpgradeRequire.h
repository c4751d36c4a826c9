#pragma once
// How pressing the version check's upgrade is: the player may still play on, or may not.

enum AppUpgradeRequire {
    AppUpgradeRequireOptional = 0,
    AppUpgradeRequireForced = 1,
};
