#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform {

class GpuTexture;
class Picture;
class Program;
struct Rectangle;

// The GL context as the display list sees it: what it can do, and everything that lives in it. The
// display engine owns the one Gpu. Textures may be older than it and outlive it.
class Gpu {
public:
    struct Capabilities {
        int maxTextureSize = 0;
        bool takesBgraPixels = false;
        bool mipmapsAnySize = false;
    };

    // Null while there is no display engine.
    static Gpu* current();

    // Throws an Error when no GL context is current.
    Gpu();
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    const Capabilities& capabilities() const { return _capabilities; }
    // Differs for every context that the process has had, and is never 0.
    unsigned generation() const { return _generation; }
    // Forgets whatever lived in the former context, and adopts the one that is current.
    void replaceContext();

    std::shared_ptr<Program> findProgram(const std::string& name) const;
    std::shared_ptr<Program> registerProgram(const std::string& name, const std::string& vertexShader,
                                             const std::string& fragmentShader);

    // Notes the framebuffer that is bound as the screen.
    void adoptScreen();
    // Null is the screen.
    void bindTarget(GpuTexture* texture);
    // The area of the screen is measured from its bottom-left corner. The picture is opaque.
    Picture readScreen(const Rectangle& area);
    void finish();

    int textureCount() const { return static_cast<int>(_textures.size()); }
    std::size_t textureBytes() const;

private:
    friend class GpuTexture;

    void adoptContext();

    Capabilities _capabilities;
    unsigned _generation = 0;
    unsigned _screenFramebuffer = 0;
    unsigned _textureFramebuffer = 0;
    std::set<GpuTexture*> _textures;
    std::map<std::string, std::shared_ptr<Program>> _programs;
};

} // namespace platform
