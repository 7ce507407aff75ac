#version 330 core
// A flash: the drawable's colour, scaled by its alpha, is added to the texture's colour;
// the shape keeps the texture's own alpha.
in vec2 vUV;
in vec4 vColor;

uniform sampler2D ourTexture;
uniform vec4 modColor;

out vec4 FragColor;

void main()
{
    vec4 texel = texture(ourTexture, vUV);
    vec3 color = clamp(texel.rgb + modColor.rgb * modColor.a, 0.0, 1.0) * vColor.rgb;
    FragColor = vec4(color, texel.a * vColor.a);
}
