// Nearly every pixel of a frame passes through here, often on a software renderer: keep it short.
in vec4 tint;
out vec4 color;

#ifdef TEXTURED
uniform sampler2D _MainTex;
in vec3 uvAndFlash;

void main() {
    vec4 texel = texture(_MainTex, uvAndFlash.xy);
    color = vec4(mix(texel.rgb, texel.aaa, uvAndFlash.z), texel.a) * tint;
}
#else
void main() {
    color = tint;
}
#endif
