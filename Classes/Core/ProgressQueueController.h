#pragma once
// Finishes the city's progress queues when their time is up. Owned by the game controller.

#include <cstdint>

class ProgressQueueController {
public:
    void init();
    // Forgets the queues asked about (every new connection).
    void reset();
    void checkPerFrame(int64_t currentSeconds, float stepMillis);
};
