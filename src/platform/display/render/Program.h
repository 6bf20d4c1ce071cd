#pragma once

#include <initializer_list>
#include <string>

namespace platform {

// A linked pair of shaders. The Gpu's registry makes it and deletes it, and it is of no use once its
// context is gone.
class Program {
public:
    // The attributes that a vertex shader may have, under these names in lower camel case.
    enum Attribute : unsigned { POSITION, TEX_COORDS, EXTRA };

    // Throws an Error with the compiler's message.
    Program(const std::string& vertexShader, const std::string& fragmentShader);

    void use() const;
    // These two need the program to be in use.
    void setProjection(const float* matrix) const;
    void setUniform(const std::string& name, std::initializer_list<double> values) const;

    void destroy();

private:
    unsigned _name = 0;
    int _projection = -1;
};

} // namespace platform
