#version 330 core
// A glyph bitmap is coverage in its red channel; the text colour gives colour and alpha.
in vec2 vUV;

uniform sampler2D text;
uniform vec4 textColor;

out vec4 FragColor;

void main()
{
    FragColor = vec4(textColor.rgb, textColor.a * texture(text, vUV).r);
}
