layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pageUv;
layout(location = 2) in vec4 premultipliedTint;
layout(location = 3) in float whiteness;

uniform vec2 _ScreenSize;

// Linking drops those that the fragment shader does not read.
out vec4 tint;
out vec2 uv;
out float flash;

void main() {
    tint = premultipliedTint;
    uv = pageUv;
    flash = whiteness;
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
