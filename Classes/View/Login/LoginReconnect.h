#pragma once
// What the retry buttons of the logon road do: connect again with the login already set, or,
// when none is set, ask the logon scene to log in with the old account.

namespace LoginReconnect {

void reconnectWithCurrentLogin();

} // namespace LoginReconnect
