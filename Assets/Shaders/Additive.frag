#version 330 core
// For additive blending (ONE, ONE): the tinted texture weighted by its own alpha, so a
// transparent pixel adds nothing.
in vec2 vUV;
in vec4 vColor;

uniform sampler2D ourTexture;
uniform vec4 modColor;

out vec4 FragColor;

void main()
{
    vec4 color = texture(ourTexture, vUV) * modColor * vColor;
    FragColor = vec4(color.rgb * color.a, color.a);
}
