#version 400 core
// The multiply program's colour (texture times vertex colour, which carries the tint) from
// the texture unit the vertex names. The second output is the destination's blend factor:
// the source alpha for plain alpha blending, nothing for additive vertices, which keep the
// whole destination. Every triangle takes one unit, so all fragments of a triangle sample
// alike.
in vec2 vUV;
in vec4 vColor;
flat in int vUnit;

uniform sampler2D pages[16];

layout(location = 0, index = 0) out vec4 FragColor;
layout(location = 0, index = 1) out vec4 DestinationShare;

void main()
{
    FragColor = texture(pages[vUnit & 255], vUV) * vColor;
    DestinationShare = vec4(vUnit >= 256 ? 0.0 : FragColor.a);
}
