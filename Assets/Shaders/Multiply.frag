#version 330 core
// The default drawable program: the texture tinted by the drawable's colour and the
// vertex colour (which carries the skeleton and slot colours of skeleton drawables).
in vec2 vUV;
in vec4 vColor;

uniform sampler2D ourTexture;
uniform vec4 modColor;

out vec4 FragColor;

void main()
{
    FragColor = texture(ourTexture, vUV) * modColor * vColor;
}
