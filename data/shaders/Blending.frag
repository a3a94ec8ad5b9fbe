// Lays a texture over the picture, its most opaque parts first, and bends the picture beneath it by a normal map.
uniform sampler2D _MainTex;
uniform sampler2D _BlendTex;
uniform vec4 _BlendTex_Rect;
uniform sampler2D _BumpMap;
uniform vec4 _BumpMap_Rect;
uniform float _BlendAmount;
uniform float _EdgeSharpness;
uniform float _SeeThroughness;
uniform float _Distortion;
in vec2 uv;
out vec4 color;

void main() {
    vec4 layer = texture(_BlendTex, mix(_BlendTex_Rect.xy, _BlendTex_Rect.zw, uv));
    vec3 own = layer.rgb / max(layer.a, 0.004);
    float cover = clamp((layer.a + 2.0 * _BlendAmount - 1.5) * _EdgeSharpness + 0.5, 0.0, 1.0);

    vec2 bend = texture(_BumpMap, mix(_BumpMap_Rect.xy, _BumpMap_Rect.zw, uv)).rg * 2.0 - 1.0;
    vec3 picture = texture(_MainTex, uv + bend * cover * _Distortion).rgb;
    color = vec4(mix(picture, mix(own, own * picture, _SeeThroughness), cover), 1.0);
}
