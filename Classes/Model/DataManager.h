#pragma once
// The store of the player's state: records that handlers write and dialogs read.

#include "Core/Singleton.h"

class DataManager {
    VARNHELM_DECLARE_SINGLETON(DataManager)

public:
    virtual ~DataManager() = default;
    // Creates the empty records that must exist before the first login.
    virtual bool init();
    // Drops the logged-in player's data.
    void clearLogin();
    // Drops every stored queue of the city (at exit and on every new connection).
    void clearQueues();
    void clearUnionChatItems();

private:
    DataManager() = default;
};
