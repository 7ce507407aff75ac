#version 330 core
// Shared by every drawable and the debug lines: a 2D vertex through the model matrix and
// the camera's view-projection; texture coordinates through the sprite's rectangle matrix.
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUV;
layout(location = 2) in vec4 aColor;

uniform mat4 proj;
uniform mat4 mtxModel;
uniform mat4 mtxUV;

out vec2 vUV;
out vec4 vColor;

void main()
{
    gl_Position = proj * mtxModel * vec4(aPosition, 0.0, 1.0);
    vUV = (mtxUV * vec4(aUV, 0.0, 1.0)).xy;
    vColor = aColor;
}
