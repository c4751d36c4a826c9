#pragma once
// Callback types shared by nodes, the scheduler and actions.

#include <climits>
#include <functional>

namespace engine {

class Ref;
class Node;

// Member-function callbacks on any Ref-derived target.
typedef void (Ref::*SEL_SCHEDULE)(float);
typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(Node*);
typedef void (Ref::*SEL_CallFuncO)(Ref*);

using ScheduleCallback = std::function<void(float)>;

constexpr unsigned int kRepeatForever = UINT_MAX - 1;
constexpr int kPriorityNonSystemMin = INT_MIN + 1;

// A span has passed once the summed time is within this of it.
constexpr double kTimeEpsilon = 1e-6;

} // namespace engine

#define schedule_selector(_SELECTOR) static_cast<::engine::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<::engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<::engine::SEL_CallFuncO>(&_SELECTOR)
