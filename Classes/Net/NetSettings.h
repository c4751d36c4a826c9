#pragma once
// Network settings with their defaults kept in this one place.

#include <cstddef>
#include <string>

class NetSettings {
public:
    // The 17 capital letters that both sides XOR their payloads with. Obfuscation only:
    // anyone with the client has it, so nothing relies on it for secrecy.
    // A copy: the game thread may set the key while a network thread runs, so each connection
    // takes its own copy when it is asked for and never reads the setting again.
    static std::string scrambleKey();
    // Tests and other deployments set their own; an empty key restores the default.
    static void setScrambleKey(const std::string& key);

    // The receive buffer's capacity: no frame payload or inflated text may grow past it.
    static constexpr std::size_t kReceiveBufferSize = 5120000;
    // Payloads up to this size travel uncompressed.
    static constexpr std::size_t kCompressThreshold = 4096;
};
