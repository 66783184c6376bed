#version 300 es
// Fills a square image with its colour, but for a hole at each target. The alpha of a mask is the hole.
precision highp float;

const int kMaxTargets = 8;

uniform float _NTarget;
uniform vec4 _TargetCenters[kMaxTargets];
// Whole widths and heights.
uniform vec4 _TargetSizes[kMaxTargets];
// Radians, anticlockwise.
uniform float _TargetRotations[kMaxTargets];
uniform float _TargetTextureIds[kMaxTargets];
uniform highp sampler2DArray _TargetTextures;

in vec2 uv;
in vec4 tint;
out vec4 color;

void main() {
    float hole = 0.0;
    for (int i = 0; i < min(int(_NTarget), kMaxTargets); ++i) {
        vec2 along = vec2(cos(_TargetRotations[i]), sin(_TargetRotations[i]));
        vec2 offset = uv - _TargetCenters[i].xy;
        vec2 turned = vec2(dot(offset, along), dot(offset, vec2(-along.y, along.x)));
        vec2 size = _TargetSizes[i].xy;
        if (all(lessThan(abs(turned), size * 0.5))) {
            hole = max(hole, textureLod(_TargetTextures, vec3(turned / size + 0.5, _TargetTextureIds[i]), 0.0).a);
        }
    }
    color = tint * (1.0 - hole);
}
