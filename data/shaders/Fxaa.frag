// Finds which way an edge runs from the brightness around the pixel, and blurs along it, never across.
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
in vec2 uv;
out vec4 color;

const float FaintestEdge = 0.06;

vec3 at(vec2 texels) {
    return texture(_MainTex, uv + texels * _MainTex_TexelSize).rgb;
}

float brightness(float x, float y) {
    return dot(at(vec2(x, y)), vec3(0.3, 0.59, 0.11));
}

void main() {
    float rising = brightness(0.5, 0.5) - brightness(-0.5, -0.5);
    float falling = brightness(0.5, -0.5) - brightness(-0.5, 0.5);
    vec2 across = vec2(rising + falling, rising - falling);
    float strength = length(across);
    vec2 along = strength > FaintestEdge ? vec2(-across.y, across.x) / strength : vec2(0.0);
    color = vec4((at(along * -1.5) + at(along * -0.5) + at(along * 0.5) + at(along * 1.5)) / 4.0, 1.0);
}
