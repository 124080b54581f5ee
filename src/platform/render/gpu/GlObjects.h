#pragma once

#include <glm/glm.hpp>

#include <string_view>
#include <utility>

namespace backline {

class Bitmap;

/// Owns one object of the current GL context.
class GlObject {
public:
    using Deleter = void (*)(unsigned id);

    GlObject() = default;
    GlObject(unsigned id, Deleter deleter) : _id(id), _deleter(deleter) {}
    GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)), _deleter(other._deleter) {}
    GlObject& operator=(GlObject other) noexcept;
    ~GlObject();

    unsigned Id() const { return _id; }

private:
    unsigned _id = 0;
    Deleter _deleter = nullptr;
};

GlObject MakeBuffer();
/// Filtered bilinearly, and left bound.
GlObject MakeTexture(glm::ivec2 size, bool repeats = false);
void Upload(const GlObject& texture, glm::ivec2 corner, const Bitmap& pixels);

/// The sources go without the version and precision lines. Throws InvalidOperation with the driver's log.
GlObject MakeProgram(std::string_view vertexSource, std::string_view fragmentSource);

/// Somewhere to draw. It is the window until it is given a texture by `Resize`.
struct RenderTarget {
    glm::ivec2 Size{0};
    GlObject Texture;
    GlObject Stencil;
    GlObject Framebuffer;

    void Resize(glm::ivec2 size, bool withStencil = false);
    void Bind() const;
    /// Stretched to fit, and leaving `other` bound.
    void CopyTo(const RenderTarget& other) const;
};

} // namespace backline
