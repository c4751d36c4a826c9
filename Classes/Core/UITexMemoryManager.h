#pragma once
// Texture memory of the UI images: what dialogs load and when it is given back.

#include "Core/Singleton.h"

class UITexMemoryManager {
    VARNHELM_DECLARE_SINGLETON(UITexMemoryManager)

public:
    virtual ~UITexMemoryManager() = default;
    virtual bool init();

private:
    UITexMemoryManager() = default;
};
