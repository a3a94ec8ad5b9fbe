layout(location = 0) in vec2 position;
layout(location = 1) in vec2 pageUv;
layout(location = 2) in vec4 premultipliedTint;
layout(location = 3) in float flash;

uniform vec2 _ScreenSize;

out vec4 tint;
#ifdef TEXTURED
out vec3 uvAndFlash;
#endif

void main() {
    tint = premultipliedTint;
#ifdef TEXTURED
    uvAndFlash = vec3(pageUv, flash);
#endif
    gl_Position = vec4(position / _ScreenSize * 2.0 - 1.0, 0.0, 1.0);
}
