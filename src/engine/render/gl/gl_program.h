#pragma once

#include <string>

#include <GLES3/gl3.h>

#include "engine/base/math.h"

namespace glimmora {

/// A fragment shader from the resources, linked with the one vertex shader.
class GlProgram {
public:
    /// Throws `ResourceError`, with the compiler's complaint.
    explicit GlProgram(const std::string& fragmentShader);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram() { glDeleteProgram(_name); }

    /// Makes it current, for a viewport of so many pixels.
    void Use(IVec2 viewport) const;
    /// Negative when the shader reads no such uniform; GL ignores what is set there.
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name = 0;
};

}  // namespace glimmora
