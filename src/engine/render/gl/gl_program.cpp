#include "engine/render/gl/gl_program.h"

#include <array>

#include <fmt/core.h>

#include "engine/platform/resources.h"

namespace glimmora {
namespace {

constexpr const char* kVertexShader = "Shaders/canvas.vert";

/// The first line of an object's log.
std::string Complaint(GLuint name, decltype(&glGetShaderInfoLog) readLog) {
    std::array<char, 512> log{};
    readLog(name, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

void Attach(GLuint program, GLenum stage, const std::string& path) {
    const std::string source = Resources::ReadText(path);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lasts as long as the program.
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    throw ResourceError(
        fmt::format("The shader {} does not compile: {}", path, Complaint(shader, glGetShaderInfoLog)));
}

void Link(GLuint program, const std::string& path) {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    throw ResourceError(
        fmt::format("The shader {} does not link: {}", path, Complaint(program, glGetProgramInfoLog)));
}

}  // namespace

GlProgram::GlProgram(const std::string& fragmentShader) : _name(glCreateProgram()) {
    try {
        Attach(_name, GL_VERTEX_SHADER, kVertexShader);
        Attach(_name, GL_FRAGMENT_SHADER, fragmentShader);
        Link(_name, fragmentShader);
    } catch (...) {
        glDeleteProgram(_name);
        throw;
    }
}

void GlProgram::Use(IVec2 viewport) const {
    glUseProgram(_name);
    glUniform2f(Uniform("viewport"), static_cast<float>(viewport.x), static_cast<float>(viewport.y));
}

}  // namespace glimmora
