/*
 * Keeps the books of the one GL context in use: its abilities, its programs by name and the
 * textures resident in it, which enter and leave the set through GpuTexture. Losing a context and
 * closing one differ: replaceContext() merely forgets the old names, while the destructor deletes
 * what they stand for. Drawing goes either to the framebuffer noted by adoptScreen() or to a
 * single other one, to which bindTarget() attaches the wanted texture.
 */
#include "platform/display/render/Gpu.h"

#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/PixelOrder.h"
#include "platform/display/render/Program.h"
#include "platform/runtime/Error.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string_view>

namespace platform {

namespace {

constexpr Pixel OPAQUE_ALPHA = 0xFF000000;

Gpu* currentGpu = nullptr;
// Lives outside the Gpu so that numbering continues when a later one is made. It is raised before
// use, so the first context gets 1.
unsigned lastGeneration = 0;

Gpu::Capabilities queryCapabilities() {
    const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (list == nullptr)
        throw Error("The display engine needs a current OpenGL ES context.");
    const auto has = [list](std::string_view name) {
        return std::string_view(list).find(name) != std::string_view::npos;
    };
    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    // A texture has to respect both limits, the driver's and that of Picture.
    return {.maxTextureSize = std::min(maxSize, Picture::MAX_SIDE),
            .takesBgraPixels = has("GL_EXT_texture_format_BGRA8888"),
            .mipmapsAnySize = has("GL_OES_texture_npot")};
}

} // namespace

Gpu* Gpu::current() {
    return currentGpu;
}

Gpu::Gpu() {
    if (currentGpu != nullptr)
        throw Error("There is a display engine already.");
    // Comes before the registration: if it throws, no half-made Gpu is left as the current one.
    adoptContext();
    currentGpu = this;
}

Gpu::~Gpu() {
    // evict() removes the texture from this set through Gpu::current(), so each round takes the
    // new first element, and currentGpu may be cleared only at the end.
    while (!_textures.empty())
        (*_textures.begin())->evict();
    // Others may still share a program, so its GL side is released explicitly.
    for (const auto& [name, program] : _programs)
        program->destroy();
    glDeleteFramebuffers(1, &_textureFramebuffer);
    currentGpu = nullptr;
}

void Gpu::adoptContext() {
    _capabilities = queryCapabilities();
    _generation = ++lastGeneration;
    glGenFramebuffers(1, &_textureFramebuffer);
    glDisable(GL_DITHER);
    // Suits premultiplied colours: the source is added as it is, and the target keeps what the
    // source's alpha leaves uncovered.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::replaceContext() {
    // The names belonged to the former context. Deleting them now could hit unrelated objects of
    // the new one that bear the same numbers.
    while (!_textures.empty())
        (*_textures.begin())->forget();
    _programs.clear();
    adoptContext();
}

std::shared_ptr<Program> Gpu::findProgram(const std::string& name) const {
    const auto found = _programs.find(name);
    return found == _programs.end() ? nullptr : found->second;
}

std::shared_ptr<Program> Gpu::registerProgram(const std::string& name, const std::string& vertexShader,
                                              const std::string& fragmentShader) {
    if (_programs.contains(name))
        throw Error("A GPU program is already registered as " + name + ".");
    // If construction throws, nothing has been entered and the name stays free.
    auto program = std::make_shared<Program>(vertexShader, fragmentShader);
    _programs.emplace(name, program);
    return program;
}

void Gpu::adoptScreen() {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    _screenFramebuffer = static_cast<GLuint>(bound);
}

void Gpu::bindTarget(GpuTexture* texture) {
    // Detaching the last target lets its memory go when the texture is deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, _textureFramebuffer);
    // The texture must be resident, since its name is 0 otherwise and nothing would be attached.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture ? texture->_name : 0,
                           0);
    if (texture == nullptr)
        glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
}

Picture Gpu::readScreen(const Rectangle& area) {
    // Fractions are cut off: an area 10.9 wide gives 10 columns.
    Picture picture(static_cast<int>(area.width), static_cast<int>(area.height));
    glReadPixels(static_cast<GLint>(area.x), static_cast<GLint>(area.y), picture.width(), picture.height(),
                 GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    // GL delivers red first, whereas Picture keeps red and blue the other way round. The
    // framebuffer's own alpha is overridden by full opacity.
    for (Pixel& pixel : picture.pixels())
        pixel = swapRedAndBlue(pixel) | OPAQUE_ALPHA;
    // GL returns the bottom row first. With five rows, 0 and 4 change places, then 1 and 3, and
    // the middle one stays.
    for (int top = 0, bottom = picture.height() - 1; top < bottom; ++top, --bottom)
        std::ranges::swap_ranges(picture.row(top), picture.row(bottom));
    return picture;
}

void Gpu::finish() {
    glFinish();
}

std::size_t Gpu::textureBytes() const {
    std::size_t total = 0;
    for (const GpuTexture* texture : _textures)
        total += texture->bytes();
    return total;
}

} // namespace platform
