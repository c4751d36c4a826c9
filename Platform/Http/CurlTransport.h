#pragma once
// Real transfers through libcurl: GET only, no redirects, TLS peer and host checks on, http and
// https only, the connect and read time-outs of the transfer, and a bounded body.

#include "Http/HttpTransport.h"

namespace engine::network {

class CurlTransport : public HttpTransport {
public:
    static constexpr std::size_t kMaxBodyBytes = 16u * 1024u * 1024u;

    CurlTransport();
    HttpTransferResult perform(const HttpTransfer& transfer) override;
};

} // namespace engine::network
