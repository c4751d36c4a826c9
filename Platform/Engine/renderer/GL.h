#pragma once
// The GL calls the layer makes, headless: each call is recorded in order with the state it
// ran under, so tests can read back the draws and the buffer uploads. Also a model-view
// matrix stack, which is only tracked while something reads it (an active render target).

#include <cstddef>
#include <initializer_list>
#include <vector>

#include "math/AffineTransform.h"
#include "math/Color.h"
#include "math/Geometry.h"
#include "sprites/BlendFunc.h"

namespace engine {
class Node;
}

namespace engine::gl {

using GLuint = unsigned int;
using GLint = int;
using GLsizei = int;
using GLsizeiptr = std::ptrdiff_t;

// The standard GL values.
constexpr GLenum TRIANGLES = 0x0004;
constexpr GLenum TRIANGLE_STRIP = 0x0005;
constexpr GLenum UNSIGNED_BYTE = 0x1401;
constexpr GLenum UNSIGNED_SHORT = 0x1403;
constexpr GLenum FLOAT = 0x1406;
constexpr GLenum TEXTURE_2D = 0x0DE1;
constexpr GLenum ARRAY_BUFFER = 0x8892;
constexpr GLenum ELEMENT_ARRAY_BUFFER = 0x8893;
constexpr GLenum STATIC_DRAW = 0x88E4;
constexpr GLenum DYNAMIC_DRAW = 0x88E8;

// Vertex attribute slots and the flags of enableVertexAttribs.
constexpr GLuint VERTEX_ATTRIB_POSITION = 0;
constexpr GLuint VERTEX_ATTRIB_COLOR = 1;
constexpr GLuint VERTEX_ATTRIB_TEX_COORDS = 2;
constexpr unsigned int VERTEX_ATTRIB_FLAG_NONE = 0;
constexpr unsigned int VERTEX_ATTRIB_FLAG_POSITION = 1 << 0;
constexpr unsigned int VERTEX_ATTRIB_FLAG_COLOR = 1 << 1;
constexpr unsigned int VERTEX_ATTRIB_FLAG_TEX_COORDS = 1 << 2;
constexpr unsigned int VERTEX_ATTRIB_FLAG_POS_COLOR_TEX =
    VERTEX_ATTRIB_FLAG_POSITION | VERTEX_ATTRIB_FLAG_COLOR | VERTEX_ATTRIB_FLAG_TEX_COORDS;

// ---- the calls ----
// Names are unique from 1 and never reused until the recorder is reset.
void genBuffers(GLsizei n, GLuint* buffers);
void deleteBuffers(GLsizei n, const GLuint* buffers);
void bindBuffer(GLenum target, GLuint buffer);
// The bytes are copied (a null pointer with a size records zeros).
void bufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
void bindVertexArray(GLuint array);
void enableVertexAttribs(unsigned int flags);
void vertexAttribPointer(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride, std::size_t offset);
void blendFunc(GLenum src, GLenum dst);
void bindTexture2D(GLuint texture);
void useProgram(GLuint program);
void enableServerState(unsigned int state);
void drawElements(GLenum mode, GLsizei count, GLenum type, std::size_t offset);
// `source` is the recorder's own note of the node that drew, for tests.
void drawArrays(GLenum mode, GLint first, GLsizei count, const Node* source = nullptr);
// The line colour, then one line in the current model-view space.
void drawColor4F(float r, float g, float b, float a);
void drawLine(const Point& from, const Point& to);
// The director's per-frame draw-call counter.
void incrementDrawCalls(unsigned int count = 1);

// ---- model-view matrix ----
void pushMatrix();
void popMatrix();
// The current matrix becomes `transform` applied first, then the current one.
void multMatrix(const AffineTransform& transform);
void loadIdentity();
const AffineTransform& currentMatrix();
// Node visits keep the matrix up to date only while tracking is on (nested calls count).
void beginMatrixTracking();
void endMatrixTracking();
bool isTrackingMatrix();

// ---- what was recorded ----
enum class CallKind {
    GenBuffers,
    DeleteBuffers,
    BindBuffer,
    BufferData,
    BindVertexArray,
    EnableVertexAttribs,
    VertexAttribPointer,
    BlendFunc,
    BindTexture2D,
    UseProgram,
    EnableServerState,
    PushMatrix,
    PopMatrix,
    DrawElements,
    DrawArrays,
    DrawColor,
    DrawLine,
    SetUniforms,
};

// A call's integer arguments, kept in the record itself: no call takes more than six (name
// lists of more are recorded as several calls).
class CallArgs {
public:
    static constexpr std::size_t kMax = 6;

    CallArgs() = default;
    CallArgs(std::initializer_list<long long> args);
    void push_back(long long value);

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    long long operator[](std::size_t i) const { return m_values[i]; }
    const long long* begin() const { return m_values; }
    const long long* end() const { return m_values + m_size; }
    operator std::vector<long long>() const { return std::vector<long long>(begin(), end()); }
    bool operator==(const CallArgs& other) const;
    bool operator!=(const CallArgs& other) const { return !(*this == other); }

private:
    long long m_values[kMax] = {};
    std::size_t m_size = 0;
};

struct Call {
    CallKind kind = CallKind::GenBuffers;
    // The call's arguments, in order, as far as they are integers.
    CallArgs args;
};

// A draw call with the state bound when it ran.
struct DrawCall {
    CallKind kind = CallKind::DrawElements;
    GLenum mode = 0;
    GLsizei count = 0;
    GLenum type = 0;
    std::size_t offset = 0; // drawElements: the byte offset into the index buffer
    GLint first = 0;        // drawArrays
    GLuint texture = 0;
    BlendFunc blend;
    GLuint program = 0;
    float brightness = 1.f; // the program's built-in brightness at the time
    GLuint arrayBuffer = 0;
    GLuint elementBuffer = 0;
    unsigned int attribs = 0;
    const Node* source = nullptr;
};

// Bytes of an upload, kept in the recorder's one byte log: valid until the log is cleared.
class UploadBytes {
public:
    UploadBytes() = default;
    UploadBytes(const std::vector<unsigned char>* log, std::size_t offset, std::size_t size)
        : m_log(log), m_offset(offset), m_size(size) {}

    const unsigned char* data() const { return m_log && m_size > 0 ? m_log->data() + m_offset : nullptr; }
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    const unsigned char* begin() const { return data(); }
    const unsigned char* end() const { return data() + m_size; }
    unsigned char operator[](std::size_t i) const { return data()[i]; }
    operator std::vector<unsigned char>() const { return std::vector<unsigned char>(begin(), end()); }
    std::size_t offset() const { return m_offset; }

private:
    const std::vector<unsigned char>* m_log = nullptr;
    std::size_t m_offset = 0;
    std::size_t m_size = 0;
};

struct Upload {
    GLenum target = 0;
    GLuint buffer = 0;
    GLenum usage = 0;
    UploadBytes bytes;
};

struct Line {
    Point from;
    Point to;
    Color4F color;
};

class Recorder {
public:
    static Recorder& instance();

    // Every call in order. The oldest half is dropped once the log grows very long, so
    // endless frames never exhaust memory; tests clear before what they look at.
    const std::vector<Call>& calls() const { return m_calls; }
    const std::vector<DrawCall>& draws() const { return m_draws; }
    const std::vector<Upload>& uploads() const { return m_uploads; }
    std::vector<const Upload*> uploads(GLenum target) const;
    const std::vector<Line>& lines() const { return m_lines; }
    // The bytes last uploaded to a buffer, empty when none.
    std::vector<unsigned char> bufferContents(GLuint buffer) const;

    GLuint boundBuffer(GLenum target) const;
    GLuint boundTexture() const { return m_texture; }
    GLuint currentProgram() const { return m_program; }
    const BlendFunc& currentBlend() const { return m_blend; }
    int matrixDepth() const { return static_cast<int>(m_matrices.size()) - 1; }
    GLuint lastBufferName() const { return m_nextBuffer - 1; }

    // The logs only; the bound state stays.
    void clear();
    // Logs, state, matrix stack and buffer names.
    void reset();

    // Recorded by GLProgram::setUniformsForBuiltins.
    void noteBuiltinUniforms(GLuint program, float brightness);

private:
    friend void genBuffers(GLsizei, GLuint*);
    friend void deleteBuffers(GLsizei, const GLuint*);
    friend void bindBuffer(GLenum, GLuint);
    friend void bufferData(GLenum, GLsizeiptr, const void*, GLenum);
    friend void bindVertexArray(GLuint);
    friend void enableVertexAttribs(unsigned int);
    friend void vertexAttribPointer(GLuint, GLint, GLenum, bool, GLsizei, std::size_t);
    friend void blendFunc(GLenum, GLenum);
    friend void bindTexture2D(GLuint);
    friend void useProgram(GLuint);
    friend void enableServerState(unsigned int);
    friend void drawElements(GLenum, GLsizei, GLenum, std::size_t);
    friend void drawArrays(GLenum, GLint, GLsizei, const Node*);
    friend void drawColor4F(float, float, float, float);
    friend void drawLine(const Point&, const Point&);
    friend void pushMatrix();
    friend void popMatrix();
    friend void multMatrix(const AffineTransform&);
    friend void loadIdentity();
    friend const AffineTransform& currentMatrix();
    friend void beginMatrixTracking();
    friend void endMatrixTracking();
    friend bool isTrackingMatrix();

    Recorder();
    void add(CallKind kind, const CallArgs& args);
    // Written straight into the log's record.
    void add(CallKind kind, std::initializer_list<long long> args);
    void addUpload(GLenum target, GLuint buffer, GLenum usage, const void* data, std::size_t size);
    DrawCall stateDraw(CallKind kind) const;
    float brightnessOf(GLuint program) const;

    std::vector<Call> m_calls;
    std::vector<DrawCall> m_draws;
    std::vector<Upload> m_uploads;
    std::vector<unsigned char> m_uploadBytes; // every upload's bytes, one after the other
    std::vector<Line> m_lines;

    GLuint m_nextBuffer = 1;
    GLuint m_arrayBuffer = 0;
    GLuint m_elementBuffer = 0;
    GLuint m_texture = 0;
    GLuint m_program = 0;
    BlendFunc m_blend;
    unsigned int m_attribs = 0;
    unsigned int m_serverState = 0;
    Color4F m_lineColor{1.f, 1.f, 1.f, 1.f};
    std::vector<std::pair<GLuint, float>> m_builtinBrightness;
    std::vector<AffineTransform> m_matrices;
    int m_tracking = 0;
};

inline Recorder& recorder() { return Recorder::instance(); }

} // namespace engine::gl
