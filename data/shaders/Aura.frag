uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
uniform float _Intensity;
in vec2 uv;
out vec4 color;

const int Taps = 16;
const float Reach = 0.025;    // of the picture's height
const float Threshold = 0.65; // what is darker does not glow
const float GoldenAngle = 2.39996;

void main() {
    vec2 reach = Reach * _MainTex_TexelSize / _MainTex_TexelSize.y;
    vec3 glow = vec3(0.0);
    for (int tap = 0; tap < Taps; ++tap) {
        float angle = float(tap) * GoldenAngle;
        vec2 offset = vec2(cos(angle), sin(angle)) * (float(tap) + 0.5) / float(Taps);
        vec3 near = texture(_MainTex, uv + offset * reach).rgb;
        glow += near * max(dot(near, vec3(0.3, 0.59, 0.11)) - Threshold, 0.0);
    }
    color = vec4(texture(_MainTex, uv).rgb + glow * _Intensity / (float(Taps) * (1.0 - Threshold)), 1.0);
}
