// Nearly every pixel of a frame passes through here, often on a software renderer: keep it short.
uniform sampler2D _MainTex;
in vec4 tint;
in vec2 uv;
in float flash;
out vec4 color;

void main() {
#if defined(FLASHING)
    vec4 texel = texture(_MainTex, uv);
    // A flash below 0 marks a plain triangle that shares the draw call.
    color = flash < 0.0 ? tint : vec4(mix(texel.rgb, texel.aaa, flash), texel.a) * tint;
#elif defined(TEXTURED)
    color = texture(_MainTex, uv) * tint;
#else
    color = tint;
#endif
}
