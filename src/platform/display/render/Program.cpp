/*
 * Compiles and links a vertex and a fragment shader into one GPU program and sets its uniforms.
 * The constructor does the whole build, collects the logs for the error it throws on failure, and
 * leaves the new program in use. The setters act on whichever program GL has in use, so use()
 * comes before them.
 */
#include "platform/display/render/Program.h"

#include "platform/runtime/Error.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// Medium precision cannot address every texel of a large sheet.
constexpr const char* FRAGMENT_PREAMBLE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

template <class Reader>
std::string infoLog(GLuint object, Reader read) {
    // Filled with zeros, so the text is terminated even if GL writes nothing; a log beyond 1023
    // characters is cut.
    std::array<char, 1024> log{};
    read(object, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

// The shader goes with the program. Returns the compiler's remarks.
std::string attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so its log can still be read below.
    glDeleteShader(shader);
    return infoLog(shader, glGetShaderInfoLog);
}

} // namespace

Program::Program(const std::string& vertexShader, const std::string& fragmentShader)
    : _name(glCreateProgram()) {
    std::string log = attachShader(_name, GL_VERTEX_SHADER, vertexShader);
    log += attachShader(_name, GL_FRAGMENT_SHADER, FRAGMENT_PREAMBLE + fragmentShader);
    // Bound locations take effect at the next link, so this has to come before it.
    glBindAttribLocation(_name, POSITION, "position");
    glBindAttribLocation(_name, TEX_COORDS, "texCoords");
    glBindAttribLocation(_name, EXTRA, "extra");
    glLinkProgram(_name);

    // A shader that did not compile makes the link fail too, so this one check covers both.
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        log += infoLog(_name, glGetProgramInfoLog);
        destroy();
        throw Error("A GPU program could not be built: " + log);
    }
    use();
    // Samplers start out at unit 0, so only the second texture needs setting. A shader without it
    // gives location -1, which GL ignores.
    glUniform1i(glGetUniformLocation(_name, "texture1"), 1);
    _projection = glGetUniformLocation(_name, "projection");
}

void Program::use() const {
    glUseProgram(_name);
}

void Program::setProjection(const float* matrix) const {
    glUniformMatrix4fv(_projection, 1, GL_FALSE, matrix);
}

void Program::setUniform(const std::string& name, std::initializer_list<double> values) const {
    static constexpr std::array SETTERS{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    if (values.size() < 1 || values.size() > SETTERS.size())
        throw Error("The uniform " + name + " needs one to four numbers.");
    std::array<GLfloat, SETTERS.size()> floats{};
    std::ranges::transform(values, floats.begin(), [](double value) { return static_cast<GLfloat>(value); });
    SETTERS[values.size() - 1](glGetUniformLocation(_name, name.c_str()), 1, floats.data());
}

void Program::destroy() {
    glDeleteProgram(_name);
    _name = 0;
}

} // namespace platform
