/*
 * Wraps GL names in owners that delete them, and builds the shaders, textures and framebuffers
 * that the renderer draws with. MakeProgram compiles two stages and links them, throwing with the
 * driver's log on failure. A RenderTarget gets its storage from Resize and has to be bound before
 * drawing into it. Several of these functions leave what they made or touched bound, so callers
 * cannot count on earlier texture or framebuffer bindings.
 */
#include "platform/render/gpu/GlObjects.h"

#include "platform/base/Exception.h"
#include "platform/render/Bitmap.h"

#include <GLES3/gl3.h>

namespace backline {
namespace {

using DriverLog = std::array<char, 1024>;

// Puts the version line in front, which GLSL ES wants first, so a body must not bring its own.
GlObject Compile(GLenum stage, std::string_view body) {
    GlObject shader(glCreateShader(stage), glDeleteShader);
    const std::string source = fmt::format("#version 300 es\nprecision highp float;\n{}", body);
    const char* text = source.c_str();
    glShaderSource(shader.Id(), 1, &text, nullptr);
    glCompileShader(shader.Id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        // Zeroed, so the message prints as an empty string if the driver writes nothing. Longer
        // logs are cut to fit.
        DriverLog log{};
        glGetShaderInfoLog(shader.Id(), log.size(), nullptr, log.data());
        Throw(ExceptionType::InvalidOperation, "A shader does not compile: {}", log.data());
    }
    return shader;
}

} // namespace

// Taking the argument by value and swapping leaves the old name in `other`, whose destructor
// deletes it with its own deleter.
GlObject& GlObject::operator=(GlObject other) noexcept {
    std::swap(_id, other._id);
    std::swap(_deleter, other._deleter);
    return *this;
}

// An id of 0 means that nothing is owned, and the deleter may then be unset.
GlObject::~GlObject() {
    if (_id != 0)
        _deleter(_id);
}

GlObject MakeBuffer() {
    GLuint id = 0;
    glGenBuffers(1, &id);
    return {id, [](unsigned buffer) { glDeleteBuffers(1, &buffer); }};
}

GlObject MakeTexture(glm::ivec2 size, bool repeats) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // This storage has one level and cannot change size later, so a new size needs a new texture.
    // Its contents are undefined until something is uploaded or drawn.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return {id, [](unsigned texture) { glDeleteTextures(1, &texture); }};
}

// The rectangle must lie inside the texture, or GL reports an error and copies nothing. Four bytes
// per pixel suit GL's default row alignment at any width.
void Upload(const GlObject& texture, glm::ivec2 corner, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Size().x, pixels.Size().y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.Data());
}

GlObject MakeProgram(std::string_view vertexSource, std::string_view fragmentSource) {
    GlObject program(glCreateProgram(), glDeleteProgram);
    // The shader's owner dies at the end of the statement, but GL keeps an attached shader until
    // the program lets go of it.
    glAttachShader(program.Id(), Compile(GL_VERTEX_SHADER, vertexSource).Id());
    glAttachShader(program.Id(), Compile(GL_FRAGMENT_SHADER, fragmentSource).Id());
    glLinkProgram(program.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        DriverLog log{};
        glGetProgramInfoLog(program.Id(), log.size(), nullptr, log.data());
        Throw(ExceptionType::InvalidOperation, "A shader does not link: {}", log.data());
    }
    return program;
}

void RenderTarget::Resize(glm::ivec2 size, bool withStencil) {
    // A minimized window may measure 0, which GL does not accept as a texture size.
    size = glm::max(size, 1);
    // Compares the old size with the new one while storing it, so calling this each frame costs
    // nothing until the size changes. `withStencil` matters only when it does.
    if (std::exchange(Size, size) == size)
        return;
    Texture = MakeTexture(size);
    GLuint id = 0;
    glGenFramebuffers(1, &id);
    Framebuffer = {id, [](unsigned framebuffer) { glDeleteFramebuffers(1, &framebuffer); }};
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture.Id(), 0);
    if (withStencil) {
        // The id can be used again, because Framebuffer already owns the name it held.
        glGenRenderbuffers(1, &id);
        Stencil = {id, [](unsigned renderbuffer) { glDeleteRenderbuffers(1, &renderbuffer); }};
        glBindRenderbuffer(GL_RENDERBUFFER, id);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, id);
    }
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer.Id());
    // The viewport does not belong to the framebuffer, so it has to be set with each binding.
    glViewport(0, 0, Size.x, Size.y);
}

void RenderTarget::CopyTo(const RenderTarget& other) const {
    other.Bind();
    // Bind sets both the drawing and the reading side, so the source has to replace the reading
    // side after it. The last Bind puts `other` back on both.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer.Id());
    // Equal sizes copy pixel for pixel; otherwise linear filtering smooths the scaling. Only
    // colour is copied, not the stencil.
    glBlitFramebuffer(0, 0, Size.x, Size.y, 0, 0, other.Size.x, other.Size.y, GL_COLOR_BUFFER_BIT,
                      Size == other.Size ? GL_NEAREST : GL_LINEAR);
    other.Bind();
}

} // namespace backline
