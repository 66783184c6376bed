#version 300 es
// Fills a square image with its colour, but for a soft-edged ellipse around each target.
precision highp float;

const int kMaxTargets = 8;

uniform float _NTarget;
uniform vec4 _TargetCenters[kMaxTargets];
// Whole widths and heights.
uniform vec4 _TargetSizes[kMaxTargets];
// The width of the soft edge, as a share of the target's size.
uniform float _Smoothness;

in vec2 uv;
in vec4 tint;
out vec4 color;

void main() {
    // The ellipse through a rectangle's corners, in units of the rectangle's size.
    const float clearRadius = 0.7071;
    float shade = 1.0;
    for (int i = 0; i < min(int(_NTarget), kMaxTargets); ++i) {
        float radius = length((uv - _TargetCenters[i].xy) / max(_TargetSizes[i].xy, 1e-5));
        shade *= smoothstep(clearRadius, clearRadius + max(_Smoothness, 1e-3), radius);
    }
    color = tint * shade;
}
