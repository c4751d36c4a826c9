/*
 * Holds one reference to the callback's target, dropped on replacement or destruction.
 */
#include "Http/HttpRequest.h"

namespace engine::network {

HttpRequest::~HttpRequest() { engine::safeRelease(m_target); }

void HttpRequest::setResponseCallback(Callback callback) {
    setTarget(nullptr);
    m_callback = std::move(callback);
}

void HttpRequest::setTarget(engine::Ref* target) {
    // Retained before the release, so setting the same target again cannot free it.
    if (target) target->retain();
    engine::safeRelease(m_target);
    m_target = target;
}

} // namespace engine::network
