#pragma once
// Test controls and inspection of the audio stand-in. Nothing ends by itself: a test ends a
// channel with finish() or finishAllWith(), and the next System::update sees it stopped.

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "Audio/Audio.h"

namespace audio {

struct ChannelInfo {
    int id = 0;       // the handle's id; 0 for an unknown handle
    int slot = -1;    // the channel slot it plays on
    std::string sound; // the sound's label: the text after "OggS" in its data, or its path
    bool alive = false; // false once stopped, finished, stolen or released
    bool playing = false;
    bool paused = false;
    bool mute = false;
    bool loop = false;
    float volume = 1.0f;
    unsigned int positionMs = 0;
};

class StandIn {
public:
    static void reset();

    static void setFailSystemCreate(bool fail);
    static void setFailInit(bool fail);
    static void setFailCreateSound(bool fail);

    static void finish(Channel* channel);
    // Finishes every live channel whose sound label starts with prefix; returns how many.
    static int finishAllWith(const std::string& prefix);

    // The most recently created system.
    static bool systemCreated();
    static bool systemInitialised();
    static bool systemSuspended();
    static bool systemReleased();
    static int outputType();
    static int maxChannels();
    static int updateCount();

    // Live channels, by slot.
    static std::vector<ChannelInfo> channels();
    static ChannelInfo channelInfo(const Channel* channel);
    static int liveSoundCount();
    // What the stand-in holds: the live channels and sounds it walks, and the dead handles it
    // still answers for (a bounded number beyond what the last frames ended).
    struct Held {
        std::size_t channels = 0;
        std::size_t sounds = 0;
        std::size_t deadHandles = 0;
    };
    static Held held();
    // Calls that change state, oldest first (the oldest go beyond 10000).
    static const std::deque<std::string>& calls();
    // One line per live channel, for failure messages.
    static std::string describe();

private:
    friend class System;
    friend class Sound;
    friend class Channel;
    friend RESULT System_Create(System** system);
    static System* makeSystem(int id) { return new System(id); }
    static Sound* makeSound(int id) { return new Sound(id); }
    static Channel* makeChannel(int id) { return new Channel(id); }
};

} // namespace audio
