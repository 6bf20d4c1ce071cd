/*
 * Draws a source texture through a filter's passes, each reading what the one before has written.
 * For each pass, activate() calls back into this object to choose the program, uniforms, second
 * texture and extra vertex buffer; the runner then fills the target with them and calls
 * deactivate(). Program and buffer are reset between passes, so a filter has to set them anew each
 * time.
 */
#include "platform/display/render/FilterRunner.h"

#include "platform/display/FragmentFilter.h"
#include "platform/display/Texture.h"
#include "platform/display/render/Gpu.h"
#include "platform/display/render/GpuTexture.h"
#include "platform/display/render/Painter.h"
#include "platform/display/render/Program.h"
#include "platform/runtime/Error.h"

#include <GLES2/gl2.h>

namespace platform {

std::shared_ptr<GpuTexture> FilterRunner::run(FragmentFilter& filter,
                                              const std::shared_ptr<GpuTexture>& source) {
    // Programs belong to one GL context, so a new generation means creating them again. The number
    // is noted afterwards, so that a failed creation is tried again on the next run.
    if (filter._contextGeneration != _painter.gpu().generation()) {
        filter.createPrograms(*this);
        filter._contextGeneration = _painter.gpu().generation();
    }
    const bool keepsSource = filter.mode() == FragmentFilter::Mode::BELOW;
    // With no passes the source itself is returned.
    std::shared_ptr<GpuTexture> input = source;
    std::shared_ptr<GpuTexture> output;
    for (int pass = 0; pass < filter.numPasses(); ++pass) {
        // Two textures take turns. In a run of three passes, the first draws source into A, the
        // second A into source, the third source into A. When the source must survive for the last
        // pass, a second new texture takes its place, and the source is not written to.
        if (!output || (keepsSource && output == source))
            output = std::make_shared<GpuTexture>(source->width(), source->height());
        _painter.drawInto({output.get(), _area}, [&] {
            drawPass(filter, pass, input);
            // Drawn after the filter's result and into the same target, so the object lies on top
            // of it.
            if (keepsSource && pass == filter.numPasses() - 1)
                _painter.drawRendered(*source, _area.topLeft());
        });
        std::swap(input, output);
    }
    return input;
}

void FilterRunner::drawPass(FragmentFilter& filter, int pass, const std::shared_ptr<GpuTexture>& input) {
    const Texture texture(input, input->bounds(), 1);
    // Without this, a pass that forgets its program would silently draw with the previous one
    // instead of throwing in program().
    _program = nullptr;
    _extra = {};
    filter.activate(pass, *this, texture);
    // Last, because loading one of the filter's own textures goes through the first unit.
    input->bind(0, Sampling::LINEAR);
    _painter.batch().fillTarget(program(), _extra);
    filter.deactivate(pass, *this, texture);
}

const Program& FilterRunner::program() const {
    if (_program == nullptr)
        throw Error("A filter has to set its program first.");
    return *_program;
}

std::shared_ptr<Program> FilterRunner::getProgram(const std::string& name) const {
    return _painter.gpu().findProgram(name);
}

std::shared_ptr<Program> FilterRunner::registerProgram(const std::string& name,
                                                       const std::string& vertexShader,
                                                       const std::string& fragmentShader) {
    return _painter.gpu().registerProgram(name, vertexShader, fragmentShader);
}

void FilterRunner::setProgram(const Program& program) {
    // Only the address is kept, so the program must outlive the pass. It has to be set before
    // setUniform(), which throws without one.
    _program = &program;
    program.use();
}

void FilterRunner::setUniform(const std::string& name, std::initializer_list<double> values) {
    program().setUniform(name, values);
}

void FilterRunner::setTextureAt(int sampler, const Texture* texture) {
    // Unit 0 is taken by the pass's input.
    if (sampler != 1)
        throw Error("A filter's own texture is sampler 1.");
    if (texture != nullptr && texture->storage().makeResident()) {
        texture->storage().bind(sampler, Sampling::LINEAR);
    } else {
        // A null or disposed texture clears the unit, so that one left from an earlier pass is not
        // sampled.
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
}

void FilterRunner::setVertexBufferAt(int attribute, const QuadVertexBuffer& buffer) {
    if (attribute != Program::EXTRA)
        throw Error("A filter's own vertex buffer is attribute 2.");
    // Kept until drawPass() hands it to the batch.
    _extra = buffer;
}

} // namespace platform
