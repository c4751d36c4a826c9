/*
 * Keeps a log of GL calls in one shared Recorder in place of running them. A free function updates
 * the bound state it stands for and adds a Call; draws also take a snapshot of that state through
 * stateDraw, and bufferData copies its bytes into a common byte log. Bindings, program and blend
 * must therefore be set before the draw that should show them. The logs shed older entries when
 * they grow long, while the bound state lives until reset.
 */
#include "renderer/GL.h"

#include <cstring>

#include "base/BoundedLog.h"
#include "base/Director.h"
#include "base/Log.h"

namespace engine::gl {

namespace {
// Beyond this many calls the older half of every log goes.
constexpr std::size_t kMaxCalls = 1 << 16;
constexpr std::size_t kMaxUploadBytes = 16u << 20;
} // namespace

Recorder& Recorder::instance() {
    static Recorder* recorder = [] {
        auto* r = new Recorder();
        Director::getInstance()->addResetHook([r] { r->reset(); });
        return r;
    }();
    return *recorder;
}

// The matrix stack starts with one identity and never goes below one entry, so back() is valid
// everywhere.
Recorder::Recorder() { m_matrices.push_back(AffineTransform::IDENTITY); }

CallArgs::CallArgs(std::initializer_list<long long> args) {
    for (long long value : args) push_back(value);
}

void CallArgs::push_back(long long value) {
    // Values past the sixth are dropped silently, which is why genBuffers and deleteBuffers split
    // long lists.
    if (m_size < kMax) m_values[m_size++] = value;
}

bool CallArgs::operator==(const CallArgs& other) const {
    if (m_size != other.m_size) return false;
    for (std::size_t i = 0; i < m_size; ++i)
        if (m_values[i] != other.m_values[i]) return false;
    return true;
}

void Recorder::add(CallKind kind, const CallArgs& args) {
    appendBounded(m_calls, Call{kind, args}, kMaxCalls);
}

void Recorder::add(CallKind kind, std::initializer_list<long long> args) {
    // Room is made first, so nothing moves the new record while its arguments are written through
    // the reference.
    dropOlderHalf(m_calls, kMaxCalls);
    Call& call = m_calls.emplace_back();
    call.kind = kind;
    for (long long value : args) call.args.push_back(value);
}

// Uploads hold bytes: bounded by size as well as by count. The older half goes with its bytes.
void Recorder::addUpload(GLenum target, GLuint buffer, GLenum usage, const void* data, std::size_t size) {
    if (m_uploadBytes.size() + size > kMaxUploadBytes || m_uploads.size() >= kMaxCalls) {
        m_uploads.erase(m_uploads.begin(), m_uploads.begin() + static_cast<std::ptrdiff_t>(m_uploads.size() / 2));
        // Entries lie in the byte log in upload order, so the first kept entry's offset is exactly
        // the number of bytes to drop. With offsets 0, 100, 250 and 300, two entries go, 250 bytes
        // are erased and the kept offsets become 0 and 50. A lone entry is never dropped, as half
        // of one rounds down to zero.
        const std::size_t dropped = m_uploads.empty() ? m_uploadBytes.size() : m_uploads.front().bytes.offset();
        m_uploadBytes.erase(m_uploadBytes.begin(), m_uploadBytes.begin() + static_cast<std::ptrdiff_t>(dropped));
        for (Upload& kept : m_uploads)
            kept.bytes = UploadBytes(&m_uploadBytes, kept.bytes.offset() - dropped, kept.bytes.size());
    }
    const std::size_t offset = m_uploadBytes.size();
    // Copied straight in: zeroing the room first would write every byte twice.
    if (data) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        m_uploadBytes.insert(m_uploadBytes.end(), bytes, bytes + size);
    } else {
        m_uploadBytes.resize(offset + size, 0);
    }
    // The view holds the log's address and an offset rather than a byte pointer, so growth of the
    // log does not invalidate it.
    m_uploads.push_back(Upload{target, buffer, usage, UploadBytes(&m_uploadBytes, offset, size)});
}

DrawCall Recorder::stateDraw(CallKind kind) const {
    DrawCall draw;
    draw.kind = kind;
    draw.texture = m_texture;
    draw.blend = m_blend;
    draw.program = m_program;
    // Looked up now, because a later noteBuiltinUniforms overwrites the program's entry.
    draw.brightness = brightnessOf(m_program);
    draw.arrayBuffer = m_arrayBuffer;
    draw.elementBuffer = m_elementBuffer;
    draw.attribs = m_attribs;
    return draw;
}

float Recorder::brightnessOf(GLuint program) const {
    for (const auto& entry : m_builtinBrightness)
        if (entry.first == program) return entry.second;
    return 1.f;
}

void Recorder::noteBuiltinUniforms(GLuint program, float brightness) {
    add(CallKind::SetUniforms, {static_cast<long long>(program)});
    for (auto& entry : m_builtinBrightness)
        if (entry.first == program) {
            entry.second = brightness;
            return;
        }
    m_builtinBrightness.emplace_back(program, brightness);
}

// The pointers go into m_uploads, so they hold only until the next upload, clear or reset.
std::vector<const Upload*> Recorder::uploads(GLenum target) const {
    std::vector<const Upload*> found;
    for (const Upload& upload : m_uploads)
        if (upload.target == target) found.push_back(&upload);
    return found;
}

std::vector<unsigned char> Recorder::bufferContents(GLuint buffer) const {
    // Newest first, so the latest upload to a buffer wins. The result is a copy and outlives the
    // log.
    for (auto it = m_uploads.rbegin(); it != m_uploads.rend(); ++it)
        if (it->buffer == buffer) return it->bytes;
    return {};
}

GLuint Recorder::boundBuffer(GLenum target) const {
    if (target == ARRAY_BUFFER) return m_arrayBuffer;
    if (target == ELEMENT_ARRAY_BUFFER) return m_elementBuffer;
    return 0;
}

void Recorder::clear() {
    m_calls.clear();
    m_draws.clear();
    m_uploads.clear();
    m_uploadBytes.clear();
    m_lines.clear();
}

void Recorder::reset() {
    clear();
    // Names start again at 1, so buffer names handed out before a reset may be given out anew.
    m_nextBuffer = 1;
    m_arrayBuffer = m_elementBuffer = m_texture = m_program = 0;
    m_blend = BlendFunc();
    m_attribs = m_serverState = 0;
    m_lineColor = Color4F(1.f, 1.f, 1.f, 1.f);
    m_builtinBrightness.clear();
    m_matrices.assign(1, AffineTransform::IDENTITY);
    m_tracking = 0;
}

// ---- the calls ----

void genBuffers(GLsizei n, GLuint* buffers) {
    Recorder& r = recorder();
    // A record holds six arguments: eight names become one record of six and one of two. With n of
    // zero or less nothing is recorded.
    for (GLsizei first = 0; first < n; first += static_cast<GLsizei>(CallArgs::kMax)) {
        CallArgs args;
        for (GLsizei i = first; i < n && args.size() < CallArgs::kMax; ++i) {
            buffers[i] = r.m_nextBuffer++;
            args.push_back(buffers[i]);
        }
        r.add(CallKind::GenBuffers, args);
    }
}

void deleteBuffers(GLsizei n, const GLuint* buffers) {
    Recorder& r = recorder();
    for (GLsizei first = 0; first < n; first += static_cast<GLsizei>(CallArgs::kMax)) {
        CallArgs args;
        for (GLsizei i = first; i < n && args.size() < CallArgs::kMax; ++i) {
            args.push_back(buffers[i]);
            if (r.m_arrayBuffer == buffers[i]) r.m_arrayBuffer = 0;
            if (r.m_elementBuffer == buffers[i]) r.m_elementBuffer = 0;
        }
        r.add(CallKind::DeleteBuffers, args);
    }
}

void bindBuffer(GLenum target, GLuint buffer) {
    Recorder& r = recorder();
    if (target == ARRAY_BUFFER) r.m_arrayBuffer = buffer;
    else if (target == ELEMENT_ARRAY_BUFFER) r.m_elementBuffer = buffer;
    else log("gl: bindBuffer to unknown target 0x%x", target);
    // Recorded even when the target is unknown; only the binding is left as it was.
    r.add(CallKind::BindBuffer, {target, buffer});
}

void bufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    Recorder& r = recorder();
    r.add(CallKind::BufferData, {target, static_cast<long long>(size), usage});
    // Checked before the cast to size_t, which would turn a negative size into a huge one. The
    // call itself is already in the log.
    if (size < 0) {
        log("gl: bufferData with a negative size");
        return;
    }
    r.addUpload(target, r.boundBuffer(target), usage, data, static_cast<std::size_t>(size));
}

void bindVertexArray(GLuint array) { recorder().add(CallKind::BindVertexArray, {array}); }

void enableVertexAttribs(unsigned int flags) {
    Recorder& r = recorder();
    r.m_attribs = flags;
    r.add(CallKind::EnableVertexAttribs, {flags});
}

void vertexAttribPointer(GLuint index, GLint size, GLenum type, bool normalized, GLsizei stride, std::size_t offset) {
    recorder().add(CallKind::VertexAttribPointer, {index, size, type, normalized ? 1 : 0, stride,
                                                   static_cast<long long>(offset)});
}

void blendFunc(GLenum src, GLenum dst) {
    Recorder& r = recorder();
    r.m_blend = BlendFunc{src, dst};
    r.add(CallKind::BlendFunc, {src, dst});
}

void bindTexture2D(GLuint texture) {
    Recorder& r = recorder();
    r.m_texture = texture;
    r.add(CallKind::BindTexture2D, {texture});
}

void useProgram(GLuint program) {
    Recorder& r = recorder();
    r.m_program = program;
    r.add(CallKind::UseProgram, {program});
}

void enableServerState(unsigned int state) {
    Recorder& r = recorder();
    r.m_serverState = state;
    r.add(CallKind::EnableServerState, {state});
}

void drawElements(GLenum mode, GLsizei count, GLenum type, std::size_t offset) {
    Recorder& r = recorder();
    r.add(CallKind::DrawElements, {mode, count, type, static_cast<long long>(offset)});
    DrawCall draw = r.stateDraw(CallKind::DrawElements);
    draw.mode = mode;
    draw.count = count;
    draw.type = type;
    draw.offset = offset;
    appendBounded(r.m_draws, draw, kMaxCalls);
}

void drawArrays(GLenum mode, GLint first, GLsizei count, const Node* source) {
    Recorder& r = recorder();
    r.add(CallKind::DrawArrays, {mode, first, count});
    DrawCall draw = r.stateDraw(CallKind::DrawArrays);
    draw.mode = mode;
    draw.first = first;
    draw.count = count;
    draw.source = source;
    appendBounded(r.m_draws, draw, kMaxCalls);
}

void drawColor4F(float red, float green, float blue, float alpha) {
    Recorder& r = recorder();
    r.m_lineColor = Color4F(red, green, blue, alpha);
    r.add(CallKind::DrawColor, {});
}

void drawLine(const Point& from, const Point& to) {
    Recorder& r = recorder();
    r.add(CallKind::DrawLine, {});
    // The end points are transformed now, so later matrix changes do not move a recorded line.
    const AffineTransform& m = r.m_matrices.back();
    appendBounded(r.m_lines, Line{PointApplyAffineTransform(from, m), PointApplyAffineTransform(to, m), r.m_lineColor},
                  kMaxCalls);
}

void incrementDrawCalls(unsigned int count) { Director::getInstance()->incrementDrawCalls(count); }

// ---- model-view matrix ----

void pushMatrix() {
    Recorder& r = recorder();
    // A copy of the top, so changes made after the push vanish with the matching pop.
    r.m_matrices.push_back(r.m_matrices.back());
    r.add(CallKind::PushMatrix, {});
}

void popMatrix() {
    Recorder& r = recorder();
    r.add(CallKind::PopMatrix, {});
    // The last matrix stays, since the other matrix calls use back() unchecked. The refused pop is
    // still recorded.
    if (r.m_matrices.size() <= 1) {
        log("gl: popMatrix on an empty stack");
        return;
    }
    r.m_matrices.pop_back();
}

void multMatrix(const AffineTransform& transform) {
    Recorder& r = recorder();
    // With a current move by (10, 0) and a scale by 2 passed in, the point (1, 0) goes to (2, 0),
    // then (12, 0).
    r.m_matrices.back() = AffineTransformConcat(transform, r.m_matrices.back());
}

void loadIdentity() { recorder().m_matrices.back() = AffineTransform::IDENTITY; }

// The reference points into the stack, so copy it if it must survive a push or pop.
const AffineTransform& currentMatrix() { return recorder().m_matrices.back(); }

void beginMatrixTracking() { ++recorder().m_tracking; }

void endMatrixTracking() {
    Recorder& r = recorder();
    // An extra end is ignored; a negative count would swallow the next begin.
    if (r.m_tracking > 0) --r.m_tracking;
}

bool isTrackingMatrix() { return recorder().m_tracking > 0; }

} // namespace engine::gl
