#version 300 es
// Everything that has no material: pictures, glyphs and shapes.
precision highp float;

uniform highp sampler2D picture;

in vec2 uv;
in vec4 tint;
out vec4 color;

void main() {
    color = texture(picture, uv) * tint;
}
