#pragma once
// Opens a union's public card: asks the server for the union's detail and opens the card
// (dialog type -140) only once the detail has arrived, so no empty card is shown.

#include <memory>

#include "Base/Singleton.h"

class AppMessage;

class UnionDetailManager {
    VARNHELM_DECLARE_SINGLETON(UnionDetailManager)

public:
    static constexpr int kCardDialogType = -140;

    // Sends ("Union", "loadUnionDetail").
    void showUnion(int unionId);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

private:
    UnionDetailManager() = default;
};
