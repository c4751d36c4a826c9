#pragma once
// One frame's content: kind 4 (payload as it is) or 8 (gzip), a big-endian 32-bit payload
// length, then the scrambled (and maybe compressed) JSON text.

#include "Net/ByteBuffer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TransportMessage {
public:
    static constexpr uint8_t kPlain = 4;
    static constexpr uint8_t kCompressed = 8;
    static constexpr uint32_t kHeaderSize = 5;

    explicit TransportMessage(uint8_t kind = kPlain) : m_kind(kind) {}
    virtual ~TransportMessage() = default;

    // Scrambles the payload in place and returns the whole frame; payloads above 4096 bytes
    // are compressed. Null, with a log line, when compression fails: nothing is to be sent.
    std::shared_ptr<ByteBuffer> encode(const std::string& key);
    // Takes one whole frame apart into kind and plain payload; false when it is dropped. Both
    // kinds take the payload from the frame's read position on, behind the header.
    bool decode(std::shared_ptr<ByteBuffer> frame, const std::string& key);
    // The same with the key set now (codec tools and tests; a connection keeps its own copy).
    std::shared_ptr<ByteBuffer> encode();
    bool decode(std::shared_ptr<ByteBuffer> frame);

    uint8_t getKind() const { return m_kind; }
    void setKind(uint8_t kind) { m_kind = kind; }
    std::vector<uint8_t>& getPayload() { return m_payload; }
    const std::vector<uint8_t>& getPayload() const { return m_payload; }

private:
    uint8_t m_kind;
    std::vector<uint8_t> m_payload;
};
