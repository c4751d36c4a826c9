#pragma once
// Refused requests: a failure toast with the server's message, the return code as well for
// the two password logins, the not-enough-gold dialog for code 900001, and nothing for the
// account-server replies (the log-on scene handles those).

#include <memory>

namespace Protocol {
class ErrorResponse;
}

class ErrorHandler {
public:
    static constexpr int kNotEnoughGold = 900001;

    static void onError(std::shared_ptr<Protocol::ErrorResponse> error);
};
