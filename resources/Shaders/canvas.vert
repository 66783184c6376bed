#version 300 es
// The one vertex shader. Positions are pixels from the viewport's bottom left.

uniform vec2 viewport;

layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;

out vec2 uv;
out vec4 tint;

void main() {
    uv = vertexUv;
    tint = vertexTint;
    gl_Position = vec4(position / viewport * 2.0 - 1.0, 0.0, 1.0);
}
