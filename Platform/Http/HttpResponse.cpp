/*
 * Balances the constructor's retain of the request with a release in the destructor.
 */
#include "Http/HttpResponse.h"

#include "Http/HttpRequest.h"

namespace engine::network {

HttpResponse::HttpResponse(HttpRequest* request) : m_request(engine::retained(request)) {}

HttpResponse::~HttpResponse() { engine::safeRelease(m_request); }

} // namespace engine::network
