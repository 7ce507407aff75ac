#version 400 core
// SpriteBatch.frag for a run of one texture (bound to unit 0): without the choice among the
// units, which the software renderer pays for at every pixel, and the same colours.
in vec2 vUV;
in vec4 vColor;
flat in int vUnit;

uniform sampler2D page;

layout(location = 0, index = 0) out vec4 FragColor;
layout(location = 0, index = 1) out vec4 DestinationShare;

void main()
{
    vec4 color = texture(page, vUV) * vColor;
    bool additive = vUnit >= 256;
    FragColor = vec4(color.rgb, additive ? 0.0 : color.a);
    DestinationShare = vec4(vec3(additive ? 0.0 : color.a), color.a);
}
