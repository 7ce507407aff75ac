#version 400 core
// The batch of sprites and skeletons: vertices come already placed in the world, tinted,
// each with the texture unit of its image (plus 256 when it blends additively).
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;
layout(location = 3) in int aUnit;

uniform mat4 proj;

out vec2 vUV;
out vec4 vColor;
flat out int vUnit;

void main()
{
    gl_Position = proj * vec4(aPosition, 0.0, 1.0);
    vUV = aUV;
    vColor = aColor;
    vUnit = aUnit;
}
