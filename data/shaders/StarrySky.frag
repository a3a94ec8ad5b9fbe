// A graded sky whose stars turn about a pole below the horizon.
uniform vec4 _Zenith;
uniform vec4 _Horizon;
uniform float _Rotation; // degrees
uniform float _Aspect;
in vec2 uv;
out vec4 color;

const vec2 Pole = vec2(0.5, -0.6);
const float CellsPerHeight = 13.0; // each cell holds one star

vec3 scatter(vec2 cell) {
    uvec2 place = uvec2(ivec2(cell) + 1000);
    uint bits = place.x * 2654435761u ^ place.y * 2246822519u;
    bits = (bits ^ bits >> 15) * 3266489917u;
    return vec3(uvec3(bits >> 24, bits >> 16, bits >> 8) & 255u) / 255.0;
}

void main() {
    float angle = radians(_Rotation);
    mat2 turn = mat2(cos(angle), -sin(angle), sin(angle), cos(angle));
    vec2 place = turn * ((uv - Pole) * vec2(_Aspect, 1.0)) * CellsPerHeight;
    vec3 star = scatter(floor(place));
    float away = length(fract(place) - (0.1 + 0.8 * star.xy));
    float shine = star.z * star.z * max(1.0 - away / (0.02 + 0.03 * star.z), 0.0);
    color = vec4(mix(_Horizon.rgb, _Zenith.rgb, uv.y) + shine * vec3(1.1, 1.2, 1.4), 1.0);
}
