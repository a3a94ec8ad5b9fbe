// Ambient occlusion without depth: brightness stands in for height, so a pixel lies in a crease as far as its
// surroundings are brighter. Pass 0 measures that, 1 and 2 blur it, and 3 darkens the picture by it. Without the blur,
// pass 0 darkens the picture itself.
uniform sampler2D _MainTex;
uniform vec2 _MainTex_TexelSize;
uniform sampler2D _BlurTex;
uniform float _Threshold;
uniform float _Samples;
uniform float _Radius;
uniform float _Intensity;
uniform float _LumaProtect; // the brightness from which nothing is darkened
uniform float _BlurSpread;
uniform vec4 _Direction;
in vec2 uv;
out vec4 color;

const float GoldenAngle = 2.39996;
const float FullStep = 0.25; // a rise in brightness, beyond the threshold, that occludes wholly

vec3 at(vec2 texels) {
    return texture(_MainTex, uv + texels * _MainTex_TexelSize).rgb;
}

float brightness(vec3 rgb) {
    return dot(rgb, vec3(0.3, 0.59, 0.11));
}

float occlusion() {
    float own = brightness(at(vec2(0.0)));
    float samples = clamp(_Samples, 1.0, 64.0);
    float sum = 0.0;
    for (float tap = 0.0; tap < samples; ++tap) {
        vec2 offset = vec2(cos(tap * GoldenAngle), sin(tap * GoldenAngle)) * (tap + 1.0) / samples;
#ifdef SKORV_DIRECTIONAL
        offset = (offset + _Direction.xy) / 2.0;
#endif
        sum += smoothstep(0.0, FullStep, brightness(at(offset * _Radius)) - own - _Threshold);
    }
    // Beside a straight edge half of the samples rise.
    return min(2.0 * sum / samples, 1.0);
}

vec3 darkened(float occluded) {
    vec3 picture = at(vec2(0.0));
    float exposed = 1.0 - smoothstep(_LumaProtect - FullStep, _LumaProtect, brightness(picture));
    float light = max(1.0 - occluded * exposed * _Intensity, 0.0);
#ifdef SKORV_DEBUG_ON
    return vec3(light);
#else
    return picture * light;
#endif
}

vec3 blurred(vec2 axis) {
    vec2 stride = axis * _BlurSpread;
    return 0.3 * at(vec2(0.0)) + 0.23 * (at(1.5 * stride) + at(-1.5 * stride)) + 0.12 * (at(3.5 * stride) + at(-3.5 * stride));
}

void main() {
#if PASS == 1
    color = vec4(blurred(vec2(1.0, 0.0)), 1.0);
#elif PASS == 2
    color = vec4(blurred(vec2(0.0, 1.0)), 1.0);
#elif PASS == 3
    color = vec4(darkened(texture(_BlurTex, uv).r), 1.0);
#elif defined(SKORV_BLUR_ON)
    color = vec4(vec3(occlusion()), 1.0);
#else
    color = vec4(darkened(occlusion()), 1.0);
#endif
}
