#version 330 core
// Text: one glyph quad at a time, position and texture coordinates packed in one vec4.
layout(location = 0) in vec4 aVertex;

uniform mat4 proj;
uniform mat4 mtxModel;

out vec2 vUV;

void main()
{
    gl_Position = proj * mtxModel * vec4(aVertex.xy, 0.0, 1.0);
    vUV = aVertex.zw;
}
