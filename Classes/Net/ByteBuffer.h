#pragma once
// A growable byte buffer with separate read and write positions, in which frames are built
// and taken apart. Integers are big-endian; floats and doubles keep the processor's order.
// Reads past the end give 0 and still move the read position.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ByteBuffer {
public:
    explicit ByteBuffer(uint32_t capacity = 4096);
    // A copy of the bytes, read position 0, write position length; without bytes an empty
    // buffer with room for length.
    ByteBuffer(const uint8_t* bytes, uint32_t length);
    virtual ~ByteBuffer();

    // Appending at the write position; the vector grows when it is shorter.
    void put(uint8_t value);
    void putChar(char value);
    void putShort(uint16_t value);
    void putInt(uint32_t value);
    void putLong(uint64_t value);
    void putFloat(float value);
    void putDouble(double value);
    void putBytes(const uint8_t* bytes, uint32_t length);
    void putBytes(const uint8_t* bytes, uint32_t length, uint32_t position);
    void put(const ByteBuffer* other);

    // Writing in place: only when the value fits before size(); then the write position
    // moves behind it.
    void put(uint8_t value, uint32_t position);
    void putChar(char value, uint32_t position);
    void putShort(uint16_t value, uint32_t position);
    void putInt(uint32_t value, uint32_t position);
    void putLong(uint64_t value, uint32_t position);
    void putFloat(float value, uint32_t position);
    void putDouble(double value, uint32_t position);

    // Reading at the read position.
    uint8_t get();
    char getChar();
    uint16_t getShort();
    uint32_t getInt();
    uint64_t getLong();
    float getFloat();
    double getDouble();
    void getBytes(uint8_t* dest, uint32_t length);

    // Reading at an index without moving the read position; 0 when out of range.
    uint8_t get(uint32_t position) const;
    char getChar(uint32_t position) const;
    uint16_t getShort(uint32_t position) const;
    uint32_t getInt(uint32_t position) const;
    uint64_t getLong(uint32_t position) const;
    float getFloat(uint32_t position) const;
    double getDouble(uint32_t position) const;
    uint8_t peek() const;

    uint32_t size() const { return static_cast<uint32_t>(m_bytes.size()); }
    uint32_t bytesRemaining() const;
    uint32_t getReadPos() const { return m_readPos; }
    uint32_t getWritePos() const { return m_writePos; }
    void setReadPos(uint32_t position) { m_readPos = position; }
    void setWritePos(uint32_t position) { m_writePos = position; }

    void clear();
    void resize(uint32_t n);
    // Room for n bytes in all, without changing the content.
    void reserve(uint32_t n) { m_bytes.reserve(n); }
    // The whole vector as it is: bytes and positions stay put, so a pointer taken from it with
    // the read position still names the bytes it did.
    std::vector<uint8_t>& getRawBuf() { return m_bytes; }
    const std::vector<uint8_t>& bytes() const { return m_bytes; }
    void replace(uint8_t key, uint8_t replacement, uint32_t start = 0, bool firstOnly = false);

    bool equals(const ByteBuffer* other) const;
    std::shared_ptr<ByteBuffer> clone() const;
    std::shared_ptr<ByteBuffer> copy() const;

    void setName(const std::string& name) { m_name = name; }
    std::string getName() const { return m_name; }

    // The debug prints, each a few lines of the engine's log: a header naming the buffer and
    // its length, then the bytes.
    void printInfo() const;
    void printHex() const;
    void printAscii() const;
    void printAH() const;
    void printPosition() const;
    // The lines of the prints, for the prints and for anyone who wants them as text.
    std::string headerText(const char* kind) const;
    std::string hexText() const;   // "0x01 0x7f "
    std::string asciiText() const; // each byte as a character and a space
    std::string positionText() const;

private:
    template <class T> void append(T value);
    template <class T> void store(T value, uint32_t position);
    template <class T> T readAt(uint32_t position) const;
    template <class T> T take();
    bool fits(uint32_t position, uint32_t width) const;

    uint32_t m_readPos = 0;
    uint32_t m_writePos = 0;
    std::vector<uint8_t> m_bytes;
    std::string m_name;
};

using ByteBufferPtr = std::shared_ptr<ByteBuffer>;
