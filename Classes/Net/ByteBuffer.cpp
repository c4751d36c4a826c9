#include "Net/ByteBuffer.h"

#include <cstring>
#include <type_traits>

#include "base/Log.h"

namespace {

// Integers travel big-endian; floating values keep the processor's own byte order.
template <class T>
void encodeValue(T value, uint8_t* out)
{
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        U u = static_cast<U>(value);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out[i] = static_cast<uint8_t>(u >> (8 * (sizeof(T) - 1 - i)));
    } else {
        std::memcpy(out, &value, sizeof(T));
    }
}

template <class T>
T decodeValue(const uint8_t* in)
{
    if constexpr (std::is_integral_v<T>) {
        using U = std::make_unsigned_t<T>;
        U u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u = static_cast<U>((u << 8) | in[i]);
        return static_cast<T>(u);
    } else {
        T value;
        std::memcpy(&value, in, sizeof(T));
        return value;
    }
}

} // namespace

ByteBuffer::ByteBuffer(uint32_t capacity)
{
    m_bytes.reserve(capacity);
}

ByteBuffer::ByteBuffer(const uint8_t* bytes, uint32_t length)
{
    if (bytes) {
        m_bytes.assign(bytes, bytes + length);
        m_writePos = length;
    } else {
        m_bytes.reserve(length);
    }
}

ByteBuffer::~ByteBuffer() = default;

bool ByteBuffer::fits(uint32_t position, uint32_t width) const
{
    return position <= m_bytes.size() && m_bytes.size() - position >= width;
}

template <class T>
void ByteBuffer::append(T value)
{
    const std::size_t end = static_cast<std::size_t>(m_writePos) + sizeof(T);
    if (m_bytes.size() < end)
        m_bytes.resize(end);
    encodeValue(value, m_bytes.data() + m_writePos);
    m_writePos += sizeof(T);
}

template <class T>
void ByteBuffer::store(T value, uint32_t position)
{
    if (!fits(position, sizeof(T)))
        return;
    encodeValue(value, m_bytes.data() + position);
    m_writePos = position + sizeof(T);
}

template <class T>
T ByteBuffer::readAt(uint32_t position) const
{
    return fits(position, sizeof(T)) ? decodeValue<T>(m_bytes.data() + position) : T(0);
}

template <class T>
T ByteBuffer::take()
{
    T value = readAt<T>(m_readPos);
    m_readPos += sizeof(T);
    return value;
}

void ByteBuffer::put(uint8_t value) { append(value); }
void ByteBuffer::putChar(char value) { append(static_cast<uint8_t>(value)); }
void ByteBuffer::putShort(uint16_t value) { append(value); }
void ByteBuffer::putInt(uint32_t value) { append(value); }
void ByteBuffer::putLong(uint64_t value) { append(value); }
void ByteBuffer::putFloat(float value) { append(value); }
void ByteBuffer::putDouble(double value) { append(value); }

void ByteBuffer::putBytes(const uint8_t* bytes, uint32_t length)
{
    if (!bytes || length == 0)
        return;
    if (m_writePos == m_bytes.size()) {
        m_bytes.insert(m_bytes.end(), bytes, bytes + length); // plain append: no zero fill first
    } else {
        const std::size_t end = static_cast<std::size_t>(m_writePos) + length;
        if (m_bytes.size() < end)
            m_bytes.resize(end);
        std::memmove(m_bytes.data() + m_writePos, bytes, length);
    }
    m_writePos += length;
}

void ByteBuffer::putBytes(const uint8_t* bytes, uint32_t length, uint32_t position)
{
    m_writePos = position;
    putBytes(bytes, length);
}

void ByteBuffer::put(const ByteBuffer* other)
{
    if (!other)
        return;
    // A copy first, so that appending a buffer to itself reads stable bytes.
    const std::vector<uint8_t> source(other->m_bytes);
    putBytes(source.data(), static_cast<uint32_t>(source.size()));
}

void ByteBuffer::put(uint8_t value, uint32_t position) { store(value, position); }
void ByteBuffer::putChar(char value, uint32_t position) { store(static_cast<uint8_t>(value), position); }
void ByteBuffer::putShort(uint16_t value, uint32_t position) { store(value, position); }
void ByteBuffer::putInt(uint32_t value, uint32_t position) { store(value, position); }
void ByteBuffer::putLong(uint64_t value, uint32_t position) { store(value, position); }
void ByteBuffer::putFloat(float value, uint32_t position) { store(value, position); }
void ByteBuffer::putDouble(double value, uint32_t position) { store(value, position); }

uint8_t ByteBuffer::get() { return take<uint8_t>(); }
char ByteBuffer::getChar() { return static_cast<char>(take<uint8_t>()); }
uint16_t ByteBuffer::getShort() { return take<uint16_t>(); }
uint32_t ByteBuffer::getInt() { return take<uint32_t>(); }
uint64_t ByteBuffer::getLong() { return take<uint64_t>(); }
float ByteBuffer::getFloat() { return take<float>(); }
double ByteBuffer::getDouble() { return take<double>(); }

void ByteBuffer::getBytes(uint8_t* dest, uint32_t length)
{
    if (!dest)
        return;
    // As many single reads: what lies past the end reads as 0.
    uint32_t available = m_readPos < m_bytes.size() ? static_cast<uint32_t>(m_bytes.size() - m_readPos) : 0;
    uint32_t n = available < length ? available : length;
    if (n > 0)
        std::memcpy(dest, m_bytes.data() + m_readPos, n);
    if (n < length)
        std::memset(dest + n, 0, length - n);
    m_readPos += length;
}

uint8_t ByteBuffer::get(uint32_t position) const { return readAt<uint8_t>(position); }
char ByteBuffer::getChar(uint32_t position) const { return static_cast<char>(readAt<uint8_t>(position)); }
uint16_t ByteBuffer::getShort(uint32_t position) const { return readAt<uint16_t>(position); }
uint32_t ByteBuffer::getInt(uint32_t position) const { return readAt<uint32_t>(position); }
uint64_t ByteBuffer::getLong(uint32_t position) const { return readAt<uint64_t>(position); }
float ByteBuffer::getFloat(uint32_t position) const { return readAt<float>(position); }
double ByteBuffer::getDouble(uint32_t position) const { return readAt<double>(position); }
uint8_t ByteBuffer::peek() const { return readAt<uint8_t>(m_readPos); }

uint32_t ByteBuffer::bytesRemaining() const
{
    return m_readPos < m_bytes.size() ? static_cast<uint32_t>(m_bytes.size() - m_readPos) : 0;
}

void ByteBuffer::clear()
{
    m_readPos = 0;
    m_writePos = 0;
    m_bytes.clear();
}

void ByteBuffer::resize(uint32_t n)
{
    m_bytes.resize(n);
    m_readPos = 0;
    m_writePos = 0;
}

void ByteBuffer::replace(uint8_t key, uint8_t replacement, uint32_t start, bool firstOnly)
{
    for (std::size_t i = start; i < m_bytes.size(); ++i) {
        if (key != 0 && m_bytes[i] == 0)
            return;
        if (m_bytes[i] == key) {
            m_bytes[i] = replacement;
            if (firstOnly)
                return;
        }
    }
}

bool ByteBuffer::equals(const ByteBuffer* other) const
{
    return other && other->m_bytes == m_bytes;
}

std::shared_ptr<ByteBuffer> ByteBuffer::clone() const
{
    auto out = std::make_shared<ByteBuffer>(size());
    out->m_bytes = m_bytes;
    return out;
}

std::shared_ptr<ByteBuffer> ByteBuffer::copy() const
{
    const uint32_t count = bytesRemaining();
    auto out = std::make_shared<ByteBuffer>(count);
    if (count > 0)
        out->m_bytes.assign(m_bytes.begin() + m_readPos, m_bytes.end());
    out->m_writePos = count;
    return out;
}

std::string ByteBuffer::headerText(const char* kind) const
{
    return "ByteBuffer " + m_name + " Length: " + std::to_string(size()) + ". " + kind;
}

std::string ByteBuffer::hexText() const
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(m_bytes.size() * 5);
    for (uint8_t b : m_bytes) {
        text += "0x";
        text += kDigits[b >> 4];
        text += kDigits[b & 0xf];
        text += ' ';
    }
    return text;
}

std::string ByteBuffer::asciiText() const
{
    std::string text;
    text.reserve(m_bytes.size() * 2);
    for (uint8_t b : m_bytes) {
        text += static_cast<char>(b);
        text += ' ';
    }
    return text;
}

std::string ByteBuffer::positionText() const
{
    return "ByteBuffer " + m_name + " Length: " + std::to_string(size()) + " Read Pos: " + std::to_string(m_readPos) +
           ". Write Pos: " + std::to_string(m_writePos);
}

void ByteBuffer::printInfo() const
{
    engine::logLine(headerText("Info Print"));
}

void ByteBuffer::printHex() const
{
    engine::logLine(headerText("Hex Print"));
    engine::logLine(hexText());
}

void ByteBuffer::printAscii() const
{
    engine::logLine(headerText("ASCII Print"));
    engine::logLine(asciiText());
}

void ByteBuffer::printAH() const
{
    engine::logLine(headerText("ASCII & Hex Print"));
    engine::logLine(asciiText());
    engine::logLine(hexText());
}

void ByteBuffer::printPosition() const
{
    engine::logLine(positionText());
}
