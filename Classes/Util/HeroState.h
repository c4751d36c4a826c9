#pragma once
// A hero's "state" as the server sends it; only the values the client tells apart are named.

enum HeroState {
    HeroStateIdle = 0,
    HeroStateCityChief = 1,
    HeroStateCaptured = 5,
};
