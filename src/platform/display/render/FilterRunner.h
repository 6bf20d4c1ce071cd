#pragma once

#include "platform/display/FilterContext.h"
#include "platform/graphics/Rectangle.h"

namespace platform {

class FragmentFilter;
class GpuTexture;
class Painter;

// Takes a rendered object through the passes of a filter. It lives for one such run.
class FilterRunner final : public FilterContext {
public:
    // The area is the part of the screen that the textures stand for.
    FilterRunner(Painter& painter, const Rectangle& area) : _painter(painter), _area(area) {}

    std::shared_ptr<GpuTexture> run(FragmentFilter& filter, const std::shared_ptr<GpuTexture>& source);

    std::shared_ptr<Program> getProgram(const std::string& name) const override;
    std::shared_ptr<Program> registerProgram(const std::string& name, const std::string& vertexShader,
                                             const std::string& fragmentShader) override;
    void setProgram(const Program& program) override;
    void setUniform(const std::string& name, std::initializer_list<double> values) override;
    void setTextureAt(int sampler, const Texture* texture) override;
    void setVertexBufferAt(int attribute, const QuadVertexBuffer& buffer) override;

private:
    void drawPass(FragmentFilter& filter, int pass, const std::shared_ptr<GpuTexture>& input);
    const Program& program() const;

    Painter& _painter;
    Rectangle _area;
    const Program* _program = nullptr;
    QuadVertexBuffer _extra;
};

} // namespace platform
