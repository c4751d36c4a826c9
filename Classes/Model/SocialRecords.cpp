#include "Model/SocialRecords.h"

// The leaderboard, friend and news records are field lists only; this unit keeps the
// header compiling on its own.
