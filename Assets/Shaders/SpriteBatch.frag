#version 400 core
// The multiply program's colour (texture times vertex colour, which carries the tint) from
// the texture unit the vertex names. The second output carries the blend factors: its alpha
// is the colour's source factor (the texture's alpha, for both kinds of vertex), its colour
// the destination's share (the alpha for plain alpha blending, nothing for additive
// vertices, which keep the whole destination). The first output's alpha is the coverage a
// target takes: none from additive light. Every triangle takes one unit, so all fragments
// of a triangle sample alike.
in vec2 vUV;
in vec4 vColor;
flat in int vUnit;

uniform sampler2D pages[16];

layout(location = 0, index = 0) out vec4 FragColor;
layout(location = 0, index = 1) out vec4 DestinationShare;

void main()
{
    vec4 color = texture(pages[vUnit & 255], vUV) * vColor;
    bool additive = vUnit >= 256;
    FragColor = vec4(color.rgb, additive ? 0.0 : color.a);
    DestinationShare = vec4(vec3(additive ? 0.0 : color.a), color.a);
}
